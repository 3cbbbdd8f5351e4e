#include "dsp/WaveArithmetic.h"

#include <algorithm>

namespace qn
{

namespace
{

constexpr int32_t cycle = WaveArithmetic::curveSize;

// Writes the samples of a linear segment from sample i on; returns the next sample index.
int sampleLinearSegment (int i, int32_t x0, int32_t x3, float y0, float y3, float* curve)
{
    const float d = (float) (x3 - x0) / 6.0f;
    const float e = (y3 - y0) / 6.0f;
    const float startX = (float) x0;

    if (i == 0 && startX + d <= 0.0f)
        return i;

    curve[i++] = y0;

    // tau in single precision, the level from it in double, rounded once.
    const double level = y0;
    const double slope = e;
    for (; i < cycle; ++i)
    {
        const float tau = ((float) i - startX) / d;
        if (!(tau < 1.0f))
            break;
        curve[i] = (float) (level + (double) tau * slope);
    }
    return i;
}

// Writes the samples of a cubic segment from sample i on; returns the next sample index.
int sampleCubicSegment (int i, const int32_t* x, const float* y, float* curve)
{
    const int32_t x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
    const float y0 = y[0], y1 = y[1], y2 = y[2], y3 = y[3];

    const int32_t widest = std::max (x1 - x0, std::max (x2 - x1, x3 - x2));
    const float step = 1.0f / (float) widest;

    const double a3 = (float) (x3 - x0 + 3 * (x1 - x2)) / 6.0f;
    const double a2 = (float) (3 * (x0 - 2 * x1 + x2)) / 6.0f;
    const double a1 = (float) (3 * (x2 - x0)) / 6.0f;
    const double a0 = (float) (x0 + 4 * x1 + x2) / 6.0f;

    const double d3 = (3.0f * y1 - y0 - 3.0f * y2 + y3) / 6.0f;
    const double d2 = (3.0f * y0 - 6.0f * y1 + 3.0f * y2) / 6.0f;
    const double d1 = (3.0f * y2 - 3.0f * y0) / 6.0f;
    const double d0 = (y0 + 4.0f * y1 + y2) / 6.0f;

    // The coefficients and the accumulator u are single precision; the position and the level
    // are evaluated in double from them, and the level is rounded once where it is stored.
    // In single precision a position just below a sample boundary near the end of a cycle
    // rounds up onto it and the sample takes the level of the wrong u. At most one sample is
    // written per value of u.
    for (float u = 0.0f; u <= 1.0f; u += step)
    {
        const double t = u;
        const double position = ((a3 * t + a2) * t + a1) * t + a0;
        if ((int32_t) position >= i)
        {
            curve[i] = (float) (((d3 * t + d2) * t + d1) * t + d0);
            if (++i == cycle)
                break;
        }
    }
    return i;
}

constexpr double segmentSteps[WaveArithmetic::cubicFactor] = {
    0 * 0.03125,  1 * 0.03125,  2 * 0.03125,  3 * 0.03125,  4 * 0.03125,  5 * 0.03125,
    6 * 0.03125,  7 * 0.03125,  8 * 0.03125,  9 * 0.03125,  10 * 0.03125, 11 * 0.03125,
    12 * 0.03125, 13 * 0.03125, 14 * 0.03125, 15 * 0.03125, 16 * 0.03125, 17 * 0.03125,
    18 * 0.03125, 19 * 0.03125, 20 * 0.03125, 21 * 0.03125, 22 * 0.03125, 23 * 0.03125,
    24 * 0.03125, 25 * 0.03125, 26 * 0.03125, 27 * 0.03125, 28 * 0.03125, 29 * 0.03125,
    30 * 0.03125, 31 * 0.03125};

#if defined(__GNUC__) || defined(__clang__)
#define TW_ALWAYS_INLINE inline __attribute__ ((always_inline))
#else
#define TW_ALWAYS_INLINE inline
#endif

TW_ALWAYS_INLINE void evaluateCubicSegment (float* destination, double a, double b, double c,
                                            double d)
{
    for (int k = 0; k < WaveArithmetic::cubicFactor; ++k)
    {
        const double e = segmentSteps[k];
        destination[k] = (float) (d + e * (c + e * (b + a * e)));
    }
}

TW_ALWAYS_INLINE void renderCubicLevels (const float* mipChain, float* cubicTable)
{
    using WA = WaveArithmetic;
    for (int level = 0; level < WA::levelCount; ++level)
    {
        const int size = WA::levelSize (level);
        const int wrap = size - 1;
        const float* s = mipChain + WA::levelOffset (level);
        float* out = cubicTable + WA::cubicFactor * WA::levelOffset (level);

        for (int j = 0; j < size; ++j)
        {
            const double p0 = s[(j - 1) & wrap];
            const double p1 = s[j];
            const double p2 = s[(j + 1) & wrap];
            const double p3 = s[(j + 2) & wrap];

            const double a = (p3 + 3.0 * (p1 - p2) - p0) * 0.5;
            const double b = p0 + 2.0 * p2 - (p3 + 5.0 * p1) * 0.5;
            const double c = (p2 - p0) * 0.5;
            evaluateCubicSegment (out + WA::cubicFactor * j, a, b, c, p1);
        }
    }
}

// The cubic table is plain IEEE double arithmetic without contraction, so the wider vector
// unit gives the same values as the baseline one. The choice is made per call rather than by
// an ifunc, whose resolver runs before the sanitizers' runtimes are up.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TW_HAS_AVX2_PATH 1
__attribute__ ((target ("avx2"))) void renderCubicTableAvx2 (const float* mipChain,
                                                             float* cubicTable)
{
    renderCubicLevels (mipChain, cubicTable);
}
#else
#define TW_HAS_AVX2_PATH 0
#endif

} // namespace

int WaveArithmetic::insertControlPoint (int32_t* pointX, float* pointY, int count, int32_t position,
                                        float level, int copies) noexcept
{
    int at = (int) (std::upper_bound (pointX, pointX + count, position) - pointX);
    std::copy_backward (pointX + at, pointX + count, pointX + count + copies);
    std::copy_backward (pointY + at, pointY + count, pointY + count + copies);
    std::fill (pointX + at, pointX + at + copies, position);
    std::fill (pointY + at, pointY + at + copies, level);
    return count + copies;
}

int WaveArithmetic::shapeControlPoints (int32_t* pointX, float* pointY, int count,
                                        bool cyclic) noexcept
{
    if (count == 0)
        return 0;

    const bool onePosition = count == 1 || (count == 2 && pointX[0] == pointX[1]) ||
                             (count == 3 && pointX[0] == pointX[2]);
    if (onePosition)
    {
        const float level = pointY[0];
        for (int k = 0; k < 6; ++k)
        {
            pointX[k] = k < 3 ? 0 : cycle;
            pointY[k] = level;
        }
        return 6;
    }

    if (count == 2)
    {
        const int32_t t = pointX[0], u = pointX[1];
        const float m = pointY[0], o = pointY[1];
        const int32_t positions[8] = {u - 2 * cycle, t - cycle, u - cycle,    t, u,
                                      t + cycle,     u + cycle, t + 2 * cycle};
        for (int k = 0; k < 8; ++k)
        {
            pointX[k] = positions[k];
            pointY[k] = (k % 2 == 0) ? o : m;
        }
        return 8;
    }

    if (!cyclic)
        return count;

    std::copy_backward (pointX, pointX + count, pointX + count + 3);
    std::copy_backward (pointY, pointY + count, pointY + count + 3);
    for (int k = 0; k < 3; ++k)
    {
        pointX[k] = pointX[count + k] - cycle;
        pointY[k] = pointY[count + k];
        pointX[count + 3 + k] = pointX[3 + k] + cycle;
        pointY[count + 3 + k] = pointY[3 + k];
    }
    return count + 6;
}

void WaveArithmetic::sampleSpline (const int32_t* pointX, const float* pointY, int count,
                                   float* curve) noexcept
{
    int i = 0;
    for (int k = 0; k + 3 < count && i < cycle; ++k)
    {
        const int32_t* x = pointX + k;
        const float* y = pointY + k;

        if (x[3] == x[0])
            continue;

        if (x[0] == x[1] && x[1] == x[2] && y[0] == y[1] && y[1] == y[2])
            i = sampleLinearSegment (i, x[0], x[3], y[0], y[3], curve);
        else
            i = sampleCubicSegment (i, x, y, curve);
    }
}

void WaveArithmetic::renderMipChain (const float* curve, float* mipChain) noexcept
{
    for (int k = 0; k < levelSize (0); ++k)
    {
        const float* c = curve + 4 * k;
        mipChain[k] = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    }

    for (int level = 1; level < levelCount; ++level)
    {
        const float* from = mipChain + levelOffset (level - 1);
        float* to = mipChain + levelOffset (level);
        for (int k = 0; k < levelSize (level); ++k)
            to[k] = (from[2 * k] + from[2 * k + 1]) * 0.5f;
    }
}

void WaveArithmetic::renderCubicTable (const float* mipChain, float* cubicTable) noexcept
{
#if TW_HAS_AVX2_PATH
    if (__builtin_cpu_supports ("avx2"))
    {
        renderCubicTableAvx2 (mipChain, cubicTable);
        return;
    }
#endif
    renderCubicLevels (mipChain, cubicTable);
}

void WaveArithmetic::evaluateSegment (float* destination, double a, double b, double c,
                                      double d) noexcept
{
    evaluateCubicSegment (destination, a, b, c, d);
}

} // namespace qn
