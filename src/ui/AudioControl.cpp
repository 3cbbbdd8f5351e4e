/*
 * Links one on-screen control to the editor's parameters. By default a change from the editor
 * arrives with its index, drops it and ends at the listener. A change by the user goes the other
 * way, with the control's own index filled in where none is given. Open gestures are recorded by
 * index, so that begins and ends reach the editor in pairs. The editor must outlive the control,
 * whose destructor still calls it.
 */
#include "ui/AudioControl.h"

#include "ui/ControlEditor.h"
#include "ui/ControlHost.h"
#include "ui/MidiMapClient.h"

#include <algorithm>

namespace qn
{

AudioControl::AudioControl (ControlHost& owner, int index)
    : Control (owner.getControlEditor())
    , editor (owner)
    , parameterIndex (index)
{
}

AudioControl::~AudioControl()
{
    // The editor closes in the middle of a drag: the host must not wait for a release.
    endOpenGestures();
    // Whoever registered the control, the editor tells it nothing more.
    editor.removeControl (this);
    midiMapClient.reset();
}

void AudioControl::parameterStepChanged (int, int step)
{
    stepChanged (step);
}

void AudioControl::stepChanged (int step)
{
    if (listener != nullptr)
        listener->stepChanged (step);
}

void AudioControl::parameterValueChanged (int, float value)
{
    valueChanged (value);
}

void AudioControl::valueChanged (float value)
{
    if (listener != nullptr)
        listener->valueChanged (value);
}

bool AudioControl::isMenu() const
{
    return false;
}

void AudioControl::setParameterStep (int step)
{
    setParameterStep (parameterIndex, step);
}

void AudioControl::setParameterStep (int index, int step)
{
    editor.setParameterStep (index, step);
}

void AudioControl::setParameterValue (float value)
{
    setParameterValue (parameterIndex, value);
}

void AudioControl::setParameterValue (int index, float value)
{
    editor.setParameterValue (index, value);
}

void AudioControl::beginGesture()
{
    beginGesture (parameterIndex);
}

// For example, begin, begin, end, end on index 7 reaches the editor as begin, end, begin, end: the
// second begin closes the first gesture, and the last end finds nothing open.
void AudioControl::beginGesture (int index)
{
    if (isGestureOpen (index))
        endGesture (index);
    openGestures.push_back (index);
    editor.beginParameterGesture (index);
}

void AudioControl::endGesture()
{
    endGesture (parameterIndex);
}

void AudioControl::endGesture (int index)
{
    const auto open = std::find (openGestures.begin(), openGestures.end(), index);
    if (open == openGestures.end())
        return;
    // Taken off the list before the editor is told, so a nested call for the same index finds it
    // closed and sends no second end.
    openGestures.erase (open);
    editor.endParameterGesture (index);
}

void AudioControl::endOpenGestures()
{
    // endGesture erases the entry it is given, which both ends this loop and rules out walking the
    // vector with an iterator.
    while (!openGestures.empty())
        endGesture (openGestures.front());
}

bool AudioControl::isGestureOpen (int index) const
{
    return std::find (openGestures.begin(), openGestures.end(), index) != openGestures.end();
}

void AudioControl::makeMidiMappable()
{
    auto* own = getComponent();
    if (own == nullptr)
        return;
    // The old client's destructor takes it off the dispatcher and the component.
    auto previous = std::exchange (
        midiMapClient, std::make_unique<MidiMapClient> (*own, parameterIndex,
                                                        editor.getControlEditor().getDispatcher()));
    previous.reset();
}

} // namespace qn
