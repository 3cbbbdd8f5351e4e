// The oscillator's span reads against the formula evaluated sample by sample: every value, for
// table sizes, start phases, increments and span lengths of every remainder.
#include "dsp/TableSpanReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{

struct Span
{
    int size;
    double start;
    double increment;
};

const Span spans[] = {
    {262144, 0.0, 2.0 / 44100.0},      // level 0, a 1/4 note at 120 bpm
    {262144, 0.731, 2.0 / 48000.0},    //
    {65536, -1.0e-12, 33.3 / 96000.0}, // a hair below the cycle's start
    {128, 0.999999, 1.0 / 3.0},        // a coarse level passed many times
    {262144, 0.25, 0.0},               // a held curve
    {262144, 0.5, 0.5 / 262144.0},     // ties between table values
    {4096, 0.123456789, 1.0 / 4096.0 + 1.0e-17},
};

TEST (TableSpanReader, ReadsExactlyTheValuesOfThePhaseFormula)
{
    for (const auto& span : spans)
    {
        std::vector<float> table ((size_t) span.size);
        for (int i = 0; i < span.size; ++i)
            table[(size_t) i] = (float) i + 0.5f;

        for (int count = 0; count <= 512; count += (count < 24 ? 1 : 61))
        {
            std::vector<float> out ((size_t) count + 1, -1.0f);
            qn::TableSpanReader::readRounded (table.data(), span.size, span.start, span.increment,
                                              count, out.data());
            for (int n = 0; n < count; ++n)
            {
                const double position = (span.start + n * span.increment) * span.size;
                const int index = (int) std::nearbyint (position) & (span.size - 1);
                ASSERT_EQ (out[(size_t) n], table[(size_t) index])
                    << "size " << span.size << " start " << span.start << " sample " << n;
            }
            EXPECT_EQ (out[(size_t) count], -1.0f) << "wrote past the span";
        }
    }
}

TEST (TableSpanReader, AgreesWithThePhaseFormulaOverRandomSpans)
{
    // Starts anywhere in the cycle (a hair below it too), increments of every scale the rates
    // give, both signs, and starts and increments on the table's half steps, where the rounding
    // ties.
    constexpr int size = 262144;
    std::vector<float> table ((size_t) size);
    for (int i = 0; i < size; ++i)
        table[(size_t) i] = (float) i;
    std::mt19937 random (11);
    const auto unit = [&random] { return random() / 4294967296.0; };
    std::vector<float> out (512);
    for (int trial = 0; trial < 4000; ++trial)
    {
        double start = unit() - 1.5e-8 * (trial % 5 == 0);
        double increment = std::pow (10.0, -9.0 * unit()) * (trial % 7 == 0 ? -1.0 : 1.0);
        if (trial % 3 == 0)
        {
            start = (std::floor (start * size) + 0.5) / size;
            increment = std::floor (increment * size * 8.0) / (size * 8.0);
        }
        const int count = 1 + (int) (unit() * 512.0);
        qn::TableSpanReader::readRounded (table.data(), size, start, increment, count, out.data());
        for (int n = 0; n < count; ++n)
        {
            const int index = (int) std::nearbyint ((start + n * increment) * size) & (size - 1);
            ASSERT_EQ (out[(size_t) n], table[(size_t) index])
                << "start " << start << " increment " << increment << " sample " << n;
        }
    }
}

TEST (TableSpanReader, FindsTheFirstSampleWhoseNextPhaseReaches)
{
    const double end = 0.984375 - 1.0e-9;
    struct Case
    {
        double start, increment;
        int count;
    };
    const Case cases[] = {{0.98, 0.0001, 512},    {0.0, 0.1, 512},    {0.984375, 0.0, 40},
                          {0.5, 0.0, 512},        {0.9, 0.0002, 100}, {0.98437399, 1e-9, 512},
                          {0.2, 0.00390625, 512}, {0.7, -0.001, 300}, {0.99, 0.01, 0}};
    for (const auto& c : cases)
    {
        int expected = c.count;
        for (int n = 0; n < c.count; ++n)
            if (c.start + (n + 1) * c.increment >= end)
            {
                expected = n;
                break;
            }
        EXPECT_EQ (qn::TableSpanReader::firstReaching (c.start, c.increment, c.count, end),
                   expected)
            << c.start << " + n x " << c.increment;
    }
}

} // namespace
