// The one inventory of the skin's images: each image's file name and the frame size and frame
// count that the control drawing it expects.
#pragma once

#include "graph/Dimensions.h"

#include <juce_core/juce_core.h>

#include <array>

namespace qn
{

// Every image of the skin; the wave buttons and the loop-length buttons are series of their own.
enum SkinImageId
{
    skinTick,
    skinMenuStrip,
    skinKnobStrip,
    skinPlaceholder,
    skinSmallPlaceholder,
    skinOkButton,
    skinCancelButton,
    skinYesButton,
    skinNoButton,
    skinRemoveButton,
    skinBackground,
    skinAdvancedPanel,
    skinCloseButton,
    skinMoveLeftButton,
    skinMoveRightButton,
    skinAdvancedButton,
    skinFirstWaveButton,
    skinFirstLoopLengthButton = skinFirstWaveButton + waveCount,
    skinMakerLogo = skinFirstLoopLengthButton + loopLengthCount,
    skinPartnerLogo,
    skinSplash,
    skinImageCount
};

constexpr SkinImageId skinWaveButton (int wave) noexcept
{
    return SkinImageId (skinFirstWaveButton + wave);
}

constexpr SkinImageId skinLoopLengthButton (int length) noexcept
{
    return SkinImageId (skinFirstLoopLengthButton + length);
}

// One image: its frames are stacked from the top, all of one size.
struct SkinImageLayout
{
    const char* name = ""; // the file in resources/ without ".png", before a series' number
    int number = -1;       // the place in its series, written with `digits` digits; -1 alone
    int digits = 0;
    int width = 0;
    int frameHeight = 0;
    int frames = 1;

    constexpr int height() const noexcept { return frameHeight * frames; }
};

namespace detail
{
constexpr std::array<SkinImageLayout, skinImageCount> makeSkinInventory()
{
    std::array<SkinImageLayout, skinImageCount> images{};
    const auto alone = [] (const char* name, int width, int frameHeight, int frames)
    { return SkinImageLayout{name, -1, 0, width, frameHeight, frames}; };

    images[skinTick] = alone ("tick", 10, 10, 1);
    images[skinMenuStrip] = alone ("menuStrip", 84, 15, 4);
    images[skinKnobStrip] = alone ("knobStrip", 165, 165, 181);
    images[skinPlaceholder] = alone ("placeholder", 1, 1, 1);
    images[skinSmallPlaceholder] = alone ("smallPlaceholder", 1, 1, 1);
    images[skinOkButton] = alone ("okButton", 73, 20, 2);
    images[skinCancelButton] = alone ("cancelButton", 73, 20, 2);
    images[skinYesButton] = alone ("yesButton", 73, 20, 2);
    images[skinNoButton] = alone ("noButton", 73, 20, 2);
    images[skinRemoveButton] = alone ("removeButton", 11, 11, 2);
    images[skinBackground] = alone ("background", 600, 308, 1);
    images[skinAdvancedPanel] = alone ("advancedPanel", 600, 308, 1);
    images[skinCloseButton] = alone ("closeButton", 11, 11, 2);
    images[skinMoveLeftButton] = alone ("moveLeftButton", 47, 39, 3);
    images[skinMoveRightButton] = alone ("moveRightButton", 47, 39, 3);
    images[skinAdvancedButton] = alone ("advancedButton", 47, 39, 3);
    for (int wave = 0; wave < waveCount; ++wave)
        images[skinWaveButton (wave)] = {"waveButton", wave, 2, 47, 39, 4};
    for (int length = 0; length < loopLengthCount; ++length)
        images[skinLoopLengthButton (length)] = {"loopLengthButton", length, 1, 28, 18, 4};
    images[skinMakerLogo] = alone ("makerLogo", 50, 33, 2);
    images[skinPartnerLogo] = alone ("partnerLogo", 105, 57, 2);
    images[skinSplash] = alone ("splash", 600, 308, 1);
    return images;
}
} // namespace detail

inline constexpr std::array<SkinImageLayout, skinImageCount> skinInventory =
    detail::makeSkinInventory();

static_assert (
    []
    {
        for (const auto& image : skinInventory)
            if (image.width <= 0 || image.frameHeight <= 0 || image.frames <= 0)
                return false;
        return true;
    }(),
    "every image of the skin has its row in the inventory");

constexpr const SkinImageLayout& skinLayout (SkinImageId id) noexcept
{
    return skinInventory[(size_t) id];
}

// "waveButton07" and the like: the file in resources/ without ".png".
inline juce::String skinFileName (SkinImageId id)
{
    const auto& image = skinLayout (id);
    const juce::String name (image.name);
    return image.number < 0 ? name
                            : name + juce::String (image.number).paddedLeft ('0', image.digits);
}

} // namespace qn
