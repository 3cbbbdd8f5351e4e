// The wave renderer on a port arena: its two stages, the published table and its lock, the
// empty wave and evWaveRendered, and the renderings of a wave not in use.
#include "dsp/WaveCubic.h"
#include "messaging/EventIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

using qn::Wave;
using qn::WaveArithmetic;
using qn::WaveCubic;

class RenderedCounter : public qn::EventResponder
{
public:
    // The counter hears the events of one node tree, the one whose dispatcher it is given.
    explicit RenderedCounter (qn::EventDispatcher* dispatcher)
    {
        setDispatcher (dispatcher);
        subscribe (qn::evWaveRendered);
    }

    void respond (const qn::Event& event) override
    {
        if (event.id == qn::evWaveRendered)
            ++count;
    }

    int count = 0;
};

void setPoint (qn::WaveRecord& record, int slot, int xStep, float y, int type)
{
    // Writing the ports does not tell the renderer anything; after a change the caller has to call
    // markDirty. A value y becomes the level 2 * y - 1, so 1.0 is the top, 0.0 the bottom and 0.25
    // gives -0.5. Type 0 means no point in this slot.
    record.points[slot].x.setStep (xStep);
    record.points[slot].y.setValue (y);
    record.points[slot].type.setStep (type);
}

template <int N>
void fill (qn::PortBase<1, N>& port, float value)
{
    std::fill (port.data, port.data + N, value);
}

template <int N>
bool allEqual (const qn::PortBase<1, N>& port, float value)
{
    // The comparison is exact, and a NaN makes it fail, as NaN equals nothing.
    return std::all_of (port.data, port.data + N, [value] (float v) { return v == value; });
}

class WaveTest : public testing::Test
{
protected:
    WaveTest()
    {
        // The falling line: full level at step 0, bottom at step 8191 (written as 1.0).
        setPoint (record(), 3, 0, 1.0f, 3);
        setPoint (record(), 7, 8191, 0.0f, 3);
    }

    // Record 2 of the arena; the renderers in these tests read their points from it and write
    // their curve and mip chain to it.
    qn::WaveRecord& record() { return root->ports->waves[2]; }
    // The arena's cubic table, which a cubic renderer fills while its wave is in use.
    WaveCubic::CubicTablePort& cubicTable() { return root->ports->cubicTable; }

    // The tables as a renderer of these points leaves them.
    void expectTablesOf (const std::vector<float>& curve)
    {
        // The expected tables are computed afresh from the given curve, first the mip chain and
        // then the cubic table from it. Pass the curve the last tables were made from, which is
        // not the record's curve once a newer one has been built.
        std::vector<float> mip ((size_t) WaveArithmetic::mipChainSize);
        std::vector<float> cubic ((size_t) WaveArithmetic::cubicTableSize);
        WaveArithmetic::renderMipChain (curve.data(), mip.data());
        WaveArithmetic::renderCubicTable (mip.data(), cubic.data());
        EXPECT_TRUE (std::equal (mip.begin(), mip.end(), record().mipChain.data));
        EXPECT_TRUE (std::equal (cubic.begin(), cubic.end(), cubicTable().data));
    }

    std::vector<float> curve() const
    {
        // The curve is copied, so a test can overwrite or re-render the port and still compare
        // with the earlier state.
        const auto& c = root->ports->waves[2].curve;
        return std::vector<float> (c.data, c.data + WaveArithmetic::curveSize);
    }

    std::unique_ptr<qn::AudioNode> root = std::make_unique<qn::AudioNode> (nullptr);
    // Declared after root because it takes root's dispatcher when it is built, and so that it is
    // destroyed before it.
    RenderedCounter rendered{root->treeDispatcher};
};

TEST_F (WaveTest, ConstructionMarksTheTablesPerSampleAndStartsDirty)
{
    EXPECT_FALSE (cubicTable().perSample);
    Wave plain (root.get(), true, &record(), nullptr);
    EXPECT_TRUE (record().curve.perSample);
    EXPECT_TRUE (record().mipChain.perSample);
    EXPECT_FALSE (cubicTable().perSample);
    EXPECT_TRUE (plain.isDirty());
    EXPECT_EQ (plain.getStage(), Wave::stageIdle);
    EXPECT_EQ (plain.getTableSize(), 8192);

    WaveCubic cubic (root.get(), true, &record(), nullptr);
    EXPECT_FALSE (cubicTable().perSample);
    // The constructor leaves the cubic table alone. It is marked per sample only when it is handed
    // to the renderer, since several waves share it and one at a time may fill it.
    cubic.setCubicTable (&cubicTable());
    EXPECT_TRUE (cubicTable().perSample);
}

TEST_F (WaveTest, RendersOverTwoUpdatesAndThenRests)
{
    WaveCubic wave (root.get(), true, &record(), nullptr);
    // NaN in every sample shows up any place the first stage fails to write.
    fill (record().curve, NAN);
    fill (record().mipChain, 7.0f);
    // Handing over the table fills it at once from the present mip chain. With 7.0 everywhere the
    // cubic values are 7.0 too, whatever the interpolation does.
    wave.setCubicTable (&cubicTable());
    EXPECT_TRUE (allEqual (cubicTable(), 7.0f));

    wave.update();
    EXPECT_EQ (wave.getStage(), Wave::stageCurveReady);
    EXPECT_FALSE (wave.isDirty());
    const auto c = curve();
    // The curve has 4 samples per step. The top at step 0 is seen at sample 1, the bottom at step
    // 8191 is sample 4 * 8191 = 32764.
    EXPECT_EQ (c[1], 1.0f);
    EXPECT_EQ (c[32764], -1.0f);
    // The last samples lead from the bottom back up to the top at the wrap. The exact value pins
    // the arithmetic, so a change in rounding is noticed.
    EXPECT_EQ (c[32766], 0.364583313f);
    EXPECT_EQ (std::count_if (c.begin(), c.end(), [] (float v) { return std::isnan (v); }), 0);
    // Between the stages the tables hold the previous rendering.
    EXPECT_TRUE (allEqual (record().mipChain, 7.0f));
    EXPECT_TRUE (allEqual (cubicTable(), 7.0f));
    // Nothing has been published yet, and a new renderer's table is all zeros.
    EXPECT_EQ (wave.getTable()[100], 0.0f);
    EXPECT_EQ (rendered.count, 0);

    wave.update();
    EXPECT_EQ (wave.getStage(), Wave::stageIdle);
    EXPECT_EQ (rendered.count, 1);
    expectTablesOf (c);
    EXPECT_TRUE (std::equal (wave.getTable(), wave.getTable() + 8192, record().mipChain.data));

    // The curve is overwritten behind the renderer's back. If a later update rendered again
    // without a change, the 5.0 would disappear.
    fill (record().curve, 5.0f);
    for (int k = 0; k < 3; ++k)
        wave.update();
    EXPECT_TRUE (allEqual (record().curve, 5.0f));
    EXPECT_EQ (rendered.count, 1);
}

TEST_F (WaveTest, ChangeBetweenTheStagesGivesASecondRendering)
{
    WaveCubic wave (root.get(), true, &record(), nullptr);
    wave.setCubicTable (&cubicTable());
    wave.update();
    setPoint (record(), 7, 4096, 0.0f, 3);
    // The flag is set again after the first stage has cleared it, so it stands for the new
    // position alone.
    wave.markDirty();

    // The second stage goes ahead with the curve it has, so the tables belong to the old points
    // and the new ones wait. Starting over instead would let steady changes put off the tables for
    // good.
    wave.update();
    EXPECT_EQ (rendered.count, 1);
    EXPECT_TRUE (wave.isDirty());
    EXPECT_EQ (wave.getStage(), Wave::stageIdle);
    EXPECT_EQ (curve()[32764], -1.0f);

    wave.update();
    EXPECT_EQ (wave.getStage(), Wave::stageCurveReady);
    // The bottom is now at sample 4 * 4096 = 16384, as the second curve has replaced the first.
    EXPECT_EQ (curve()[4 * 4096], -1.0f);
    wave.update();
    EXPECT_EQ (rendered.count, 2);
    expectTablesOf (curve());
}

TEST_F (WaveTest, BusyTableLockDelaysOnlyTheCopyAndItsEvent)
{
    juce::SpinLock lock;
    WaveCubic wave (root.get(), true, &record(), nullptr);
    wave.setCubicTable (&cubicTable());
    wave.setTableLock (&lock);

    {
        const juce::SpinLock::ScopedLockType editorPaints (lock);
        // The two calls go through both stages. Just the copy needs the lock, and since this
        // thread holds it already, the renderer can only try it and move on.
        wave.update();
        wave.update();
        // The oscillator's tables are new; the editor's copy and the event wait.
        expectTablesOf (curve());
        EXPECT_EQ (wave.getStage(), Wave::stagePublishPending);
        EXPECT_TRUE (std::all_of (wave.getTable(), wave.getTable() + 8192,
                                  [] (float v) { return v == 0.0f; }));
        EXPECT_EQ (rendered.count, 0);

        // Further updates try the copy again and again while the lock is busy, without an event
        // and without leaving the stage.
        wave.update();
        EXPECT_EQ (wave.getStage(), Wave::stagePublishPending);
        EXPECT_EQ (rendered.count, 0);
    }

    wave.update();
    EXPECT_EQ (wave.getStage(), Wave::stageIdle);
    EXPECT_EQ (rendered.count, 1);
    EXPECT_TRUE (std::equal (wave.getTable(), wave.getTable() + 8192, record().mipChain.data));
}

TEST_F (WaveTest, RenderNowCompletesBothStagesAtOnce)
{
    WaveCubic wave (root.get(), true, &record(), nullptr);
    wave.setCubicTable (&cubicTable());
    wave.renderNow();
    EXPECT_EQ (wave.getStage(), Wave::stageIdle);
    EXPECT_FALSE (wave.isDirty());
    EXPECT_EQ (rendered.count, 1);
    expectTablesOf (curve());
    EXPECT_EQ (wave.getTable()[0], record().mipChain.data[0]);

    // A change while a copy waits for the lock: the copy, then the new rendering.
    juce::SpinLock lock;
    wave.setTableLock (&lock);
    setPoint (record(), 7, 2000, 0.0f, 3);
    wave.markDirty();
    lock.enter();
    // The call returns with the copy still waiting. It does not block on the lock, so a caller
    // that needs the published table has to look at the stage.
    wave.renderNow();
    EXPECT_EQ (wave.getStage(), Wave::stagePublishPending);
    lock.exit();
    expectTablesOf (curve());
    EXPECT_EQ (curve()[4 * 2000], -1.0f);

    setPoint (record(), 7, 6000, 0.0f, 3);
    wave.markDirty();
    // This call publishes the waiting copy first and then renders the new points, so it adds two
    // events. With the one from the first call that makes 3.
    wave.renderNow();
    EXPECT_EQ (wave.getStage(), Wave::stageIdle);
    EXPECT_FALSE (wave.isDirty());
    EXPECT_EQ (curve()[4 * 6000], -1.0f);
    expectTablesOf (curve());
    EXPECT_EQ (rendered.count, 3);
}

TEST_F (WaveTest, EmptyWaveClearsOnlyThePublishedTable)
{
    WaveCubic wave (root.get(), true, &record(), nullptr);
    wave.renderNow();
    const std::vector<float> mipBefore (record().mipChain.data, record().mipChain.data + 16380);

    record().points[3].type.setStep (0);
    record().points[7].type.setStep (0);
    // A mark in a sample past the first, to see whether an empty wave touches the rest of the
    // curve. Sample 0 is set to 0.0, and the mark stays.
    record().curve.data[5] = 0.25f;
    wave.markDirty();
    wave.update();
    // An empty wave's curve is no longer per sample, so readers take its first sample alone and
    // the old values behind it do no harm.
    EXPECT_FALSE (record().curve.perSample);
    EXPECT_EQ (record().curve.data[0], 0.0f);
    EXPECT_EQ (record().curve.data[5], 0.25f);
    EXPECT_EQ (wave.getPointCount(), 0);

    wave.update();
    EXPECT_EQ (rendered.count, 2);
    EXPECT_TRUE (
        std::all_of (wave.getTable(), wave.getTable() + 8192, [] (float v) { return v == 0.0f; }));
    // The editor sees a flat line, but the mip chain keeps its last rendering. Code that reads it
    // must go by the curve's flag to know that the wave is empty.
    EXPECT_TRUE (std::equal (mipBefore.begin(), mipBefore.end(), record().mipChain.data));

    // Points again: per sample again.
    record().points[0].type.setStep (1);
    wave.markDirty();
    wave.renderNow();
    EXPECT_TRUE (record().curve.perSample);
}

TEST_F (WaveTest, SinglePointAndEqualPositionsThroughThePorts)
{
    WaveCubic wave (root.get(), true, &record(), nullptr);
    record().points[7].type.setStep (0);
    setPoint (record(), 3, 5000, 0.25f, 2);
    wave.renderNow();
    // The slot gives 3 entries and its repetition at the wrap another 3. With the same level at
    // both ends the whole table is flat at 2 * 0.25 - 1 = -0.5.
    EXPECT_EQ (wave.getPointCount(), 6);
    for (int k = 0; k < 8192; ++k)
        ASSERT_NEAR (wave.getTable()[k], -0.5f, 1.0e-6) << k;

    // Two slots at one position: still one position, at the lower slot's level.
    setPoint (record(), 9, 5000, 1.0f, 1);
    wave.markDirty();
    wave.renderNow();
    EXPECT_EQ (wave.getPointCount(), 6);
    EXPECT_NEAR (wave.getTable()[17], -0.5f, 1.0e-6);
}

TEST_F (WaveTest, WithoutWrapPositionsComeFromTheValueAndTheEndLevelClosesTheCurve)
{
    qn::Port<1, 1, 0> endLevel;
    endLevel.setValue (1.0f);
    record().points[3].type.setStep (0);
    record().points[7].type.setStep (0);
    setPoint (record(), 0, 0, 0.0f, 3);
    // The position is set as a value here and not as a step: 0.5 of the 32768 curve samples is
    // sample 16384.
    record().points[1].x.setValue (0.5f);
    record().points[1].y.setValue (0.0f);
    record().points[1].type.setStep (3);

    Wave wave (root.get(), false, &record(), &endLevel);
    fill (record().curve, NAN);
    wave.renderNow();
    // 3 + 3 slot entries and 3 end-level entries, no wrap.
    EXPECT_EQ (wave.getPointCount(), 9);
    const auto c = curve();
    EXPECT_EQ (c[0], -1.0f);
    EXPECT_EQ (c[16384], -1.0f);
    // Halfway between the last point at 16384 and the end at 32768. The line runs from -1.0 to the
    // end level 1.0, so it crosses 0.0 here.
    EXPECT_NEAR (c[24576], 0.0f, 1.0e-3);
    EXPECT_GT (c[32767], 0.99f);
}

// Two renderers of the same points, one in use all along, one not in use until 'U' below.
class DeferredWave
{
public:
    DeferredWave()
    {
        for (auto* root : {used.get(), deferred.get()})
        {
            setPoint (root->ports->waves[0], 3, 0, 1.0f, 3);
            setPoint (root->ports->waves[0], 7, 8191, 0.0f, 3);
        }
        // Both waves are rendered and published once before the second is taken out of use, so
        // they start the steps with equal tables.
        usedWave.renderNow();
        deferredWave.renderNow();
        deferredWave.setInUse (false);
    }

    // m: a point moves in both (the n-th move of the steps); e: both waves lose their points;
    // u: both update; p: the wave not in use publishes its latest table; U: it becomes used.
    void step (char what, int n)
    {
        for (auto* root : {used.get(), deferred.get()})
        {
            auto& record = root->ports->waves[0];
            if (what == 'm')
                setPoint (record, 10 + n % 5, 1000 * (n + 1), 0.1f * (float) n, 1 + n % 3);
            if (what == 'e')
                for (auto& point : record.points)
                    point.type.setStep (0);
        }
        if (what == 'm' || what == 'e')
        {
            usedWave.markDirty();
            deferredWave.markDirty();
        }
        if (what == 'u')
        {
            usedWave.update();
            deferredWave.update();
        }
        // Publishing is asked of the wave not in use alone, as the other one publishes in its own
        // second stage.
        if (what == 'p')
            deferredWave.publishLatest();
        if (what == 'U')
            deferredWave.setInUse (true);
    }

    // What the oscillator and the editor read; right after becoming used, except what the
    // next update renders anew.
    void expectSame (bool curveComesNext, bool tablesComeNext) const
    {
        const auto& a = used->ports->waves[0];
        const auto& b = deferred->ports->waves[0];
        ASSERT_EQ (a.curve.perSample, b.curve.perSample);
        // Samples after the first may differ here: an empty wave does not rewrite them, and the
        // two waves need not have the same old curve behind it.
        if (!b.curve.perSample)
        {
            EXPECT_EQ (b.curve.data[0], 0.0f);
        }
        else if (!curveComesNext)
        {
            EXPECT_TRUE (
                std::equal (a.curve.data, a.curve.data + WaveArithmetic::curveSize, b.curve.data));
        }
        if (!tablesComeNext)
        {
            EXPECT_TRUE (std::equal (
                a.mipChain.data, a.mipChain.data + WaveArithmetic::mipChainSize, b.mipChain.data));
            EXPECT_TRUE (std::equal (usedWave.getTable(), usedWave.getTable() + 8192,
                                     deferredWave.getTable()));
        }
        // Stage and dirty flag have to agree without exception, even where the data may still
        // differ, or the two waves would drift apart in the updates that follow.
        EXPECT_EQ (usedWave.getStage(), deferredWave.getStage());
        EXPECT_EQ (usedWave.isDirty(), deferredWave.isDirty());
    }

    std::unique_ptr<qn::AudioNode> used = std::make_unique<qn::AudioNode> (nullptr);
    std::unique_ptr<qn::AudioNode> deferred = std::make_unique<qn::AudioNode> (nullptr);
    // The waves are declared after their nodes, since they hold pointers into them and have to be
    // destroyed first.
    Wave usedWave{used.get(), true, &used->ports->waves[0], nullptr};
    Wave deferredWave{deferred.get(), true, &deferred->ports->waves[0], nullptr};
};

TEST (WaveNotInUse, PublishedOrUsedAtAnyStageItHoldsWhatAWaveInUseHolds)
{
    // In "mumuU" the first move gets its curve in the first u. The second move comes between the
    // stages, so the next u makes the tables of the first move, and U finds the wave idle and
    // dirty.
    const char* const timelines[] = {
        "muuU",     // at rest
        "muU",      // between the stages
        "mU",       // before the curve
        "mumuU",    // changed between the stages, then the curve again
        "muumuuU",  // two renderings
        "muupU",    // published at rest
        "muumupU",  // published while a newer curve waits for its tables
        "muumpuuU", // published while the points changed again
        "muueuU",   // emptied, between the stages
        "muuuuuueuuU", "muuemuU",
    };
    for (const char* timeline : timelines)
    {
        SCOPED_TRACE (timeline);
        DeferredWave waves;
        // Moves are numbered across the timeline, so successive ones use different slots and
        // positions.
        int moves = 0;
        for (const char* c = timeline; *c != '\0'; ++c)
            waves.step (*c, *c == 'm' ? moves++ : 0);

        const auto& w = waves.deferredWave;
        // An idle, dirty wave builds a new curve in its next update, so an outdated one is
        // harmless at this moment. The renderer itself says whether the same holds for its tables.
        waves.expectSame (w.getStage() == Wave::stageIdle && w.isDirty(), w.rendersTablesNext());
        for (const char* after : {"u", "u", "u", "mu", "u"})
        {
            SCOPED_TRACE (std::string ("then ") + after);
            for (const char* c = after; *c != '\0'; ++c)
                waves.step (*c, moves++);
            // From the first update after the switch no difference is excused. The "mu" checks
            // that a new move is rendered like one in a wave that was in use throughout.
            waves.expectSame (false, false);
        }
    }
}

} // namespace
