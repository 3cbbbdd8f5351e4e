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
    static juce::Range<float> of (const float* x, int count) noexcept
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
            juce::Range<float> result (juce::jmin (l[0], l[1], l[2], l[3]),
                                       juce::jmax (h[0], h[1], h[2], h[3]));
            for (int i = 4 * blocks; i < count; ++i)
                result = result.getUnionWith (x[i]);
            return result;
        }
        return juce::Range<float>::findMinAndMax (x, count);
#else
        return juce::FloatVectorOperations::findMinAndMax (x, count);
#endif
    }
};

} // namespace qn
