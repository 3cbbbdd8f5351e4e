// The product's editor window: the 600 x 308 face on the skin images, and the advanced panel.
#pragma once

#include "product/AudioEditorLayout.h"
#include "ui/AudioEditorBase.h"
#include "ui/Button.h"
#include "ui/ImagePanel.h"
#include "ui/Knob.h"
#include "ui/Menu.h"
#include "ui/TipView.h"
#include "ui/waveedit/WaveControl.h"

#include <array>

namespace qn
{

class AudioProcessor;

// The editor base with the product's fixed layout, one part per row of AudioEditorLayout.h: the
// "Mix" knob, the wave view over the oscilloscope, the wave and loop-length radio buttons, the
// wave commands, the logo links and the advanced panel with the MIDI menus. Every part is owned
// by the editor base (adopt) and goes with it. Message thread only.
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
    // The part built from a row of the layout.
    juce::Component& getPart (editorLayout::Part part, int n = 0) const;
    WaveControl& getWaveControl() const { return as<WaveControl> (Part::waveView); }
    Knob& getMixKnob() const { return as<Knob> (Part::mixKnob); }
    Button& getMoveLeftButton() const { return as<Button> (Part::moveLeftButton); }
    Button& getMoveRightButton() const { return as<Button> (Part::moveRightButton); }
    Button& getAdvancedButton() const { return as<Button> (Part::advancedButton); }
    Button& getCloseButton() const { return as<Button> (Part::closeButton); }
    Button& getWaveButton (int n) const { return as<Button> (Part::waveButton, n); }
    Button& getLoopLengthButton (int n) const { return as<Button> (Part::loopLengthButton, n); }
    Button& getMakerLogoButton() const { return as<Button> (Part::makerLogo); }
    Button& getPartnerLogoButton() const { return as<Button> (Part::partnerLogo); }
    TipView& getTipView() const { return as<TipView> (Part::tipView); }
    TipView& getAdvancedTipView() const { return as<TipView> (Part::advancedTipView); }
    juce::HyperlinkButton& getUpdateLink() const
    {
        return as<juce::HyperlinkButton> (Part::updateLink);
    }
    Menu& getMidiInMenu() const { return as<Menu> (Part::midiInMenu); }
    Menu& getMidiInChannelMenu() const { return as<Menu> (Part::midiInChannelMenu); }
    Menu& getMidiInOctaveMenu() const { return as<Menu> (Part::midiInOctaveMenu); }
    Menu& getMidiInNoteMenu() const { return as<Menu> (Part::midiInNoteMenu); }
    Menu& getSyncMenu() const { return as<Menu> (Part::syncMenu); }

private:
    using Part = editorLayout::Part;

    template <typename Control>
    Control& as (Part part, int n = 0) const
    {
        return static_cast<Control&> (getPart (part, n));
    }

    // One part per row of the layout.
    juce::Component* buildPart (const editorLayout::Row& row);
    Button* buildButton (const editorLayout::Row& row, juce::Component& panel);
    Menu* buildMenu (const editorLayout::Row& row, juce::Component& panel);
    // After the host entry: a separator and every MIDI input device, when there is one.
    void addInputDevices (Menu& menu);
    Knob* buildKnob (const editorLayout::Row& row, juce::Component& panel);
    juce::Component* buildWaveView (const editorLayout::Row& row, juce::Component& panel);
    juce::Component* buildTipView (const editorLayout::Row& row, juce::Component& panel);
    juce::Component* buildUpdateLink (const editorLayout::Row& row, juce::Component& panel);
    juce::String tipOf (const editorLayout::Row& row) const;

    // A radio button that a click switched off posts its event too: only the one now on sets
    // the step, inside a gesture of its own.
    void selectStep (int index, int step);

    AudioProcessor& product;
    ImagePanel* advancedPanel = nullptr;
    std::array<juce::Component*, editorLayout::rows.size()> parts{};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioEditor)
};

} // namespace qn
