/*
 * Creates the wave-only editor and passes it through linked before returning it.
 */
#include "EditableWaveProcessor.h"

#include "EditableWaveEditor.h"

namespace editablewave
{

juce::AudioProcessorEditor* EditableWaveProcessor::createEditor()
{
    return linked (new EditableWaveEditor (*this));
}

} // namespace editablewave
