// A drop-down menu bound to one parameter: picking item k sets step k - 1, or posts an int event.
#pragma once

#include "ui/AudioControl.h"
#include "ui/FilmStrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace qn
{

// Drawn by the look-and-feel as one frame of its four-frame strip (normal, mouse over, disabled,
// disabled with the mouse over). Message thread only.
class Menu : public AudioControl, public juce::ComboBox, public juce::ComboBox::Listener
{
public:
    Menu (ControlHost& editor, int parameterIndex);
    ~Menu() override;

    // The item of step s gets the id s + 1: ids follow the order of adding.
    void addItem (const juce::String& text);

    // evNone (the default) sets the parameter's step; any other id is posted with the item id.
    void setEventId (int id) noexcept { eventId = id; }
    int getEventId() const noexcept { return eventId; }

    const juce::Image& getStrip() const noexcept { return strip; }
    int getFrameOffset() const noexcept { return frameOffset; }

    void stepChanged (int step) override;
    bool isMenu() const override;

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void enablementChanged() override;
    void paint (juce::Graphics& g) override;

    void comboBoxChanged (juce::ComboBox* box) override;

private:
    // Chooses the frame and the text colour for the hover and enablement state.
    void updateFrame();

    int eventId;
    juce::Image strip;
    int frameCount = FilmStrip::menuFrames;
    int frameOffset = 0;
    bool hovered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Menu)
};

} // namespace qn
