// The drag readout's texts and the colours derived from the curve colour.
#include "ui/waveedit/WaveReadout.h"
#include "ui/waveedit/WaveColours.h"

#include <gtest/gtest.h>

namespace
{

using qn::WaveReadout;

// Compares formatted readout texts and derived trace colours with fixed expectations. A readout's
// settings choose the wording and the range onto which a level of 0 to 1 is mapped, and the point
// is passed in with each call. The colour functions likewise work from their arguments alone.
TEST (WaveReadout, NamesThePointInTheViewsTerms)
{
    const WaveReadout plain;
    EXPECT_EQ (plain.text (4096, 0.125f), "x: 4096, y: 0.13");
    // Level 0.25 in the range -1 to 1 is -1 + 0.25 * 2 = -0.50.
    const WaveReadout ranged{false, false, -1.0f, 1.0f};
    EXPECT_EQ (ranged.text (8191, 0.25f), "x: 8191, y: -0.50");
    const WaveReadout transfer{true, false, 0.0f, 1.0f};
    EXPECT_EQ (transfer.text (2048, 0.5f), "In: 0.25, Out: 0.50");
    const WaveReadout pan{false, true, 0.0f, 1.0f};
    EXPECT_EQ (pan.text (100, 0.5f), "Position: 100\nPan: C");
}

TEST (WaveReadout, PanPositionsRunFromRightToLeft)
{
    struct Case
    {
        float p;
        const char* text;
    };
    // The number is the distance from 0.5 times 200, truncated: 0.499 gives 0.2 and reads "0R",
    // not "C". Above 99 only the letter remains, so 0.005 is "99R" but 0.004, at 99.2, is "R".
    const Case cases[] = {{0.5f, "C"},    {0.0f, "R"},    {0.004f, "R"},  {0.005f, "99R"},
                          {0.25f, "50R"}, {0.499f, "0R"}, {0.75f, "50L"}, {0.995f, "99L"},
                          {0.996f, "L"},  {1.0f, "L"}};
    for (const auto& c : cases)
        EXPECT_EQ (WaveReadout::panText (c.p), c.text) << c.p;
}

TEST (WaveColours, TracesAreLightenedFromTheCurveColour)
{
    using qn::WaveColours;
    // Opacity is scaled by 255: 0.4 gives 102, which is 0x66.
    EXPECT_EQ (WaveColours::alphaOf (0.4f), 0x66);
    EXPECT_EQ (WaveColours::alphaOf (0.44f), 0x70);
    EXPECT_EQ (WaveColours::alphaOf (1.0f), 0xff);
    const juce::Colour curve (0xffdcdcdc);
    EXPECT_EQ (WaveColours::curve (curve, false, false), curve);
    // The first flag darkens the colour but leaves it opaque; the second lowers the alpha.
    EXPECT_EQ (WaveColours::curve (curve, true, false).getARGB(), 0xffadadadu);
    EXPECT_EQ (WaveColours::curve (curve, false, true).getAlpha(), 76); // 0.3 truncated
    EXPECT_EQ (WaveColours::outputTrace (curve, true, true).getAlpha(), 0x66);
    // The interpolation towards 0x70ffffff by 0.9 gives alpha 126; times 0.64, truncated.
    EXPECT_EQ (WaveColours::outputTrace (curve, true, false).getAlpha(), 80);
    EXPECT_GT (WaveColours::outputTrace (curve, true, true).getBrightness(), 0.5f);
}

} // namespace
