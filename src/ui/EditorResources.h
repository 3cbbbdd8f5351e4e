// What the product hands down to its editor: the palette and its other colours, the embedded
// skin images and the product's texts. The editor layer never reads them from a global.
#pragma once

#include "ui/SkinInventory.h"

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

// The fixed colours of the dialogs, the popup menus and the update link, beside the palette.
struct LookColours
{
    juce::Colour dialogVeil;          // over the whole editor behind a dialog
    juce::Colour dialogBox;           // the box in the middle
    juce::Colour dialogTitleBar;      // the top of the box
    juce::Colour dialogText;          // the message
    juce::Colour dialogHint;          // the text dialog's hint below its field
    juce::Colour textFieldBackground; // the text dialog's field
    juce::Colour textFieldText;
    juce::Colour popupBackground; // a popup menu's rounded body
    juce::Colour popupEdge;       // the dark line inside its light outline
    juce::Colour popupSeparator;
    juce::Colour updateLink; // "Check for updates"
};

// One embedded PNG: its bytes, owned by the binary and never freed. Decoded through JUCE's image
// cache, so once per image.
struct SkinImage
{
    const void* data = nullptr;
    int size = 0;

    // The decoded picture; an empty image when there is no data or it does not decode.
    juce::Image decode() const
    {
        return data != nullptr && size > 0 ? juce::ImageCache::getFromMemory (data, size)
                                           : juce::Image();
    }
};

// Every image of the editor, by the ids of the inventory (SkinInventory.h), which gives each
// one's frame size and frame count.
struct Skin
{
    std::array<SkinImage, skinImageCount> images;

    const SkinImage& operator[] (SkinImageId id) const noexcept { return images[(size_t) id]; }
    SkinImage& operator[] (SkinImageId id) noexcept { return images[(size_t) id]; }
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
    LookColours colours;
    Skin skin;
    ProductInfo product;
};

} // namespace qn
