// The capture's min/max fold against JUCE's findMinAndMax, bit for bit, alone and in pairs: runs
// of every length up to 40 at every offset, with NaNs, infinities and zeros of both signs among
// ordinary samples.
#include "engine/MinMaxFold.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace
{

bool sameBits (float a, float b)
{
    return std::memcmp (&a, &b, sizeof (float)) == 0;
}

TEST (MinMaxFold, GivesJuceExtremesBitForBit)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float specials[] = {nan, -nan, inf, -inf, 0.0f, -0.0f, 1.0f, -1.0f};

    juce::Random random (11);
    std::vector<float> samples (64);
    for (int trial = 0; trial < 400; ++trial)
    {
        for (auto& s : samples)
        {
            const int pick = random.nextInt (12);
            s = pick < 8 && trial % 4 != 0 ? specials[pick] : random.nextFloat() - 0.5f;
        }
        for (int offset = 0; offset < 4; ++offset)
            for (int count = 1; count <= 40; ++count)
            {
                const float* x = samples.data() + offset;
                const auto expected = juce::FloatVectorOperations::findMinAndMax (x, count);
                const auto actual = qn::MinMaxFold::of (x, count);
                ASSERT_TRUE (sameBits (actual.start, expected.getStart()))
                    << "trial " << trial << " offset " << offset << " count " << count;
                ASSERT_TRUE (sameBits (actual.end, expected.getEnd()))
                    << "trial " << trial << " offset " << offset << " count " << count;

                // A pair of runs: each as on its own.
                const float* y = samples.data() + 20 + offset;
                const auto expectedY = juce::FloatVectorOperations::findMinAndMax (y, count);
                qn::MinMaxFold::Extremes forX{}, forY{};
                qn::MinMaxFold::ofPair (x, y, count, forX, forY);
                ASSERT_TRUE (sameBits (forX.start, expected.getStart()) &&
                             sameBits (forX.end, expected.getEnd()) &&
                             sameBits (forY.start, expectedY.getStart()) &&
                             sameBits (forY.end, expectedY.getEnd()))
                    << "pair: trial " << trial << " offset " << offset << " count " << count;
            }
    }
}

} // namespace
