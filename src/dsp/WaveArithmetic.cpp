#include "dsp/WaveArithmetic.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// One cubic segment: its step in u, and its position and level as polynomials in u.
struct CubicSegment
{
    float step;
    double a3, a2, a1, a0;
    double d3, d2, d1, d0;
};

CubicSegment cubicSegment (const int32_t* x, const float* y)
{
    const int32_t x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
    const float y0 = y[0], y1 = y[1], y2 = y[2], y3 = y[3];

    const int32_t widest = std::max (x1 - x0, std::max (x2 - x1, x3 - x2));
    CubicSegment c;
    c.step = 1.0f / (float) widest;

    c.a3 = (float) (x3 - x0 + 3 * (x1 - x2)) / 6.0f;
    c.a2 = (float) (3 * (x0 - 2 * x1 + x2)) / 6.0f;
    c.a1 = (float) (3 * (x2 - x0)) / 6.0f;
    c.a0 = (float) (x0 + 4 * x1 + x2) / 6.0f;

    c.d3 = (3.0f * y1 - y0 - 3.0f * y2 + y3) / 6.0f;
    c.d2 = (3.0f * y0 - 6.0f * y1 + 3.0f * y2) / 6.0f;
    c.d1 = (3.0f * y2 - 3.0f * y0) / 6.0f;
    c.d0 = (y0 + 4.0f * y1 + y2) / 6.0f;
    return c;
}

// One value of u: writes sample i when the position has reached it; true once the curve is
// full. The coefficients and the accumulator u are single precision; the position and the
// level are evaluated in double from them, and the level is rounded once where it is stored.
// In single precision a position just below a sample boundary near the end of a cycle rounds
// up onto it and the sample takes the level of the wrong u. At most one sample is written per
// value of u.
inline bool sampleAt (const CubicSegment& c, double t, int& i, float* curve)
{
    const double position = ((c.a3 * t + c.a2) * t + c.a1) * t + c.a0;
    if ((int32_t) position < i)
        return false;
    curve[i] = (float) (((c.d3 * t + c.d2) * t + c.d1) * t + c.d0);
    return ++i == cycle;
}

// Writes the samples of a cubic segment from sample i on, u by u; returns the next sample
// index.
int sampleCubicSegment (int i, const CubicSegment& c, float* curve)
{
    for (float u = 0.0f; u <= 1.0f; u += c.step)
        if (sampleAt (c, u, i, curve))
            break;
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

// The cubic table and the spline are plain IEEE double arithmetic without contraction, so the
// wider vector unit gives the same values as the baseline one. The choice is made per call
// rather than by an ifunc, whose resolver runs before the sanitizers' runtimes are up.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TW_HAS_AVX2_PATH 1
__attribute__ ((target ("avx2"))) void renderCubicTableAvx2 (const float* mipChain,
                                                             float* cubicTable)
{
    renderCubicLevels (mipChain, cubicTable);
}

// The values that u += step takes in single precision come in runs: while u stays within one
// binade, every addition rounds the step to the same multiple of the binade's ulp (after at
// most one addition that rounds a tie the other way), so the run's values are first + j delta
// for j below count, exact in double, and next is the value after them.
struct Run
{
    double first = 0.0;
    double delta = 0.0;
    int64_t count = 0;
    float next = 0.0f;
};

// The run that starts at u; false when u is 0 or 1, or the addition from u leaves its binade or
// is the one that rounds a tie the other way: u then takes a single addition.
bool runFrom (float u, float step, Run& run)
{
    if (!(u > 0.0f && u < 1.0f))
        return false;
    int exponent = 0;
    std::frexp (u, &exponent);
    const double ulp = std::ldexp (1.0, exponent - 24);
    const double units = (double) step / ulp;
    const double whole = std::floor (units);
    const double rest = units - whole;
    const auto m = (int64_t) ((double) u / ulp);
    const auto q = (int64_t) whole;

    // A tie rounds to the even multiple: from an odd one by q + 1 or q, then always by the even
    // one of q and q + 1.
    const int64_t increment = rest < 0.5 ? q : rest > 0.5 ? q + 1 : q + (q & 1);
    if (rest == 0.5 && (m & 1) != 0)
        return false;
    // Below limit an addition stays in the binade: m + q + rest < 2^24.
    const int64_t limit = (int64_t{1} << 24) - q - 1;
    if (m >= limit || increment == 0)
        return false;

    run.count = (limit - m + increment - 1) / increment;
    run.first = (double) m * ulp;
    run.delta = (double) increment * ulp;
    run.next = (float) ((double) (m + run.count * increment) * ulp);
    return true;
}

// The values of one run, four at a time: their positions, and where one of them reaches the
// next sample, their levels, which go out as they are when all four reach the next four
// samples and one by one otherwise. The same double arithmetic as sampleAt, lane by lane.
__attribute__ ((target ("avx2"))) int sampleRunAvx2 (int i, const CubicSegment& c, const Run& run,
                                                     float* curve)
{
    const __m256d a3 = _mm256_set1_pd (c.a3), a2 = _mm256_set1_pd (c.a2);
    const __m256d a1 = _mm256_set1_pd (c.a1), a0 = _mm256_set1_pd (c.a0);
    const __m256d d3 = _mm256_set1_pd (c.d3), d2 = _mm256_set1_pd (c.d2);
    const __m256d d1 = _mm256_set1_pd (c.d1), d0 = _mm256_set1_pd (c.d0);
    const __m256d first = _mm256_set1_pd (run.first), delta = _mm256_set1_pd (run.delta);
    const __m256d lanes = _mm256_set_pd (3.0, 2.0, 1.0, 0.0);
    const __m128i nextFour = _mm_set_epi32 (3, 2, 1, 0);

    int64_t j = 0;
    for (; j + 4 <= run.count; j += 4)
    {
        const __m256d t = _mm256_add_pd (
            first, _mm256_mul_pd (_mm256_add_pd (_mm256_set1_pd ((double) j), lanes), delta));
        const __m256d position = _mm256_add_pd (
            _mm256_mul_pd (
                _mm256_add_pd (_mm256_mul_pd (_mm256_add_pd (_mm256_mul_pd (a3, t), a2), t), a1),
                t),
            a0);
        const __m128i reached = _mm256_cvttpd_epi32 (position);
        const __m128i at = _mm_set1_epi32 (i);
        if (_mm_movemask_ps (_mm_castsi128_ps (_mm_cmpgt_epi32 (at, reached))) == 0xf)
            continue;

        const __m128 level = _mm256_cvtpd_ps (_mm256_add_pd (
            _mm256_mul_pd (
                _mm256_add_pd (_mm256_mul_pd (_mm256_add_pd (_mm256_mul_pd (d3, t), d2), t), d1),
                t),
            d0));
        const __m128i atEach = _mm_add_epi32 (at, nextFour);
        if (_mm_movemask_ps (_mm_castsi128_ps (_mm_cmpgt_epi32 (atEach, reached))) == 0 &&
            i + 4 <= cycle)
        {
            _mm_storeu_ps (curve + i, level);
            i += 4;
            if (i == cycle)
                return i;
            continue;
        }

        alignas (16) float levels[4];
        alignas (16) int32_t positions[4];
        _mm_store_ps (levels, level);
        _mm_store_si128 (reinterpret_cast<__m128i*> (positions), reached);
        for (int lane = 0; lane < 4; ++lane)
            if (positions[lane] >= i)
            {
                curve[i] = levels[lane];
                if (++i == cycle)
                    return i;
            }
    }
    for (; j < run.count; ++j)
        if (sampleAt (c, run.first + (double) j * run.delta, i, curve))
            return i;
    return i;
}

// sampleCubicSegment with the runs of u four values at a time.
__attribute__ ((target ("avx2"))) int sampleCubicSegmentAvx2 (int i, const CubicSegment& c,
                                                              float* curve)
{
    Run run;
    for (float u = 0.0f; u <= 1.0f;)
    {
        if (runFrom (u, c.step, run))
        {
            i = sampleRunAvx2 (i, c, run, curve);
            if (i == cycle)
                return i;
            u = run.next;
            continue;
        }
        if (sampleAt (c, u, i, curve))
            return i;
        u += c.step;
    }
    return i;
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
                                   float* curve, SplineLoop loop) noexcept
{
#if TW_HAS_AVX2_PATH
    const bool runs = loop == SplineLoop::fastest && __builtin_cpu_supports ("avx2");
#else
    const bool runs = false;
    (void) loop;
#endif
    int i = 0;
    for (int k = 0; k + 3 < count && i < cycle; ++k)
    {
        const int32_t* x = pointX + k;
        const float* y = pointY + k;

        if (x[3] == x[0])
            continue;

        if (x[0] == x[1] && x[1] == x[2] && y[0] == y[1] && y[1] == y[2])
            i = sampleLinearSegment (i, x[0], x[3], y[0], y[3], curve);
        else if (runs)
            i = sampleCubicSegmentAvx2 (i, cubicSegment (x, y), curve);
        else
            i = sampleCubicSegment (i, cubicSegment (x, y), curve);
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
