#include "dsp/TableSpanReader.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TW_HAS_AVX2_SPAN_READ 1
#else
#define TW_HAS_AVX2_SPAN_READ 0
#endif

namespace qn
{

namespace
{

constexpr double roundingMagic = 6755399441055744.0; // 1.5 x 2^52

// Nearest integer, ties to even, for |x| below 2^31: adding and taking away 1.5 x 2^52 leaves
// the rounded value, which the conversion then takes exactly.
inline int roundToEven (double x)
{
    return (int) ((x + roundingMagic) - roundingMagic);
}

void readRoundedScalar (const float* table, int size, double start, double increment, int from,
                        int count, float* out)
{
    const double n = size;
    const int mask = size - 1;
    for (int i = from; i < count; ++i)
        out[i] = table[roundToEven ((start + i * increment) * n) & mask];
}

#if TW_HAS_AVX2_SPAN_READ
// Eight samples at a time. The size is a power of two, so scaling by it is exact and commutes
// with every rounding: (start + i x increment) x size is start x size + i x (increment x size)
// to the last bit, which leaves one multiplication and one addition per sample before the
// rounding (IEEE double lanes, no contraction). Then one gather, which now measures faster than
// eight plain loads through the stack.
__attribute__ ((target ("avx2"))) void readRoundedAvx2 (const float* table, int size, double start,
                                                        double increment, int count, float* out)
{
    const __m256d scaledIncrement = _mm256_set1_pd (increment * size);
    const __m256d first = _mm256_set1_pd (start * size);
    const __m256d magic = _mm256_set1_pd (roundingMagic);
    const __m256d eight = _mm256_set1_pd (8.0);
    const __m256i mask = _mm256_set1_epi32 (size - 1);
    __m256d low = _mm256_set_pd (3.0, 2.0, 1.0, 0.0);
    __m256d high = _mm256_set_pd (7.0, 6.0, 5.0, 4.0);

    int i = 0;
    for (; i + 8 <= count; i += 8)
    {
        const __m256d pLow = _mm256_add_pd (first, _mm256_mul_pd (low, scaledIncrement));
        const __m256d pHigh = _mm256_add_pd (first, _mm256_mul_pd (high, scaledIncrement));
        const __m256d rLow = _mm256_sub_pd (_mm256_add_pd (pLow, magic), magic);
        const __m256d rHigh = _mm256_sub_pd (_mm256_add_pd (pHigh, magic), magic);
        const __m256i index = _mm256_and_si256 (
            _mm256_set_m128i (_mm256_cvttpd_epi32 (rHigh), _mm256_cvttpd_epi32 (rLow)), mask);
        _mm256_storeu_ps (out + i, _mm256_i32gather_ps (table, index, 4));
        low = _mm256_add_pd (low, eight);
        high = _mm256_add_pd (high, eight);
    }
    readRoundedScalar (table, size, start, increment, i, count, out);
}
#endif

} // namespace

void TableSpanReader::readRounded (const float* table, int size, double start, double increment,
                                   int count, float* out)
{
#if TW_HAS_AVX2_SPAN_READ
    if (__builtin_cpu_supports ("avx2"))
    {
        readRoundedAvx2 (table, size, start, increment, count, out);
        return;
    }
#endif
    readRoundedScalar (table, size, start, increment, 0, count, out);
}

int TableSpanReader::firstReaching (double start, double increment, int count, double threshold)
{
    const auto reached = [&] (int i) { return start + (i + 1) * increment >= threshold; };
    if (!(increment >= 0.0))
    {
        for (int i = 0; i < count; ++i)
            if (reached (i))
                return i;
        return count;
    }
    // (i + 1) x increment and the sum with start are rounded monotonically, so the phases
    // never fall and the first sample that reaches is found by halving.
    int low = 0, high = count;
    while (low < high)
    {
        const int mid = low + (high - low) / 2;
        if (reached (mid))
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

} // namespace qn
