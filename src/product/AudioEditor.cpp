// AudioEditor: construction, one part per row of the layout, and the parts by their rows.
#include "product/AudioEditor.h"

#include "engine/AudioProcessorMixin.h"
#include "messaging/EventIds.h"
#include "product/AudioProcessor.h"
#include "product/HelpTexts.h"
#include "product/ProductResources.h"
#include "product/WaveViewBinding.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/ImagePanel.h"
#include "ui/Knob.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/TipView.h"
#include "ui/WebLinks.h"
#include "ui/waveedit/WaveControl.h"

namespace qn
{

namespace
{

using editorLayout::Kind;
using editorLayout::Part;
using editorLayout::Row;

juce::Rectangle<int> boundsOf (const editorLayout::Bounds& bounds)
{
    return {bounds.x, bounds.y, bounds.width, bounds.height};
}

// Responder ids in the order of subscription: the radio buttons, the links, the panel.
constexpr int firstRespondedId = evSelectWave;
// This is 120 + 4 - 1 = 123, so the range from 104 takes in the sixteen wave ids (104 to 119) and
// the four loop-length ids (120 to 123). One loop can cover both only because the two blocks of
// ids are adjacent.
constexpr int lastRadioId = evSelectLoopLength + loopLengthCount - 1;
// An id handled in respond() must also be listed here or fall in the radio range, since the
// dispatcher delivers only subscribed ids.
constexpr int laterRespondedIds[] = {evVisitMakerSite, evVisitPartnerSite, evOpenUrl,
                                     evShowAdvanced, evHideAdvanced};

} // namespace

// The order of the body matters: the panel must exist before the rows that lie on it are built,
// and the menus must exist before their visibility is set.
AudioEditor::AudioEditor (AudioProcessor& owner)
    : AudioEditorBase (owner, makeEditorResources(), nullptr, owner.getButtonStates())
    , product (owner)
{
    advancedPanel = adopt (
        std::make_unique<ImagePanel> (*this, getResources().skin[skinAdvancedPanel], false, false));
    advancedPanel->setTopLeftPosition (0, 0);
    advancedPanel->setVisible (false);
    // Unlike addAndMakeVisible, this leaves the panel hidden until respond() gets evShowAdvanced.
    addChildComponent (*advancedPanel);

    // Part r belongs to row r; getPart() relies on the two arrays sharing this index.
    for (size_t r = 0; r < editorLayout::rows.size(); ++r)
        parts[r] = buildPart (editorLayout::rows[r]);

    for (int id = firstRespondedId; id <= lastRadioId; ++id)
        subscribe (id);
    for (const int id : laterRespondedIds)
        subscribe (id);

    updateMidiMenuVisibility();
    finishSetup();
}

// The editor base deletes every adopted part, in the reverse order of adoption, so the
// advanced panel (adopted first) goes after the controls on it.
AudioEditor::~AudioEditor()
{
    // The wave view outlives this body, because the base deletes it later, so it must drop its
    // pointer to the editor here, while the parts array can still be read.
    getWaveControl().removeMouseListener (this);
}

juce::Component* AudioEditor::buildPart (const Row& row)
{
    // The cast gives both branches one type, so that the reference binds to the panel itself.
    auto& panel = row.panel == editorLayout::Panel::face ? getBackground()
                                                         : (juce::Component&) *advancedPanel;
    switch (row.kind)
    {
        case Kind::button:
            return buildButton (row, panel);
        case Kind::menu:
            return buildMenu (row, panel);
        case Kind::knob:
            return buildKnob (row, panel);
        case Kind::waveView:
            return buildWaveView (row, panel);
        case Kind::tipView:
            return buildTipView (row, panel);
        case Kind::link:
            return buildUpdateLink (row, panel);
    }
    // Reached only by a kind outside the enumerators; each of them returns from the switch.
    return nullptr;
}

// Turns the row's tag into text at run time, since the site names come from the resources and
// cannot stand in the constexpr table.
juce::String AudioEditor::tipOf (const Row& row) const
{
    const auto& site = getResources().product;
    switch (row.tip)
    {
        case editorLayout::Tip::none:
            return {};
        case editorLayout::Tip::text:
            return row.tipText;
        case editorLayout::Tip::moveWaveLeft:
            return helpMoveWaveLeft();
        case editorLayout::Tip::moveWaveRight:
            return helpMoveWaveRight();
        case editorLayout::Tip::midiInMenu:
            return midiInMenuHelp();
        case editorLayout::Tip::midiInChannel:
            return helpMidiInChannel();
        case editorLayout::Tip::triggerNote:
            return helpTriggerNote();
        case editorLayout::Tip::makerSite:
            return "Visit " + site.makerSiteName;
        case editorLayout::Tip::partnerSite:
            return "Visit " + site.partnerSiteName;
    }
    return {};
}

Button* AudioEditor::buildButton (const Row& row, juce::Component& panel)
{
    auto* button =
        addButton (row.bounds.x, row.bounds.y, getResources().skin[SkinImageId (row.image)],
                   row.eventId, &panel, tipOf (row), row.buttonKind, false, true);
    // The move buttons use this: a plain click posts waveCommandLeft, say, and a Shift-click
    // waveCommandLeftFine. A value of -1 leaves the button without one.
    if (row.value != -1)
        button->setValues (row.value, row.shiftValue);
    // The waves are group 1 and the loop lengths group 2. Both lie on the face, so a shared number
    // would let a wave switch off a loop length.
    if (row.radioGroup != 0)
        button->setRadioGroupId (row.radioGroup, juce::dontSendNotification);
    return button;
}

// The order of adding fixes the meaning of each item, as item k stands for step k of the
// parameter. The row must name a real parameter, because its port is dereferenced unchecked.
Menu* AudioEditor::buildMenu (const Row& row, juce::Component& panel)
{
    auto* menu = addMenu (*product.getParameterPort (row.parameter), row.bounds.x, row.bounds.y,
                          tipOf (row), true, &panel);
    const auto& items = row.items;
    for (int k = 0; k < items.textCount; ++k)
        menu->addItem (items.texts[k]);

    if (items.inputDevices)
        addInputDevices (*menu);

    if (items.numberedPrefix != nullptr)
    {
        menu->addSeparator();
        // With "All Notes" as step 0, the octaves -2 to 8 become steps 1 to 11.
        for (int n = items.first; n <= items.last; ++n)
            menu->addItem (items.numberedPrefix + juce::String (n));
    }
    return menu;
}

void AudioEditor::addInputDevices (Menu& menu)
{
    // The host's notes reach the plug-in only when a VST 2 host runs it.
    if (product.wrapperType != juce::AudioProcessor::wrapperType_VST)
    {
        // Item ids count from 1 but item indexes from 0, so id 1 and index 0 are the same host
        // entry. It is disabled rather than removed, which keeps the first device at step 1.
        menu.changeItemText (1, menu.getItemText (0) + " (VST Only)");
        menu.setItemEnabled (1, false);
    }
    auto* midiPorts = product.getMidiPortsMixin();
    // Without the MIDI ports mixin the list is empty, and the menu ends after the host entry with
    // no separator.
    const auto names = midiPorts != nullptr ? midiPorts->getMidiInputNames() : juce::StringArray();
    if (!names.isEmpty())
        menu.addSeparator();
    for (const auto& name : names)
        menu.addItem (name);
}

Knob* AudioEditor::buildKnob (const Row& row, juce::Component& panel)
{
    // The factory places a knob knobOffset from where it is asked to.
    auto* knob =
        addKnob (*product.getParameterPort (row.parameter), {}, row.bounds.x - knobOffset.x,
                 row.bounds.y - knobOffset.y, row.valueText, false, tipOf (row), row.resetValue,
                 &panel, true, &getResources().skin[SkinImageId (row.image)]);
    // A row without a label place has width 0 and keeps the knob's own label layout. The bounds
    // count from the knob's corner: the Mix label at (90, 164) appears at (109, 238) on the face.
    if (auto* label = knob->getValueLabel(); label != nullptr && row.valueLabel.width > 0)
    {
        label->setBounds (boundsOf (row.valueLabel));
        label->setFont (Font (row.valueFont));
        label->setJustificationType (
            juce::Justification (juce::Justification::left | juce::Justification::bottom));
    }
    knob->setSize (row.bounds.width, row.bounds.height);
    return knob;
}

juce::Component* AudioEditor::buildWaveView (const Row& row, juce::Component& panel)
{
    auto* view = adopt (makeWaveView (*this, product, false));
    view->setTopLeftPosition (row.bounds.x, row.bounds.y);
    // The editor takes the keyboard for the wave view's keys (mouseDown), so that it alone
    // decides which keys stay and which go on to the host.
    view->setWantsKeyboardFocus (false);
    // The false leaves out events of nested children. mouseDown() acts only on the wave view
    // itself, and the destructor undoes this registration.
    view->addMouseListener (this, false);
    panel.addAndMakeVisible (*view);
    return view;
}

juce::Component* AudioEditor::buildTipView (const Row& row, juce::Component& panel)
{
    auto* view = adopt (std::make_unique<TipView> (*this, " ", FontKind::tip));
    if (row.singleLine)
        view->setSingleLine();
    view->setBounds (boundsOf (row.bounds));
    panel.addAndMakeVisible (*view);
    return view;
}

juce::Component* AudioEditor::buildUpdateLink (const Row& row, juce::Component& panel)
{
    auto* link = adopt (std::make_unique<juce::HyperlinkButton> (
        "Check for updates", juce::URL (makeUpdateAddress (getResources().product))));
    // The false keeps the font at its own size instead of fitting it to the link's height.
    link->setFont (Font (FontKind::text, juce::Font::underlined), false,
                   juce::Justification::horizontallyCentred);
    link->setColour (juce::HyperlinkButton::textColourId, getResources().colours.updateLink);
    link->setBounds (boundsOf (row.bounds));
    // This must follow both setFont, which decides the text's width, and setBounds, which would
    // put back the table's placeholder width of 20.
    link->changeWidthToFitText();
    link->setWantsKeyboardFocus (false);
    panel.addAndMakeVisible (*link);
    return link;
}

// Wave button 3, for example, is row 11 + 3 = 14. The caller must name a part and n that the table
// holds: rowOf() otherwise returns rows.size(), which is no valid index. Parts other than the wave
// and loop-length buttons exist only with n = 0.
juce::Component& AudioEditor::getPart (Part part, int n) const
{
    const auto row = editorLayout::rowOf (part, n);
    jassert (row < parts.size()); // a part the layout has no row for
    return *parts[row];
}

} // namespace qn
