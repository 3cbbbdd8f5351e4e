// A control bound to one parameter index: told of its new steps and values, and sending the
// user's changes and change gestures back through the editor.
#pragma once

#include "ui/Control.h"

#include <memory>
#include <vector>

namespace qn
{

class ControlHost;
class MidiMapClient;

// An optional observer of an audio control's new steps and values.
class AudioControlListener
{
public:
    virtual ~AudioControlListener() = default;
    virtual void stepChanged (int step) = 0;
    virtual void valueChanged (float value) = 0;
};

// The editor tells the control of stepped parameters through parameterStepChanged and of
// continuous ones through parameterValueChanged, always with the index. The control registers
// itself nowhere (its creator does), but its destructor takes it off the editor's registry under
// every index, so it may go while the editor lives. Message thread only.
class AudioControl : public Control
{
public:
    AudioControl (ControlHost& editor, int parameterIndex);
    ~AudioControl() override;

    int getParameterIndex() const noexcept { return parameterIndex; }
    ControlHost& getEditor() const noexcept { return editor; }

    // Default: stepChanged (step).
    virtual void parameterStepChanged (int index, int step);
    // Default: tells the listener, if any.
    virtual void stepChanged (int step);
    // Default: valueChanged (value).
    virtual void parameterValueChanged (int index, float value);
    // Default: tells the listener, if any.
    virtual void valueChanged (float value);
    virtual bool isMenu() const;

    // Through the editor, for the own index or an explicit one.
    void setParameterStep (int step);
    void setParameterStep (int index, int step);
    void setParameterValue (float value);
    void setParameterValue (int index, float value);
    // The host's change gesture of the own index or an explicit one. The control keeps count of
    // the gestures it has open, so the host never sees one left open or ended twice: a begin of
    // an index that is still open ends the old gesture first (the release that would have ended
    // it never came), an end of an index that is not open sends nothing, and whatever is still
    // open when the control goes is ended then.
    void beginGesture();
    void beginGesture (int index);
    void endGesture();
    void endGesture (int index);
    // Ends every gesture the control has open, in the order they began.
    void endOpenGestures();
    bool isGestureOpen (int index) const;

    // Gives the control a MIDI-learn client; a client made earlier leaves the dispatcher and is
    // deleted once the new one has taken its place.
    void makeMidiMappable();
    MidiMapClient* getMidiMapClient() const noexcept { return midiMapClient.get(); }

    void setListener (AudioControlListener* newListener) noexcept { listener = newListener; }

protected:
    ControlHost& editor;

private:
    const int parameterIndex;
    AudioControlListener* listener = nullptr;
    std::unique_ptr<MidiMapClient> midiMapClient;
    std::vector<int> openGestures;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioControl)
};

} // namespace qn
