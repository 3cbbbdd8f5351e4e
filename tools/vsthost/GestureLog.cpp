/*
 * Records a plug-in's parameter reports as text lines. Callbacks append and takeLines() empties
 * the list, both under one mutex, so reports from several threads keep a single order.
 */
#include "GestureLog.h"

namespace vsthost
{

GestureLog::GestureLog (juce::AudioProcessor& p)
    : plugin (p)
{
    plugin.addListener (this);
}

GestureLog::~GestureLog()
{
    plugin.removeListener (this);
}

juce::StringArray GestureLog::takeLines()
{
    const std::lock_guard<std::mutex> guard (lock);
    juce::StringArray taken;
    // The swap leaves `lines` empty, so each line is handed out once.
    taken.swapWith (lines);
    return taken;
}

void GestureLog::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value)
{
    add ("change " + juce::String (index) + " " + juce::String (value, 9));
}

void GestureLog::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index)
{
    add ("begin " + juce::String (index));
}

void GestureLog::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index)
{
    add ("end " + juce::String (index));
}

void GestureLog::add (const juce::String& line)
{
    const std::lock_guard<std::mutex> guard (lock);
    lines.add (line);
}

} // namespace vsthost
