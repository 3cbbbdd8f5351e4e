// What the product hands down to its editor: the palette, the embedded skin images and the
// product's texts. The editor layer never reads them from a global.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace qn
{

// The seven colours that controls, dialogs and popup menus are drawn with.
struct Palette
{
    juce::Colour highlight;
    juce::Colour bodyTextDisabled;
    juce::Colour titleTextDisabled;
    juce::Colour bodyText;
    juce::Colour bodyTextHover;
    juce::Colour titleText;
    juce::Colour accent;
};

// One embedded PNG: its bytes (owned by the binary, never freed) and how many frames of equal
// height it stacks from the top. Decoded through JUCE's image cache, so once per image.
struct SkinImage
{
    const void* data = nullptr;
    int size = 0;
    int frames = 1;

    // The decoded picture; an empty image when there is no data or it does not decode.
    juce::Image decode() const
    {
        return data != nullptr && size > 0 ? juce::ImageCache::getFromMemory (data, size)
                                           : juce::Image();
    }
};

// Every image of the editor, with the pixel sizes and frame layouts the controls expect.
struct Skin
{
    SkinImage tick;                             // 10 x 10: ticked popup menu items
    SkinImage menuStrip;                        // 84 x 60: 4 frames of a drop-down menu
    SkinImage knobStrip;                        // 165 x 29865: 181 frames, frame 0 = value 0
    SkinImage placeholder;                      // 1 x 1: a knob's default disabled strip
    SkinImage smallPlaceholder;                 // 1 x 1: the small knob's default strips
    SkinImage okButton;                         // 73 x 40: 2 frames
    SkinImage cancelButton;                     // 73 x 40: 2 frames
    SkinImage yesButton;                        // 73 x 40: 2 frames
    SkinImage noButton;                         // 73 x 40: 2 frames
    SkinImage removeButton;                     // 11 x 22: 2 frames (MIDI-learn display)
    SkinImage background;                       // 600 x 308
    SkinImage advancedPanel;                    // 600 x 308, translucent veil around it
    SkinImage closeButton;                      // 11 x 22: 2 frames
    SkinImage moveLeftButton;                   // 47 x 117: 3 frames
    SkinImage moveRightButton;                  // 47 x 117: 3 frames
    SkinImage advancedButton;                   // 47 x 117: 3 frames
    std::array<SkinImage, 16> waveButtons;      // 47 x 156: 4 frames each
    std::array<SkinImage, 4> loopLengthButtons; // 28 x 72: 4 frames each
    SkinImage makerLogo;                        // 50 x 66: 2 frames
    SkinImage partnerLogo;                      // 105 x 114: 2 frames
    SkinImage splash;                           // 600 x 308
};

// The product's name, version and title, the addresses its links open and the help texts that
// the framework's own components post.
struct ProductInfo
{
    juce::String name;
    juce::String version;
    juce::String title;
    juce::String system; // the platform the plug-in was built for, as the web queries name it

    juce::String makerSiteName;
    juce::String makerSiteAddress;
    juce::String partnerSiteName;
    juce::String partnerSiteAddress;
    juce::String webAppAddress;

    juce::String selectionMoveHelp;
    juce::String selectionResizeHelp;
    juce::String waveEditorLogoHelp;
};

struct EditorResources
{
    Palette palette;
    Skin skin;
    ProductInfo product;
};

} // namespace qn
