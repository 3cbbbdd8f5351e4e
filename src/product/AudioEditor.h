// The product's editor window: the 600 x 308 face on the skin images, and the advanced panel.
#pragma once

#include "ui/AudioEditorBase.h"

#include <array>

namespace qn
{

class AudioProcessor;
class Button;
class ImagePanel;
class Knob;
class TipView;
class WaveControl;

// The editor base with the product's fixed layout (AudioEditorLayout.h): the "Mix" knob, the
// wave view over the oscilloscope, the wave and loop-length radio buttons, the wave commands,
// the logo links and the advanced panel with the MIDI menus. Every part is owned by the editor
// base (adopt) and goes with it. Message thread only.
class AudioEditor : public AudioEditorBase
{
public:
    // [message] Called by the processor's createEditor.
    explicit AudioEditor (AudioProcessor& processor);
    ~AudioEditor() override;

    // [message] Lights the radio button of "Used Wave" and "Loop Length" and shows the MIDI
    // menus that the settings need.
    void parameterStepChanged (int index, int step) override;
    // [message] From the editor's own cache of "Speed Type", "Midi In" and "Midi In Octave".
    void updateMidiMenuVisibility();

    void respond (const Event& event) override;

    // Left and Right (with Shift: fine) rotate the wave shown, unless the advanced panel covers
    // it; every other key is the host's.
    bool editorKeyPressed (const juce::KeyPress& key) override;
    // A press on the wave view: the editor takes the keyboard for its keys.
    void mouseDown (const juce::MouseEvent& event) override;

    // The parts, for the tests.
    ImagePanel& getAdvancedPanel() const noexcept { return *advancedPanel; }
    WaveControl& getWaveControl() const noexcept { return *waveControl; }
    Knob& getMixKnob() const noexcept { return *mixKnob; }
    Button& getMoveLeftButton() const noexcept { return *moveLeftButton; }
    Button& getMoveRightButton() const noexcept { return *moveRightButton; }
    Button& getAdvancedButton() const noexcept { return *advancedButton; }
    Button& getCloseButton() const noexcept { return *closeButton; }
    Button& getWaveButton (int n) const noexcept { return *waveButtons[(size_t) n]; }
    Button& getLoopLengthButton (int n) const noexcept { return *loopLengthButtons[(size_t) n]; }
    Button& getMakerLogoButton() const noexcept { return *makerLogoButton; }
    Button& getPartnerLogoButton() const noexcept { return *partnerLogoButton; }
    TipView& getTipView() const noexcept { return *tipView; }
    TipView& getAdvancedTipView() const noexcept { return *advancedTipView; }
    juce::HyperlinkButton& getUpdateLink() const noexcept { return *updateLink; }
    Menu& getMidiInMenu() const noexcept { return *midiInMenu; }
    Menu& getMidiInChannelMenu() const noexcept { return *midiInChannelMenu; }
    Menu& getMidiInOctaveMenu() const noexcept { return *midiInOctaveMenu; }
    Menu& getMidiInNoteMenu() const noexcept { return *midiInNoteMenu; }
    Menu& getSyncMenu() const noexcept { return *syncMenu; }

private:
    // The steps of construction, in order.
    void createAdvancedPanel();
    void createMenus();
    void createMixKnob();
    void createWaveView();
    void createButtons();
    void createTipViewsAndLink();

    // A radio button that a click switched off posts its event too: only the one now on sets
    // the step, inside a gesture of its own.
    void selectStep (int index, int step);

    AudioProcessor& product;
    ImagePanel* advancedPanel = nullptr;
    WaveControl* waveControl = nullptr;
    Knob* mixKnob = nullptr;
    Button* moveLeftButton = nullptr;
    Button* moveRightButton = nullptr;
    Button* advancedButton = nullptr;
    Button* closeButton = nullptr;
    std::array<Button*, 16> waveButtons{};
    std::array<Button*, 4> loopLengthButtons{};
    Button* makerLogoButton = nullptr;
    Button* partnerLogoButton = nullptr;
    TipView* tipView = nullptr;
    TipView* advancedTipView = nullptr;
    juce::HyperlinkButton* updateLink = nullptr;
    Menu* midiInMenu = nullptr;
    Menu* midiInChannelMenu = nullptr;
    Menu* midiInOctaveMenu = nullptr;
    Menu* midiInNoteMenu = nullptr;
    Menu* syncMenu = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioEditor)
};

} // namespace qn
