/*
 * Looks up a size kind's height in a table; kinds outside it take the nearest end, so 7 gives
 * 12.8.
 */
#include "ui/Font.h"

#include <array>

namespace qn
{

Font::Font (int sizeKind, int styleFlags)
    : font ("Verdana", 10.0f, styleFlags)
{
    font.setHeight (heightOf (sizeKind));
}

float Font::heightOf (int sizeKind) noexcept
{
    static constexpr std::array<float, 6> heights{10.0f, 11.4f, 13.8f, 13.8f, 14.8f, 12.8f};
    return heights[(size_t) juce::jlimit (0, (int) heights.size() - 1, sizeKind)];
}

} // namespace qn
