// The framework's editor window: the parameter cache the processor fills, the control registry
// its timer tells, the factories of menus, knobs and buttons, the dialogs and MIDI learn.
#pragma once

#include "graph/Port.h"
#include "ui/ControlEditor.h"
#include "ui/ControlHost.h"
#include "ui/EditorKeyboard.h"
#include "ui/EditorResources.h"
#include "ui/FilmStrip.h"
#include "ui/ParameterCache.h"
#include "ui/Platform.h"
#include "ui/ValueToText.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <map>
#include <memory>
#include <vector>

namespace qn
{

class AudioProcessorBase;
class Button;
class ImagePanel;
class Knob;
class EditorLookAndFeel;
class Menu;
class MessageBox;
class MidiLearnDisplay;
class OkCancelDialog;
class TextDialog;

// The processor links the cache (linkEditorQueue) once the editor is built and the editor
// unlinks it first thing in its destructor, so the apply path never reaches a dying editor.
// The most derived constructor ends with finishSetup(). Everything but the cache's queue
// operations runs on the message thread.
//
// The keyboard stays with the host (EditorKeyboard): a click on the editor hands the window's
// input focus back to it, a shown dialog takes every key, the derived editor keeps its own
// (editorKeyPressed), and every other key that reaches the window goes on to the host.
class AudioEditorBase : public juce::AudioProcessorEditor,
                        public ControlEditor,
                        public ControlHost,
                        private juce::Timer
{
public:
    static constexpr int tickMilliseconds = 50;
    static constexpr juce::Point<int> knobOffset{-9, -2};

    // The button states, when given, belong to the processor: they outlive the editor, so its
    // toggle buttons look the same when it reopens.
    AudioEditorBase (AudioProcessorBase& processor, EditorResources resources,
                     std::unique_ptr<Platform> platform = nullptr,
                     ButtonStates* buttonStates = nullptr);
    ~AudioEditorBase() override;

    // What the processor fills and links.
    ParameterCache& getParameterCache() noexcept { return parameterCache; }
    AudioProcessorBase& getProcessor() const noexcept { return processor; }

    // Overridden by the product editor: called after the controls of the index were told.
    virtual void parameterStepChanged (int index, int step);
    virtual void parameterValueChanged (int index, float value);

    // ControlHost
    ControlEditor& getControlEditor() override { return *this; }
    const EditorResources& getResources() const override { return resources; }
    Platform& getPlatform() override { return *platform; }
    EditorLookAndFeel& getEditorLookAndFeel() override { return *lookAndFeel; }
    ButtonStates* getButtonStates() override;
    void setParameterStep (int index, int step) override;
    void setParameterValue (int index, float value) override;
    void beginParameterGesture (int index) override;
    void endParameterGesture (int index) override;
    ParameterCacheEntry getCachedParameter (int index) const override;
    float getProcessorValue (int index) const override;
    void addControl (int index, AudioControl* control) override;
    void removeControl (AudioControl* control) override;
    void addScrollingText (ScrollableText* text) override;
    void removeScrollingText (ScrollableText* text) override;
    void showOkCancelDialog (const juce::String& title, const juce::String& message,
                             std::unique_ptr<Event> okEvent, std::unique_ptr<Event> cancelEvent,
                             bool yesNo) override;
    void claimKeyboard (juce::Component& part) override { keyboard.claim (part); }
    void releaseKeyboard (juce::Component& part) override { keyboard.release (part); }
    bool isMidiLearnMode() const override { return midiLearnMode; }
    juce::Component* getMidiLearnTarget() const override { return midiLearnTarget; }

    // Tells every control of the index, then the editor itself; nothing goes to the processor.
    void notifyParameterStep (int index, int step);
    void notifyParameterValue (int index, float value);
    // Each control of the index, on its component; an index without controls does nothing.
    void setControlsEnabled (int index, bool enabled);
    void setControlsVisible (int index, bool visible);
    const std::vector<AudioControl*>& getControls (int index) const;

    // Factories: each control is made visible, placed relative to its parent (the background
    // panel when none is given), added to it, kept until the editor goes and, for the menu and
    // the knob, registered under the port's index.
    Menu* addMenu (const ValuePort& port, int x, int y, const juce::String& tip, bool midiLearnable,
                   juce::Component* parent = nullptr);
    // The knob lands knobOffset away from the point it is asked for. Without strips it uses the
    // skin's knob strip (a placeholder when small) and a placeholder for the disabled look.
    Knob* addKnob (const ValuePort& port, const juce::String& name, int x, int y,
                   ValueToText valueToText, bool small, const juce::String& tip, float resetValue,
                   juce::Component* parent = nullptr, bool dragAndDrop = false,
                   const SkinImage* strip = nullptr, const SkinImage* disabledStrip = nullptr);
    // Two-state buttons join the processor's button states, so they look the same when the
    // editor reopens.
    Button* addButton (int x, int y, const SkinImage& image, int eventId, juce::Component* parent,
                       const juce::String& tip, ButtonKind kind, bool initiallyOn,
                       bool useStoredState);

    // Keeps a part the derived editor built itself until the editor goes; the parts go in the
    // reverse order of adoption, after the timers have stopped and the cache is unlinked.
    template <typename Part>
    Part* adopt (std::unique_ptr<Part> part)
    {
        auto* raw = part.get();
        parts.push_back (std::move (part));
        return raw;
    }

    ImagePanel& getBackground() const noexcept { return *background; }
    TextDialog& getTextDialog() const noexcept { return *textDialog; }
    OkCancelDialog& getOkCancelDialog() const noexcept { return *okCancelDialog; }
    MessageBox& getMessageBox() const noexcept { return *messageBox; }
    MidiLearnDisplay* getMidiLearnDisplay() const noexcept { return midiLearnDisplay.get(); }

    void respond (const Event& event) override;

    // The derived editor's own keys; true when the key was used. Base: none.
    virtual bool editorKeyPressed (const juce::KeyPress& key);
    // A key the host hands over itself (effEditKeyDown), a shown dialog's or the editor's own;
    // true when used. An unused one is the host's: it is not handed back when it comes again
    // through the window at once.
    bool keyFromHost (const juce::KeyPress& key);
    // A key that reached the editor: a shown dialog's, the editor's own, or the host's.
    bool keyPressed (const juce::KeyPress& key) override;

    // One tick: every queued index to its controls, then one scroll step of every text.
    void timerCallback() override;

    // On a window now: a press there must not be taken for the rest of a drag that an earlier
    // close cut off.
    void parentHierarchyChanged() override;

protected:
    // The last step of the most derived constructor: dialogs above every control, the MIDI-learn
    // display, the timer and the title in the tip views.
    void finishSetup();

private:
    // A shown dialog's key or the editor's own; true when taken.
    bool takeKey (const juce::KeyPress& key);
    void placeMidiLearnDisplay (const Event& event);
    void releaseMidiLearnTarget();

    AudioProcessorBase& processor;
    const EditorResources resources;
    ButtonStates* const buttonStates;
    const std::unique_ptr<Platform> platform;
    EditorKeyboard keyboard;
    ParameterCache parameterCache;
    std::unique_ptr<EditorLookAndFeel> lookAndFeel;
    std::map<int, std::vector<AudioControl*>> controls;
    std::vector<ScrollableText*> scrollingTexts;
    std::unique_ptr<ImagePanel> background;
    std::unique_ptr<TextDialog> textDialog;
    std::unique_ptr<OkCancelDialog> okCancelDialog;
    std::unique_ptr<MessageBox> messageBox;
    std::unique_ptr<MidiLearnDisplay> midiLearnDisplay;
    std::vector<std::unique_ptr<juce::Component>> parts;
    juce::Component* midiLearnTarget = nullptr;
    bool midiLearnMode = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioEditorBase)
};

} // namespace qn
