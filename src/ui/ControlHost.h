// What a control needs from the editor that owns it: dispatcher, resources, parameter traffic,
// the control registry, the question dialog, the desktop and the MIDI-learn state.
#pragma once

#include "messaging/Event.h"
#include "ui/EditorResources.h"

#include <memory>

namespace qn
{

class AudioControl;
class ButtonStates;
class ControlEditor;
class EditorLookAndFeel;
class Platform;
class ScrollableText;

// The editor's newest knowledge of one parameter: a step for a stepped parameter, else a
// normalised value. Read as one unit.
struct ParameterCacheEntry
{
    bool stepped = false;
    int step = 0;
    float value = 0.0f;
};

// Implemented by the editor base. Everything here runs on the message thread.
class ControlHost
{
public:
    virtual ~ControlHost() = default;

    // The owner of the editor's queued dispatcher, which every control posts to and listens on.
    virtual ControlEditor& getControlEditor() = 0;
    virtual const EditorResources& getResources() const = 0;
    virtual Platform& getPlatform() = 0;
    // The look-and-feel of the editor's menus; it outlives every control.
    virtual EditorLookAndFeel& getEditorLookAndFeel() = 0;
    // The processor's registry of toggle-button states; null when the processor keeps none.
    virtual ButtonStates* getButtonStates() = 0;

    // A user's change of a parameter: cache, every control of the index, then the processor
    // and the host.
    virtual void setParameterStep (int index, int step) = 0;
    virtual void setParameterValue (int index, float value) = 0;
    // The host's change gesture around a run of changes of one index.
    virtual void beginParameterGesture (int index) = 0;
    virtual void endParameterGesture (int index) = 0;
    // One change that is a gesture of its own: begin, set, end.
    void setStepAsGesture (int index, int step);
    void setValueAsGesture (int index, float value);

    // The editor's cached step or value of the index.
    virtual ParameterCacheEntry getCachedParameter (int index) const = 0;
    // The processor's current normalised value of the index.
    virtual float getProcessorValue (int index) const = 0;

    // Adds the control to the list of the index (once per index); the editor tells it of every
    // new step or value of that index. The control is not owned.
    virtual void addControl (int index, AudioControl* control) = 0;
    // addControl under the control's own index.
    void registerControl (AudioControl* control);
    // Takes the control off every index; the control's destructor calls it.
    virtual void removeControl (AudioControl* control) = 0;

    // The editor's timer scrolls every registered text; a text leaves in its destructor.
    virtual void addScrollingText (ScrollableText* text) = 0;
    virtual void removeScrollingText (ScrollableText* text) = 0;

    // Shows the question dialog, which takes both events (either may be null) and posts the one
    // of the answer; yesNo shows Yes and No instead of OK and Cancel.
    virtual void showOkCancelDialog (const juce::String& title, const juce::String& message,
                                     std::unique_ptr<Event> okEvent,
                                     std::unique_ptr<Event> cancelEvent, bool yesNo) = 0;

    // The part takes the keyboard from the host (a dialog while it is shown) and gives it up
    // again; the keyboard then goes back to the part that had it before, or to the host.
    virtual void claimKeyboard (juce::Component& part) = 0;
    virtual void releaseKeyboard (juce::Component& part) = 0;

    // MIDI learn is switched on; the control chosen as learn target, or null.
    virtual bool isMidiLearnMode() const = 0;
    virtual juce::Component* getMidiLearnTarget() const = 0;
};

} // namespace qn
