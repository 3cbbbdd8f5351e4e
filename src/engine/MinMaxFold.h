// The smallest and largest sample of a run, exactly as JUCE's findMinAndMax gives them.
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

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
            return finish (low, high, x, 4 * blocks, count);
        }
        return sampleBySample (x, count);
#else
        const auto range = juce::FloatVectorOperations::findMinAndMax (x, count);
        return {range.getStart(), range.getEnd()};
#endif
    }

    // Two runs of the same length at once, each exactly as of() gives it.
    static void ofPair (const float* x, const float* y, int count, Extremes& forX,
                        Extremes& forY) noexcept
    {
#if defined(__SSE2__)
        if (count >= 8)
        {
            const int blocks = count / 4;
            __m128 lowX = _mm_loadu_ps (x), lowY = _mm_loadu_ps (y);
            __m128 highX = lowX, highY = lowY;
            for (int b = 1; b < blocks; ++b)
            {
                const __m128 u = _mm_loadu_ps (x + 4 * b);
                const __m128 v = _mm_loadu_ps (y + 4 * b);
                lowX = _mm_min_ps (lowX, u);
                highX = _mm_max_ps (highX, u);
                lowY = _mm_min_ps (lowY, v);
                highY = _mm_max_ps (highY, v);
            }
            forX = finish (lowX, highX, x, 4 * blocks, count);
            forY = finish (lowY, highY, y, 4 * blocks, count);
            return;
        }
#endif
        forX = of (x, count);
        forY = of (y, count);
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

private:
#if defined(__SSE2__)
    // jmin of the four lanes of low and jmax of those of high into a Range, whose constructor
    // takes the larger of its ends as the end; then each tail sample as getUnionWith.
    static Extremes finish (__m128 low, __m128 high, const float* x, int from, int count) noexcept
    {
        float l[4], h[4];
        _mm_storeu_ps (l, low);
        _mm_storeu_ps (h, high);
        float start = lesser (l[0], lesser (lesser (l[1], l[2]), l[3]));
        float end = greater (start, greater (h[0], greater (greater (h[1], h[2]), h[3])));
        for (int i = from; i < count; ++i)
        {
            start = lesser (x[i], start);
            end = greater (start, greater (x[i], end));
        }
        return {start, end};
    }
#endif

    // Range::findMinAndMax.
    static Extremes sampleBySample (const float* x, int count) noexcept
    {
        Extremes result{x[0], x[0]};
        for (int i = 1; i < count; ++i)
        {
            result.end = greater (result.end, x[i]);
            result.start = lesser (result.start, x[i]);
        }
        return result;
    }
};

} // namespace qn
