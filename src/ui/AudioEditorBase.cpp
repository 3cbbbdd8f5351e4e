/*
 * Runs the editor window between the processor and the controls on screen. A user's change goes to
 * the cache, to the controls registered under its index and then to the processor. A change from
 * the processor is queued in the cache and reaches the same controls on a timer tick. The registry
 * holds plain pointers, while the parts list owns what the factories make. Events arrive in
 * respond, which enables controls and drives MIDI learn. A derived constructor builds its controls
 * first and calls finishSetup last.
 */
#include "ui/AudioEditorBase.h"

#include "engine/AudioProcessorBase.h"
#include "messaging/EventIds.h"
#include "ui/Button.h"
#include "ui/ButtonStates.h"
#include "ui/EditorLookAndFeel.h"
#include "ui/ImagePanel.h"
#include "ui/JucePlatform.h"
#include "ui/Knob.h"
#include "ui/Menu.h"
#include "ui/MessageBox.h"
#include "ui/MidiLearnDisplay.h"
#include "ui/OkCancelDialog.h"
#include "ui/ScrollableText.h"
#include "ui/TextDialog.h"

namespace qn
{
namespace
{

// The constructor subscribes to these ids and respond handles them, so a new event needs both an
// entry here and a case there.
constexpr int respondedIds[] = {evEnableControls,  evDisableControls, evToggleMidiLearn,
                                evMidiLearnOn,     evMidiLearnOff,    evMidiLearnTarget,
                                evMidiLearnRelease};

void placeIn (juce::Component& part, juce::Component& parent, int x, int y, int width, int height)
{
    part.setBounds (x, y, width, height);
    parent.addAndMakeVisible (part);
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here. The
// keyboard needs the platform and the look-and-feel needs the resources, so both of those must
// stay declared earlier.
AudioEditorBase::AudioEditorBase (AudioProcessorBase& owner, EditorResources editorResources,
                                  std::unique_ptr<Platform> desktop, ButtonStates* states)
    : juce::AudioProcessorEditor (owner)
    , ControlEditor (owner.getDispatcher())
    , processor (owner)
    , resources (std::move (editorResources))
    , buttonStates (states)
    , platform (desktop != nullptr ? std::move (desktop) : std::make_unique<JucePlatform>())
    , keyboard (*this, *platform, [this] (const juce::KeyPress& key) { return takeKey (key); })
    , lookAndFeel (std::make_unique<EditorLookAndFeel> (resources))
{
    // Comes first because the background picture sets the editor's size, which the dialogs below
    // are then built with.
    background = std::make_unique<ImagePanel> (*this, resources.skin[skinBackground], true, false);
    addAndMakeVisible (*background);
    setSize (background->getWidth(), background->getHeight());

    textDialog = std::make_unique<TextDialog> (*this, getWidth(), getHeight());
    okCancelDialog = std::make_unique<OkCancelDialog> (*this, getWidth(), getHeight());
    messageBox = std::make_unique<MessageBox> (*this, getWidth(), getHeight());

    for (const int id : respondedIds)
        subscribe (id);
}

AudioEditorBase::~AudioEditorBase()
{
    // The processor must not write into the cache or forward events, nor a timer tell a
    // control or deliver an event, once anything below starts to go.
    processor.unlinkEditorQueue (parameterCache);
    unlinkDispatchers();
    stopTimer();
    // The plain pointers go before the objects they point to. Controls destroyed below still call
    // removeControl, which then finds an empty registry.
    scrollingTexts.clear();
    controls.clear();
    midiLearnTarget = nullptr;

    // Popped one at a time because a vector's own destructor promises no order. A control that
    // goes here may still end an open gesture through this editor, so the processor must still be
    // alive.
    while (!parts.empty())
        parts.pop_back();
    midiLearnDisplay.reset();
    messageBox.reset();
    okCancelDialog.reset();
    textDialog.reset();
    background.reset();
}

void AudioEditorBase::finishSetup()
{
    // Added hidden, and after the controls, because a later child lies above an earlier one. A
    // part added straight to the editor after this would cover the dialogs.
    addChildComponent (*textDialog);
    addChildComponent (*okCancelDialog);
    addChildComponent (*messageBox);
    midiLearnDisplay = std::make_unique<MidiLearnDisplay> (*this);
    addChildComponent (*midiLearnDisplay);
    startTimer (tickMilliseconds);
    postStatus (resources.product.title);
}

void AudioEditorBase::parameterStepChanged (int, int) {}

void AudioEditorBase::parameterValueChanged (int, float) {}

ButtonStates* AudioEditorBase::getButtonStates()
{
    return buttonStates;
}

// The cache is written first, so a control that reads it while being told sees the new step. The
// control that made the change is told as well, so it must not answer by setting the same index
// again: that would recurse without end.
void AudioEditorBase::setParameterStep (int index, int step)
{
    parameterCache.setStep (index, step);
    notifyParameterStep (index, step);
    processor.setParameterStepFromEditor (index, step);
}

void AudioEditorBase::setParameterValue (int index, float value)
{
    parameterCache.setValue (index, value);
    notifyParameterValue (index, value);
    processor.setParameterFromEditor (index, value, true);
}

void AudioEditorBase::beginParameterGesture (int index)
{
    // An index without a host parameter sends nothing. The end below makes the same test, so the
    // pair stays matched.
    if (auto* parameter = processor.getHostParameter (index))
        parameter->beginChangeGesture();
}

void AudioEditorBase::endParameterGesture (int index)
{
    if (auto* parameter = processor.getHostParameter (index))
        parameter->endChangeGesture();
}

ParameterCacheEntry AudioEditorBase::getCachedParameter (int index) const
{
    return parameterCache.get (index);
}

float AudioEditorBase::getProcessorValue (int index) const
{
    return processor.getParameter (index);
}

void AudioEditorBase::addControl (int index, AudioControl* control)
{
    if (control == nullptr)
        return;
    // Creates the list on first use. One control may stand under many indices, but only once under
    // each, so it is told of a change once.
    auto& list = controls[index];
    if (std::find (list.begin(), list.end(), control) == list.end())
        list.push_back (control);
}

void AudioEditorBase::removeControl (AudioControl* control)
{
    for (auto found = controls.begin(); found != controls.end();)
    {
        auto& list = found->second;
        list.erase (std::remove (list.begin(), list.end(), control), list.end());
        // An emptied list is dropped with its index. With a control under 3 and 5 and another
        // under 5 only, removing the first erases entry 3 and leaves entry 5 with the other.
        // Erasing returns the next position, so the loop must not advance again.
        found = list.empty() ? controls.erase (found) : std::next (found);
    }
}

void AudioEditorBase::addScrollingText (ScrollableText* text)
{
    if (text != nullptr)
        scrollingTexts.push_back (text);
}

void AudioEditorBase::removeScrollingText (ScrollableText* text)
{
    // Takes out every occurrence of the text; timerCallback must not be left with a pointer to a
    // text that has gone.
    scrollingTexts.erase (std::remove (scrollingTexts.begin(), scrollingTexts.end(), text),
                          scrollingTexts.end());
}

void AudioEditorBase::showOkCancelDialog (const juce::String& title, const juce::String& message,
                                          std::unique_ptr<Event> okEvent,
                                          std::unique_ptr<Event> cancelEvent, bool yesNo)
{
    if (juce::MessageManager::getInstance()->isThisTheMessageThread())
    {
        okCancelDialog->show (title, message, std::move (okEvent), std::move (cancelEvent), yesNo);
        return;
    }

    // Asked from another thread: shown on the message thread's next turn. When the editor has
    // gone by then, both events are deleted unposted.
    struct Question
    {
        juce::String title;
        juce::String message;
        std::unique_ptr<Event> okEvent;
        std::unique_ptr<Event> cancelEvent;
        bool yesNo;
    };
    // Held by a shared pointer because callAsync stores a std::function, which must be copyable,
    // and a lambda that owned the two unique pointers directly would not be.
    auto question = std::make_shared<Question> (
        Question{title, message, std::move (okEvent), std::move (cancelEvent), yesNo});
    juce::MessageManager::callAsync (
        [editor = juce::Component::SafePointer<AudioEditorBase> (this), question]
        {
            if (editor != nullptr)
                editor->okCancelDialog->show (question->title, question->message,
                                              std::move (question->okEvent),
                                              std::move (question->cancelEvent), question->yesNo);
        });
}

void AudioEditorBase::notifyParameterStep (int index, int step)
{
    // The list is walked in place, so a control must not be added to or removed from this index
    // while it is being told.
    for (auto* control : getControls (index))
        control->parameterStepChanged (index, step);
    parameterStepChanged (index, step);
}

void AudioEditorBase::notifyParameterValue (int index, float value)
{
    for (auto* control : getControls (index))
        control->parameterValueChanged (index, value);
    parameterValueChanged (index, value);
}

void AudioEditorBase::setControlsEnabled (int index, bool enabled)
{
    for (auto* control : getControls (index))
        if (auto* component = control->getComponent();
            component != nullptr && component->isEnabled() != enabled)
            component->setEnabled (enabled);
}

void AudioEditorBase::setControlsVisible (int index, bool visible)
{
    for (auto* control : getControls (index))
        if (auto* component = control->getComponent())
            component->setVisible (visible);
}

const std::vector<AudioControl*>& AudioEditorBase::getControls (int index) const
{
    // Returned for an index without controls, so that a mere lookup adds no entry to the map.
    // Callers get a reference to the live list, not a copy, and should not keep it across a
    // removal.
    static const std::vector<AudioControl*> none;
    const auto found = controls.find (index);
    return found != controls.end() ? found->second : none;
}

Menu* AudioEditorBase::addMenu (const ValuePort& port, int x, int y, const juce::String& tip,
                                bool midiLearnable, juce::Component* parent)
{
    auto* menu = adopt (std::make_unique<Menu> (*this, port.index));
    if (midiLearnable)
        menu->makeMidiMappable();
    menu->setTip (tip);
    menu->setLookAndFeel (lookAndFeel.get());
    // Selected without a notification, so that building the menu does not count as a choice by the
    // user.
    menu->setSelectedId (1, juce::dontSendNotification);
    menu->setWantsKeyboardFocus (false);
    placeIn (*menu, parent != nullptr ? *parent : *background, x, y, menu->getWidth(),
             menu->getHeight());
    addControl (port.index, menu);
    return menu;
}

Knob* AudioEditorBase::addKnob (const ValuePort& port, const juce::String& name, int x, int y,
                                ValueToText valueToText, bool small, const juce::String& tip,
                                float resetValue, juce::Component* parent, bool dragAndDrop,
                                const SkinImage* strip, const SkinImage* disabledStrip)
{
    const auto& skin = resources.skin;
    // Given strips win over the skin. Without them a small knob uses the small placeholder for
    // both looks, while a normal one uses the knob strip and, when disabled, the large
    // placeholder.
    const auto& picture =
        strip != nullptr ? *strip : skin[small ? skinSmallPlaceholder : skinKnobStrip];
    const auto& disabled = disabledStrip != nullptr
                               ? *disabledStrip
                               : skin[small ? skinSmallPlaceholder : skinPlaceholder];
    auto* knob = adopt (
        std::make_unique<Knob> (*this, port.index, picture, disabled, resetValue, dragAndDrop));
    knob->makeMidiMappable();
    if (name.isNotEmpty())
        knob->setNameLabel (name);
    if (valueToText != nullptr)
        knob->setValueLabel (valueToText);
    knob->setTip (tip);
    // With an offset of -9 and -2, a knob asked for at 100, 50 lands at 91, 48.
    placeIn (*knob, parent != nullptr ? *parent : *background, x + knobOffset.x, y + knobOffset.y,
             knob->getWidth(), knob->getHeight());
    addControl (port.index, knob);
    return knob;
}

Button* AudioEditorBase::addButton (int x, int y, const SkinImage& image, int eventId,
                                    juce::Component* parent, const juce::String& tip,
                                    ButtonKind kind, bool initiallyOn, bool useStoredState)
{
    auto* button = adopt (std::make_unique<Button> (*this, image, eventId, kind));
    button->setWantsKeyboardFocus (false);
    button->setTip (tip);
    placeIn (*button, parent != nullptr ? *parent : *background, x, y, button->getWidth(),
             button->getHeight());
    // A button is tied to an event id rather than a parameter, so it is not put in the control
    // registry. Only toggle kinds have a state to keep, and without a state store they are simply
    // not recorded.
    if (Button::isToggleKind (kind))
        if (auto* states = getButtonStates())
            states->add (button, initiallyOn, useStoredState);
    return button;
}

void AudioEditorBase::respond (const Event& event)
{
    switch (event.id)
    {
        case evEnableControls:
            setControlsEnabled (event.getValue(), true);
            break;
        case evDisableControls:
            setControlsEnabled (event.getValue(), false);
            break;
        case evToggleMidiLearn:
            // Posts the on or off event instead of changing the mode here, so other subscribers to
            // those events follow too. The mode itself changes only in the two cases below.
            postAction (midiLearnMode ? evMidiLearnOff : evMidiLearnOn);
            break;
        case evMidiLearnOn:
            midiLearnMode = true;
            break;
        case evMidiLearnOff:
            midiLearnMode = false;
            releaseMidiLearnTarget();
            break;
        case evMidiLearnTarget:
            placeMidiLearnDisplay (event);
            break;
        case evMidiLearnRelease:
            releaseMidiLearnTarget();
            break;
        default:
            break;
    }
}

void AudioEditorBase::timerCallback()
{
    int index = 0;
    while (parameterCache.popChanged (index))
    {
        // Read after the pop, so the controls get the entry as it is now, which may be newer than
        // the change that queued the index. Only the notify methods are used, so nothing is sent
        // back to the processor.
        const auto entry = parameterCache.get (index);
        if (entry.stepped)
            notifyParameterStep (index, entry.step);
        else
            notifyParameterValue (index, entry.value);
    }

    for (auto* text : scrollingTexts)
        text->scrollStep();
}

void AudioEditorBase::parentHierarchyChanged()
{
    // Also called when the editor is taken off its window, and then there is no peer and no mouse
    // state to clear. The keyboard is told in both cases.
    if (getPeer() != nullptr)
        platform->releaseStaleMouseButtons (*this);
    keyboard.windowChanged();
}

bool AudioEditorBase::editorKeyPressed (const juce::KeyPress&)
{
    return false;
}

bool AudioEditorBase::takeKey (const juce::KeyPress& key)
{
    // A shown dialog takes every key, the one on top first.
    for (juce::Component* dialog : {static_cast<juce::Component*> (messageBox.get()),
                                    static_cast<juce::Component*> (okCancelDialog.get()),
                                    static_cast<juce::Component*> (textDialog.get())})
        if (dialog != nullptr && dialog->isVisible())
        {
            // The dialog's answer is ignored: even a key it has no use for counts as taken, so
            // nothing typed at a dialog reaches the editor's own keys or the host.
            dialog->keyPressed (key);
            return true;
        }
    return editorKeyPressed (key);
}

bool AudioEditorBase::keyFromHost (const juce::KeyPress& key)
{
    return keyboard.keyFromHost (key);
}

bool AudioEditorBase::keyPressed (const juce::KeyPress& key)
{
    return keyboard.keyReached (key);
}

void AudioEditorBase::placeMidiLearnDisplay (const Event& event)
{
    auto* component = event.getComponent();
    // A second event for the component already shown works as a switch and hides the display. So
    // does an event without a component.
    if (component == nullptr || component == midiLearnTarget || midiLearnDisplay == nullptr)
    {
        releaseMidiLearnTarget();
        return;
    }

    midiLearnTarget = component;
    // The component may be nested several parents deep, so the difference of screen positions
    // gives its place in the editor's own coordinates.
    const int dx = component->getScreenX() - getScreenX();
    const int dy = component->getScreenY() - getScreenY();
    const int w = midiLearnDisplay->getWidth();
    const int h = midiLearnDisplay->getHeight();
    const int cw = component->getWidth();
    const int ch = component->getHeight();
    switch (event.getPlacement().getFlags())
    {
        case juce::Justification::top:
            // Centred above: for a component at 200, 100 that is 40 wide and a display of 60 by
            // 20, x is 200 + (40 - 60) / 2 = 190 and y is 100 - 20 = 80.
            midiLearnDisplay->setTopLeftPosition (dx + (cw - w) / 2, dy - h);
            break;
        case juce::Justification::left:
            midiLearnDisplay->setTopLeftPosition (dx - w, dy + (ch - h) / 2);
            break;
        case juce::Justification::right:
            midiLearnDisplay->setTopLeftPosition (dx + cw, dy + (ch - h) / 2);
            break;
        // Combined flags match none of the cases above; the display then appears wherever it was
        // last placed.
        default:
            break;
    }
    midiLearnDisplay->setVisible (true);
}

void AudioEditorBase::releaseMidiLearnTarget()
{
    // The display exists only from finishSetup on, while the target is cleared in either case.
    if (midiLearnDisplay != nullptr)
        midiLearnDisplay->setVisible (false);
    midiLearnTarget = nullptr;
}

} // namespace qn
