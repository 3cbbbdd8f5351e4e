// The ways of giving the oscillator its cubic values that keep every value identical: read from
// the one cubic table that the wave in use keeps (the product's way, scalar and as the
// oscillator's span reader does it), evaluate the Catmull-Rom segment from the mip chain for
// each sample in the table's own double arithmetic rounded once to float, or evaluate it from
// per-segment coefficients kept in double (a quarter of the table's memory). All read a span of
// 512 samples as the oscillator's mode 2 does; each is checked against the table before
// anything is timed.
#include "dsp/TableSpanReader.h"
#include "dsp/WaveCubic.h"
#include "engine/Document.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{

constexpr int spanSamples = 512;
constexpr double sampleRate = 48000.0;

// Nearest integer, ties to even, as the oscillator rounds its table positions.
inline int roundToEven (double x)
{
    constexpr double magic = 6755399441055744.0; // 1.5 x 2^52
    return (int) ((x + magic) - magic);
}

// Factory wave 1 rendered, with the cubic table filled from its mip chain.
struct RenderedWave
{
    RenderedWave()
    {
        const auto document = std::make_unique<qn::Document>();
        auto& record = root->ports->waves[0];
        for (int slot = 0; slot < qn::wavePointSlots; ++slot)
        {
            const int x = 24 + 960 * (slot / 20) + 3 * (slot % 20);
            auto& point = record.points[slot];
            point.x.setStep (point.x.stepFor (document->getParameter (0, x)));
            point.y.setValue (document->getParameter (0, x + 1));
            point.type.setStep (point.type.stepFor (document->getParameter (0, x + 2)));
        }
        renderer.setCubicTable (&root->ports->cubicTable);
        renderer.renderNow();
    }

    std::unique_ptr<qn::AudioNode> root = std::make_unique<qn::AudioNode> (nullptr);
    qn::WaveCubic renderer{root.get(), true, &root->ports->waves[0], nullptr};
};

// The product's read: one table value per sample.
void readTable (const float* cubic, int level, double start, double increment, float* out)
{
    const float* table =
        cubic + qn::WaveArithmetic::cubicFactor * qn::WaveArithmetic::levelOffset (level);
    const int size = qn::WaveArithmetic::cubicFactor * qn::WaveArithmetic::levelSize (level);
    const double n = size;
    for (int i = 0; i < spanSamples; ++i)
        out[i] = table[roundToEven ((start + i * increment) * n) & (size - 1)];
}

// The evaluation: the segment's four mip values and the table's arithmetic for each sample.
void evaluateFromMipChain (const float* mipChain, int level, double start, double increment,
                           float* out)
{
    const float* s = mipChain + qn::WaveArithmetic::levelOffset (level);
    const int values = qn::WaveArithmetic::levelSize (level);
    const int wrap = values - 1;
    const int size = qn::WaveArithmetic::cubicFactor * values;
    const double n = size;
    for (int i = 0; i < spanSamples; ++i)
    {
        const int position = roundToEven ((start + i * increment) * n) & (size - 1);
        const int j = position >> 5;
        const double e = (position & 31) * 0.03125;
        const double p0 = s[(j - 1) & wrap];
        const double p1 = s[j];
        const double p2 = s[(j + 1) & wrap];
        const double p3 = s[(j + 2) & wrap];
        const double a = (p3 + 3.0 * (p1 - p2) - p0) * 0.5;
        const double b = p0 + 2.0 * p2 - (p3 + 5.0 * p1) * 0.5;
        const double c = (p2 - p0) * 0.5;
        out[i] = (float) (p1 + e * (c + e * (b + a * e)));
    }
}

// Per segment of the mip chain, the Catmull-Rom coefficients a, b, c and d in double, as the
// cubic table's build computes them.
struct SegmentCoefficients
{
    double a, b, c, d;
};

void buildCoefficients (const float* mipChain, SegmentCoefficients* out)
{
    for (int level = 0; level < qn::WaveArithmetic::levelCount; ++level)
    {
        const int size = qn::WaveArithmetic::levelSize (level);
        const int wrap = size - 1;
        const float* s = mipChain + qn::WaveArithmetic::levelOffset (level);
        SegmentCoefficients* o = out + qn::WaveArithmetic::levelOffset (level);
        for (int j = 0; j < size; ++j)
        {
            const double p0 = s[(j - 1) & wrap], p1 = s[j], p2 = s[(j + 1) & wrap],
                         p3 = s[(j + 2) & wrap];
            o[j] = {(p3 + 3.0 * (p1 - p2) - p0) * 0.5, p0 + 2.0 * p2 - (p3 + 5.0 * p1) * 0.5,
                    (p2 - p0) * 0.5, p1};
        }
    }
}

void readCoefficients (const SegmentCoefficients* level, int segments, double start,
                       double increment, float* out)
{
    const int size = 32 * segments;
    const double n = size;
    for (int i = 0; i < spanSamples; ++i)
    {
        const int position = roundToEven ((start + i * increment) * n) & (size - 1);
        const auto& k = level[position >> 5];
        const double e = (position & 31) * 0.03125;
        out[i] = (float) (k.d + e * (k.c + e * (k.b + k.a * e)));
    }
}

// Cycles per second of the curve for each case: a 1/4 note at 120 bpm (level 0), and a 1/8
// note at 999 bpm (level 2).
double rateFor (int level)
{
    return level == 0 ? 2.0 : 999.0 / 30.0;
}

void checkSameValues (const RenderedWave& wave, int level)
{
    const double increment = rateFor (level) / sampleRate;
    float fromTable[spanSamples], evaluated[spanSamples];
    for (double start = 0.0; start < 1.0; start += 0.0137)
    {
        readTable (wave.root->ports->cubicTable.data, level, start, increment, fromTable);
        evaluateFromMipChain (wave.root->ports->waves[0].mipChain.data, level, start, increment,
                              evaluated);
        for (int i = 0; i < spanSamples; ++i)
            if (fromTable[i] != evaluated[i])
            {
                std::fprintf (stderr, "evaluated value differs at level %d, start %g, sample %d\n",
                              level, start, i);
                std::abort();
            }
    }
}

enum class Reader
{
    scalarTable,
    spanReader,
    evaluation,
    coefficients
};

template <Reader reader>
void readSpan (benchmark::State& state)
{
    static const RenderedWave wave;
    const int level = (int) state.range (0);
    checkSameValues (wave, level);

    const double increment = rateFor (level) / sampleRate;
    float out[spanSamples];
    static SegmentCoefficients coefficients[qn::WaveArithmetic::mipChainSize];
    buildCoefficients (wave.root->ports->waves[0].mipChain.data, coefficients);
    {
        float fromTable[spanSamples];
        readCoefficients (coefficients + qn::WaveArithmetic::levelOffset (level),
                          qn::WaveArithmetic::levelSize (level), 0.3, increment, out);
        readTable (wave.root->ports->cubicTable.data, level, 0.3, increment, fromTable);
        if (std::memcmp (out, fromTable, sizeof (out)) != 0)
            std::abort();
    }
    double start = 0.0;
    for (auto _ : state)
    {
        const float* cubic = wave.root->ports->cubicTable.data;
        if (reader == Reader::evaluation)
            evaluateFromMipChain (wave.root->ports->waves[0].mipChain.data, level, start, increment,
                                  out);
        else if (reader == Reader::coefficients)
            readCoefficients (coefficients + qn::WaveArithmetic::levelOffset (level),
                              qn::WaveArithmetic::levelSize (level), start, increment, out);
        else if (reader == Reader::scalarTable)
            readTable (cubic, level, start, increment, out);
        else
            qn::TableSpanReader::readRounded (
                cubic + qn::WaveArithmetic::cubicFactor * qn::WaveArithmetic::levelOffset (level),
                qn::WaveArithmetic::cubicFactor * qn::WaveArithmetic::levelSize (level), start,
                increment, spanSamples, out);
        benchmark::DoNotOptimize (out);
        start += spanSamples * increment;
        start -= (int) start;
    }
    state.SetItemsProcessed (state.iterations() * spanSamples);
}

void readFromCubicTable (benchmark::State& state)
{
    readSpan<Reader::scalarTable> (state);
}
BENCHMARK (readFromCubicTable)->Arg (0)->Arg (2);

// The oscillator's own span read of the table.
void readWithSpanReader (benchmark::State& state)
{
    readSpan<Reader::spanReader> (state);
}
BENCHMARK (readWithSpanReader)->Arg (0)->Arg (2);

void evaluateFromMips (benchmark::State& state)
{
    readSpan<Reader::evaluation> (state);
}
BENCHMARK (evaluateFromMips)->Arg (0)->Arg (2);

void readSegmentCoefficients (benchmark::State& state)
{
    readSpan<Reader::coefficients> (state);
}
BENCHMARK (readSegmentCoefficients)->Arg (0)->Arg (2);

} // namespace

BENCHMARK_MAIN();
