// AudioEditor: construction, step by step, and the destructor.
#include "product/AudioEditor.h"

#include "engine/AudioProcessorMixin.h"
#include "messaging/EventIds.h"
#include "product/AudioEditorLayout.h"
#include "product/AudioProcessor.h"
#include "product/HelpTexts.h"
#include "product/ParameterIndices.h"
#include "product/ProductResources.h"
#include "product/WaveViewBinding.h"
#include "ui/Button.h"
#include "ui/FilmStrip.h"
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

namespace layout = editorLayout;

juce::Rectangle<int> boundsOf (const int (&bounds)[4])
{
    return {bounds[0], bounds[1], bounds[2], bounds[3]};
}

constexpr const char* syncMenuTip =
    "Sync the effect to your host sequencer or retrigger it when playing a note. If set to "
    "\"1-Shot\", it will run exactly once when a new note is played. \"Retriggered\" and "
    "\"1-Shot\" only work if the plugin is receiving notes.";

// Responder ids in the order of subscription: the radio buttons, the links, the panel.
constexpr int firstRespondedId = evSelectWave;
constexpr int lastRadioId = evSelectLoopLength + 3;
constexpr int laterRespondedIds[] = {evVisitMakerSite, evVisitPartnerSite, evOpenUrl,
                                     evShowAdvanced, evHideAdvanced};

} // namespace

AudioEditor::AudioEditor (AudioProcessor& owner)
    : AudioEditorBase (owner, makeEditorResources())
    , product (owner)
{
    createAdvancedPanel();
    createMenus();
    createMixKnob();
    createWaveView();
    createButtons();
    createTipViewsAndLink();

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
    waveControl->removeMouseListener (this);
}

void AudioEditor::createAdvancedPanel()
{
    const auto& skin = getResources().skin;
    advancedPanel = adopt (std::make_unique<ImagePanel> (*this, skin.advancedPanel, false, false));
    advancedPanel->setTopLeftPosition (0, 0);
    advancedPanel->setVisible (false);
    addChildComponent (*advancedPanel);

    closeButton = addButton (layout::closeButtonAt.x, layout::closeButtonAt.y, skin.closeButton,
                             evHideAdvanced, advancedPanel, {}, buttonKindHover, false, true);
}

void AudioEditor::createMenus()
{
    auto* midiPorts = product.getMidiPortsMixin();
    const auto names = midiPorts != nullptr ? midiPorts->getMidiInputNames() : juce::StringArray();

    midiInMenu = addMenu (*product.getMidiInPort(), layout::midiInMenuAt.x, layout::midiInMenuAt.y,
                          midiInMenuHelp(), true, advancedPanel);
    if (product.wrapperType == juce::AudioProcessor::wrapperType_VST)
        midiInMenu->addItem ("In From Host");
    else
    {
        midiInMenu->addItem ("In From Host (VST Only)");
        midiInMenu->setItemEnabled (1, false);
    }
    if (!names.isEmpty())
    {
        midiInMenu->addSeparator();
        for (const auto& name : names)
            midiInMenu->addItem (name);
    }

    midiInChannelMenu =
        addMenu (*product.getMidiInChannelPort(), layout::midiInChannelMenuAt.x,
                 layout::midiInChannelMenuAt.y, helpMidiInChannel(), true, advancedPanel);
    midiInChannelMenu->addItem ("All");
    midiInChannelMenu->addSeparator();
    for (int n = 1; n <= 16; ++n)
        midiInChannelMenu->addItem ("Channel " + juce::String (n));

    midiInOctaveMenu =
        addMenu (*product.getMidiInOctavePort(), layout::midiInOctaveMenuAt.x,
                 layout::midiInOctaveMenuAt.y, helpTriggerNote(), true, advancedPanel);
    midiInOctaveMenu->addItem ("All Notes");
    midiInOctaveMenu->addSeparator();
    for (int n = -2; n <= 8; ++n)
        midiInOctaveMenu->addItem ("Octave " + juce::String (n));

    midiInNoteMenu = addMenu (*product.getMidiInNotePort(), layout::midiInNoteMenuAt.x,
                              layout::midiInNoteMenuAt.y, helpTriggerNote(), true, advancedPanel);
    for (const auto* note : {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"})
        midiInNoteMenu->addItem (note);

    syncMenu = addMenu (*product.getSpeedTypePort(), layout::syncMenuAt.x, layout::syncMenuAt.y,
                        syncMenuTip, true, advancedPanel);
    for (const auto* mode : {"Synced", "Retriggered", "1-Shot"})
        syncMenu->addItem (mode);
}

void AudioEditor::createMixKnob()
{
    mixKnob = addKnob (*product.getMixPort(), {}, layout::mixKnobAsked.x, layout::mixKnobAsked.y,
                       percentText, false, {}, 0.5f, nullptr, true);
    if (auto* label = mixKnob->getValueLabel())
    {
        label->setBounds (boundsOf (layout::mixValueLabel));
        label->setFont (Font (4));
        label->setJustificationType (
            juce::Justification (juce::Justification::left | juce::Justification::bottom));
    }
    mixKnob->setSize (layout::mixKnobWidth, layout::mixKnobHeight);
}

void AudioEditor::createWaveView()
{
    waveControl = adopt (makeWaveView (*this, product, false));
    waveControl->setTopLeftPosition (layout::waveViewAt.x, layout::waveViewAt.y);
    // The editor takes the keyboard for the wave view's keys (mouseDown), so that it alone
    // decides which keys stay and which go on to the host.
    waveControl->setWantsKeyboardFocus (false);
    waveControl->addMouseListener (this, false);
    getBackground().addAndMakeVisible (*waveControl);
}

void AudioEditor::createButtons()
{
    const auto& skin = getResources().skin;
    const auto& site = getResources().product;

    moveLeftButton =
        addButton (layout::moveLeftButtonAt.x, layout::moveLeftButtonAt.y, skin.moveLeftButton,
                   evWaveCommand, nullptr, helpMoveWaveLeft(), buttonKindPressed, false, true);
    moveLeftButton->setValues (waveCommandLeft, waveCommandLeftFine);
    moveRightButton =
        addButton (layout::moveRightButtonAt.x, layout::moveRightButtonAt.y, skin.moveRightButton,
                   evWaveCommand, nullptr, helpMoveWaveRight(), buttonKindPressed, false, true);
    moveRightButton->setValues (waveCommandRight, waveCommandRightFine);
    advancedButton = addButton (layout::advancedButtonAt.x, layout::advancedButtonAt.y,
                                skin.advancedButton, evShowAdvanced, nullptr,
                                "Show advanced settings.", buttonKindPressed, false, true);

    for (int n = 0; n < waveCount; ++n)
    {
        const auto at = layout::waveButtonAt (n);
        auto* button =
            addButton (at.x, at.y, skin.waveButtons[(size_t) n], evSelectWave + n, nullptr,
                       layout::waveNames[(size_t) n], buttonKindToggleHover, false, true);
        button->setRadioGroupId (1, juce::dontSendNotification);
        waveButtons[(size_t) n] = button;
    }

    for (int n = 0; n < 4; ++n)
    {
        const auto at = layout::loopLengthButtonsAt[(size_t) n];
        auto* button = addButton (
            at.x, at.y, skin.loopLengthButtons[(size_t) n], evSelectLoopLength + n, nullptr,
            layout::loopLengthTips[(size_t) n], buttonKindToggleHover, false, true);
        button->setRadioGroupId (2, juce::dontSendNotification);
        loopLengthButtons[(size_t) n] = button;
    }

    makerLogoButton =
        addButton (layout::makerLogoAt.x, layout::makerLogoAt.y, skin.makerLogo, evVisitMakerSite,
                   nullptr, "Visit " + site.makerSiteName, buttonKindHover, false, true);
    partnerLogoButton = addButton (layout::partnerLogoAt.x, layout::partnerLogoAt.y,
                                   skin.partnerLogo, evVisitPartnerSite, nullptr,
                                   "Visit " + site.partnerSiteName, buttonKindHover, false, true);
}

void AudioEditor::createTipViewsAndLink()
{
    tipView = adopt (std::make_unique<TipView> (*this, " ", 3));
    tipView->setSingleLine();
    tipView->setBounds (boundsOf (layout::tipViewBounds));
    getBackground().addAndMakeVisible (*tipView);

    advancedTipView = adopt (std::make_unique<TipView> (*this, " ", 3));
    advancedTipView->setBounds (boundsOf (layout::advancedTipViewBounds));
    advancedPanel->addAndMakeVisible (*advancedTipView);

    updateLink = adopt (std::make_unique<juce::HyperlinkButton> (
        "Check for updates", juce::URL (makeUpdateAddress (getResources().product))));
    updateLink->setFont (Font (2, juce::Font::underlined), false,
                         juce::Justification::horizontallyCentred);
    updateLink->setColour (juce::HyperlinkButton::textColourId, juce::Colour (0xff878787));
    updateLink->setBounds (boundsOf (layout::updateLinkBounds));
    updateLink->changeWidthToFitText();
    updateLink->setWantsKeyboardFocus (false);
    advancedPanel->addAndMakeVisible (*updateLink);
}

} // namespace qn
