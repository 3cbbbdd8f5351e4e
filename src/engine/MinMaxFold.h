// The smallest and largest sample of a run, exactly as JUCE's findMinAndMax gives them.
#pragma once

#include <juce_core/juce_core.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qn
{

// Inlined into the capture's column runs, without the call and the alignment test. NaNs and
// signed zeros come out as JUCE's SSE code gives them, which depends on the order of the
// comparisons: runs of eight or more fold four lanes with SSE's min and max from the first
// four values on, then reduce the lanes and take the tail one by one in JUCE's order; shorter
// runs go sample by sample as juce::Range does.
struct MinMaxFold
{
    // What juce::Range's start and end would hold.
    struct Extremes
    {
        float start;
        float end;
    };

    static Extremes of (const float* x, int count) noexcept
    {
#if defined(__SSE2__)
        if (count >= 8)
        {
            const int blocks = count / 4;
            __m128 low = _mm_loadu_ps (x);
            __m128 high = low;
            for (int b = 1; b < blocks; ++b)
            {
                const __m128 v = _mm_loadu_ps (x + 4 * b);
                low = _mm_min_ps (low, v);
                high = _mm_max_ps (high, v);
            }
            float l[4], h[4];
            _mm_storeu_ps (l, low);
            _mm_storeu_ps (h, high);
            // jmin (l0, l1, l2, l3) and jmax (h0, h1, h2, h3) into a Range, whose constructor
            // takes the larger of its ends as the end; each tail sample as getUnionWith.
            float start = lesser (l[0], lesser (lesser (l[1], l[2]), l[3]));
            float end = greater (start, greater (h[0], greater (greater (h[1], h[2]), h[3])));
            for (int i = 4 * blocks; i < count; ++i)
            {
                start = lesser (x[i], start);
                end = greater (start, greater (x[i], end));
            }
            return {start, end};
        }
        // Range::findMinAndMax, sample by sample.
        Extremes result{x[0], x[0]};
        for (int i = 1; i < count; ++i)
        {
            result.end = greater (result.end, x[i]);
            result.start = lesser (result.start, x[i]);
        }
        return result;
#else
        const auto range = juce::FloatVectorOperations::findMinAndMax (x, count);
        return {range.getStart(), range.getEnd()};
#endif
    }

    // juce::jmin (a, b) and juce::jmax (a, b), which SSE's scalar min and max compute without a
    // branch.
    static float lesser (float a, float b) noexcept
    {
        return b < a ? b : a;
    }
    static float greater (float a, float b) noexcept
    {
        return a < b ? b : a;
    }
};

} // namespace qn
