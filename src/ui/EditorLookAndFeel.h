// The editor's look-and-feel: dark rounded popup menus with an image tick and no shadow, and
// drop-down menus drawn from their own image strips.
#pragma once

#include "ui/EditorResources.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace qn
{

// One per editor, owned by the editor base and installed on each menu it makes; never the
// process-wide default. It must outlive every component and popup menu that uses it. Message
// thread only.
class EditorLookAndFeel : public juce::LookAndFeel_V1
{
public:
    // The palette, the popup menus' colours and the tick image of the resources.
    explicit EditorLookAndFeel (const EditorResources& resources);
    ~EditorLookAndFeel() override;

    std::unique_ptr<juce::DropShadower> createDropShadowerForComponent (juce::Component&) override;

    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                            bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                            const juce::String& text, const juce::String& shortcutKeyText,
                            const juce::Drawable* icon, const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;
    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator,
                                    int standardMenuItemHeight, int& idealWidth,
                                    int& idealHeight) override;
    int getMenuWindowFlags() override;

    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX,
                       int buttonY, int buttonW, int buttonH, juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;

    const Palette& getPalette() const noexcept { return palette; }

private:
    const Palette palette;
    const LookColours colours;
    juce::Image tickImage;
    juce::DrawableImage tickDrawable;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorLookAndFeel)
};

} // namespace qn
