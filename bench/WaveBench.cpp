// The wave renderers' two stages: one factory wave, all 16 re-rendered as after a program load
// (as a share of a 512-sample block at 44.1 kHz), with all of them in use and with one, and
// what a wave not in use costs when it becomes used.
#include "BenchClocks.h"
#include "BinaryData.h"
#include "dsp/WaveCubic.h"
#include "engine/Document.h"
#include "product/ParameterIndices.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

using benchclocks::threadSeconds;

using qn::Document;
using qn::waveCount;
using qn::WaveCubic;
using qn::wavePointSlots;

constexpr double blockSeconds = 512.0 / 44100.0;

// The processing tree with the 16 factory waves in its wave records and a cubic renderer for
// each; wave 1 is the wave in use and keeps the cubic table, as in the product.
struct FactoryWaves
{
    FactoryWaves()
    {
        const auto document = std::make_unique<Document>();
        document->loadDefaultBank (BinaryData::defaultBank_fxb, BinaryData::defaultBank_fxbSize);
        for (int wave = 0; wave < waveCount; ++wave)
        {
            auto& record = root->ports->waves[wave];
            for (int slot = 0; slot < wavePointSlots; ++slot)
            {
                const int x = qn::wavePointIndex (wave, slot);
                auto& point = record.points[slot];
                point.x.setStep (point.x.stepFor (document->getParameter (0, x)));
                point.y.setValue (document->getParameter (0, x + 1));
                point.type.setStep (point.type.stepFor (document->getParameter (0, x + 2)));
            }
            renderers.push_back (std::make_unique<WaveCubic> (root.get(), true, &record, nullptr));
            renderers.back()->renderNow();
        }
        renderers[0]->setCubicTable (&root->ports->cubicTable);
    }

    std::unique_ptr<qn::AudioNode> root = std::make_unique<qn::AudioNode> (nullptr);
    std::vector<std::unique_ptr<WaveCubic>> renderers;
};

// The rendering thread's CPU time, so that other processes on a busy machine do not count.
double secondsSince (double start)
{
    return threadSeconds() - start;
}

// One wave's first stage (control points and curve) and second stage (mip chain, cubic
// table, published copy), timed apart: the wave in use, which keeps the cubic table.
void oneWaveStages (benchmark::State& state)
{
    FactoryWaves waves;
    auto& wave = *waves.renderers[0];
    double curveSeconds = 0.0, tableSeconds = 0.0;

    for (auto _ : state)
    {
        wave.markDirty();
        auto start = threadSeconds();
        wave.update();
        const double curve = secondsSince (start);

        start = threadSeconds();
        wave.update();
        const double tables = secondsSince (start);

        curveSeconds += curve;
        tableSeconds += tables;
        state.SetIterationTime (curve + tables);
    }

    state.counters["curve_us"] =
        benchmark::Counter (curveSeconds * 1.0e6, benchmark::Counter::kAvgIterations);
    state.counters["tables_us"] =
        benchmark::Counter (tableSeconds * 1.0e6, benchmark::Counter::kAvgIterations);
}

// All 16 waves changed at once: their first stages run in one block and their second stages
// in the next. The shares are of one 512-sample block at 44.1 kHz (11.6 ms).
void sixteenWaveRerender (benchmark::State& state)
{
    FactoryWaves waves;
    double curveSeconds = 0.0, tableSeconds = 0.0;

    for (auto _ : state)
    {
        for (auto& wave : waves.renderers)
            wave->markDirty();

        auto start = threadSeconds();
        for (auto& wave : waves.renderers)
            wave->update();
        const double curveBlock = secondsSince (start);

        start = threadSeconds();
        for (auto& wave : waves.renderers)
            wave->update();
        const double tableBlock = secondsSince (start);

        curveSeconds += curveBlock;
        tableSeconds += tableBlock;
        state.SetIterationTime (curveBlock + tableBlock);
    }

    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["curve_block_share"] =
        benchmark::Counter (curveSeconds / blockSeconds, perIteration);
    state.counters["tables_block_share"] =
        benchmark::Counter (tableSeconds / blockSeconds, perIteration);
    state.counters["both_stages_share"] =
        benchmark::Counter ((curveSeconds + tableSeconds) / blockSeconds, perIteration);
}

// All 16 waves changed at once while wave 1 is in use: the 15 others only record their
// control points in both stages.
void sixteenWaveRerenderOneInUse (benchmark::State& state)
{
    FactoryWaves waves;
    for (size_t n = 1; n < waves.renderers.size(); ++n)
        waves.renderers[n]->setInUse (false);
    double seconds = 0.0;

    for (auto _ : state)
    {
        for (auto& wave : waves.renderers)
            wave->markDirty();

        double both = 0.0;
        for (int stage = 0; stage < 2; ++stage)
        {
            const auto start = threadSeconds();
            for (auto& wave : waves.renderers)
                wave->update();
            both += secondsSince (start);
        }
        seconds += both;
        state.SetIterationTime (both);
    }
    state.counters["both_stages_share"] =
        benchmark::Counter (seconds / blockSeconds, benchmark::Counter::kAvgIterations);
}

// A wave not in use whose points changed becomes used at rest: its curve, mip chain and
// published copy are rendered then, and the cubic table is filled from them.
void waveBecomingUsed (benchmark::State& state)
{
    FactoryWaves waves;
    auto& wave = *waves.renderers[1];
    auto& cubicTable = waves.root->ports->cubicTable;

    for (auto _ : state)
    {
        wave.setCubicTable (nullptr);
        wave.setInUse (false);
        wave.markDirty();
        wave.update();
        wave.update();

        const auto start = threadSeconds();
        wave.setInUse (true);
        wave.setCubicTable (&cubicTable);
        state.SetIterationTime (secondsSince (start));
    }
    waves.renderers[0]->setCubicTable (&cubicTable);
}

} // namespace

BENCHMARK (oneWaveStages)->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK (sixteenWaveRerender)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (sixteenWaveRerenderOneInUse)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (waveBecomingUsed)->UseManualTime()->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
