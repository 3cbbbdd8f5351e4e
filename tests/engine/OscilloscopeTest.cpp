// The oscilloscope add-on and its capture records: column folding at sparse and dense rates,
// alignment with the curve's phase, freeze, clears on notes, publication, out-of-range rates,
// and the capture only while an editor is open.
#include "TestProcessor.h"

#include "dsp/Osc.h"
#include "engine/EditorParameterQueue.h"
#include "engine/OscilloscopeData.h"
#include "engine/OscilloscopeProcessor.h"
#include "graph/AllPorts.h"
#include "graph/AudioMath.h"
#include "messaging/EventIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{

// Record positions are measured in columns and stay in the half-open range from 0 to this count.
// setPosition takes a phase in cycles and scales it, so phase 0.1 lands at 0.1 * columns.
constexpr int columns = qn::OscilloscopeData::numColumns;

// Counts the evScopeBlock events that reach the processor's tree dispatcher. The tests read it to
// tell whether a span was announced to the editor, separately from whether anything was captured.
struct ScopeBlockCounter : public qn::EventResponder
{
    void respond (const qn::Event& event) override
    {
        if (event.id == qn::evScopeBlock)
            ++count;
    }
    int count = 0;
};

class ScopeFixture : public ::testing::Test
{
protected:
    ScopeFixture()
    {
        // The 48 kHz set here is the rate that rateFor() and the expected positions in the tests
        // divide by.
        processor.prepareToPlay (48000.0, 512);
        auto& p = *processor.ports;
        osc = std::make_unique<qn::Osc> (&processor, &p.interpolation, nullptr, nullptr,
                                         &p.oscOutput, &p.syncDivision, &p.freeRate, &p.oscMode,
                                         nullptr, nullptr, nullptr);
        // Step 6 is a 1/4 note. At 120 bpm that gives two cycles a second, so a synced sweep over
        // all columns takes 24000 samples.
        p.syncDivision.setStep (6);
        scope.setScopeSource (0, osc.get());
        counter.setDispatcher (processor.treeDispatcher);
        counter.subscribe (qn::evScopeBlock);
        // The records follow the signal only while an editor is open.
        processor.linkEditorQueue (editor);
    }

    // This body runs before the members are destroyed. The queue is declared last and so goes
    // first; without the unlink the processor would outlive a queue still linked to it.
    ~ScopeFixture() override { processor.unlinkEditorQueue (editor); }

    // Ignores all it is sent. Linking it is what makes the processor count an editor as open.
    struct NullQueue : qn::EditorParameterQueue
    {
        void queueParameterStep (int, int) override {}
        void queueParameterValue (int, float) override {}
    };

    // Both channels of the buffer at one level.
    static void fill (juce::AudioBuffer<float>& buffer, float level)
    {
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), level,
                                               buffer.getNumSamples());
    }

    // Everything the four records hold, working state and published copy.
    std::vector<double> snapshot()
    {
        // Floats widen to double without loss, so comparing two snapshots with == is an exact
        // comparison of the values. The last column needs its cast because a braced list of
        // doubles refuses an int variable as a narrowing conversion.
        std::vector<double> values;
        for (auto* r : {scope.getInputLeftScope (0), scope.getInputRightScope (0),
                        scope.getOutputLeftScope (0), scope.getOutputRightScope (0)})
        {
            for (int c = 0; c < columns; ++c)
                values.insert (values.end(),
                               {r->getMinimum()[c], r->getMaximum()[c], r->getDisplayMinimum()[c],
                                r->getDisplayMaximum()[c]});
            values.insert (values.end(), {r->getPosition(), r->getDisplayPosition(),
                                          (double) r->getLastColumn()});
        }
        return values;
    }

    qn::OscilloscopeData& record() { return *scope.getInputLeftScope (0); }

    // One span as the notes layer renders it; the song position moves on.
    void span (juce::AudioBuffer<float>& buffer, int count)
    {
        // The input records capture in preRender and the output records in postRender. The song
        // position may move only after both, so that the two sides are placed at the same phase
        // and the next span starts where this one ended.
        scope.preRender (buffer, 0, count);
        scope.postRender (buffer, midi, 0, count);
        processor.math->advance (count);
    }

    // What a note-on does to the scope in a mode that clears the records.
    void noteInRetriggered()
    {
        // scopeModeChanged() acts on the mode it finds when called, so the mode is switched just
        // around that call. Restoring the earlier step keeps the following spans sweeping with the
        // song as before.
        auto& mode = processor.ports->oscMode;
        const int synced = mode.getStep();
        mode.setStep (qn::oscModeRetriggered);
        scope.scopeModeChanged();
        mode.setStep (synced);
    }

    // A rate at which one sample advances the capture by d columns (just above d, so that
    // column boundaries are crossed where the arithmetic says).
    static float rateFor (double d) { return (float) (d * 48000.0 / columns * 1.00001); }

    // Declared first because the scope's initialiser below uses the processor and its ports; it is
    // also destroyed last, after everything that refers to it.
    testplugin::TestProcessor processor;
    qn::OscilloscopeProcessor scope{processor, &processor.ports->scopeZoom};
    std::unique_ptr<qn::Osc> osc;
    ScopeBlockCounter counter;
    juce::MidiBuffer midi;
    NullQueue editor;
};

TEST_F (ScopeFixture, SparseSamplesFoldIntoColumns)
{
    auto& r = record();
    // Half a column per sample: the position goes 0, 0.5, just over 1, just over 1.5. Entering a
    // column writes the extremes gathered before it, so column 0 gets the initial zeros and column
    // 1 gets 0.25 and -0.5. The third sample, 0.75, stays pending and must not show in column 1.
    // The small excess in rateFor() keeps rounding from leaving the second step just short of 1.
    r.setPosition (0.0, rateFor (0.5));
    const float x[] = {0.25f, -0.5f, 0.75f, 0.1f};
    r.capture (x, 3);
    EXPECT_EQ (r.getMinimum()[0], 0.0f); // the old pending extremes
    EXPECT_EQ (r.getMaximum()[0], 0.0f);
    EXPECT_EQ (r.getMinimum()[1], -0.5f); // the first two samples
    EXPECT_EQ (r.getMaximum()[1], 0.25f);
    EXPECT_EQ (r.getLastColumn(), 1);
}

TEST_F (ScopeFixture, DenseSamplesFillTheColumnsTheyCover)
{
    auto& r = record();
    // At three columns per sample, one step crosses columns 1, 2 and 3, and all of them must take
    // the pending 0.5 so that no gaps remain. The second sample, -0.25, is still pending when the
    // capture ends.
    r.setPosition (0.0, rateFor (3.0));
    const float x[] = {0.5f, -0.25f};
    r.capture (x, 2);
    EXPECT_EQ (r.getMinimum()[0], 0.0f);
    for (int c = 1; c <= 3; ++c)
    {
        EXPECT_EQ (r.getMinimum()[c], 0.5f) << c;
        EXPECT_EQ (r.getMaximum()[c], 0.5f) << c;
    }
    EXPECT_EQ (r.getLastColumn(), 3);
}

TEST_F (ScopeFixture, LongDenseSpanKeepsOnlyTheLastSweep)
{
    auto& r = record();
    r.setPosition (0.1, rateFor (10.0));
    std::vector<float> x (512);
    // Each sample's value is its own index, so a column's minimum tells which samples wrote it.
    for (int n = 0; n < 512; ++n)
        x[(size_t) n] = (float) n;
    r.capture (x.data(), 512);
    const double d = 10.0 * 1.00001;
    // The span covers about 5120 columns, many sweeps over. Samples that a later sweep would
    // overwrite may be skipped, but the position must still advance for all 512, or the next span
    // would start out of place.
    EXPECT_NEAR (r.getPosition(), std::fmod (0.1 * columns + d * 512, columns), 1e-3);
    // Only the last 39 samples (473..511) were folded in.
    for (int c = 0; c < columns; ++c)
        ASSERT_GE (r.getMinimum()[c], 473.0f) << c;
}

TEST_F (ScopeFixture, RatesThatAreNotFinitePositiveCaptureNothing)
{
    auto& r = record();
    // One clear serves all the rates: if any of them let the 0.75 signal in, the maximum would
    // rise above 0 and stay there for the later checks too.
    r.clear();
    std::vector<float> x (512, 0.75f);
    for (float rate : {0.0f, -1000.0f, -1.0e30f, std::numeric_limits<float>::infinity(),
                       std::numeric_limits<float>::quiet_NaN()})
    {
        r.setPosition (0.5, rate);
        r.capture (x.data(), 512);
        for (int c = 0; c < columns; ++c)
            ASSERT_EQ (r.getMaximum()[c], 0.0f) << rate << " column " << c;
    }
}

TEST_F (ScopeFixture, AbsurdRatesStayInsideTheRecord)
{
    auto& r = record();
    std::vector<float> x (512, 0.75f);
    for (float rate : {1.0e6f, 1.0e20f, 3.0e38f, 1.0e-30f})
    {
        // Starts just below the wrap, so even a small advance can reach the end of the record. The
        // single-sample capture that follows checks that the state left by the long one is still
        // usable.
        r.setPosition (0.999999, rate);
        r.capture (x.data(), 512);
        r.capture (x.data(), 1);
        EXPECT_GE (r.getPosition(), 0.0) << rate;
        EXPECT_LT (r.getPosition(), (double) columns) << rate;
        // A last column of -1 is allowed: it means that no column has been entered yet.
        EXPECT_GE (r.getLastColumn(), -1) << rate;
        EXPECT_LT (r.getLastColumn(), columns) << rate;
    }
    // Just below the range, exactly at its excluded end, and NaN, which fails every ordered
    // comparison and so slips through a clamp written as simple less-than tests.
    for (double phase : {-1e-9, 1.0, std::numeric_limits<double>::quiet_NaN()})
    {
        r.setPosition (phase, rateFor (0.5));
        EXPECT_GE (r.getPosition(), 0.0) << phase;
        EXPECT_LT (r.getPosition(), (double) columns) << phase;
    }
}

TEST_F (ScopeFixture, PreRenderAlignsWithTheCurveAndPostRenderPosts)
{
    auto& p = *processor.ports;
    p.oscMode.setStep (qn::oscModeSynced);
    processor.math->ppqPosition = 0.25; // 1/4 note: phase 0.25
    juce::AudioBuffer<float> buffer (2, 64);
    for (int n = 0; n < 64; ++n)
    {
        buffer.setSample (0, n, 0.5f);
        buffer.setSample (1, n, -0.5f);
    }
    // After preRender the input records have moved on by 64 samples, while the output records are
    // only aligned to the start phase. They advance in postRender, once the output exists.
    scope.preRender (buffer, 0, 64);
    const double d = 2.0 * columns / 48000.0;
    EXPECT_NEAR (scope.getInputLeftScope (0)->getPosition(), 0.25 * columns + 64 * d, 1e-3);
    EXPECT_NEAR (scope.getOutputLeftScope (0)->getPosition(), 0.25 * columns, 1e-9);
    scope.postRender (buffer, midi, 0, 64);
    EXPECT_EQ (counter.count, 1);
    EXPECT_NEAR (scope.getOutputRightScope (0)->getPosition(), 0.25 * columns + 64 * d, 1e-3);
}

TEST_F (ScopeFixture, MonoBufferFeedsBothSides)
{
    juce::AudioBuffer<float> mono (1, 256);
    for (int n = 0; n < 256; ++n)
        mono.setSample (0, n, std::sin ((float) n * 0.1f));
    for (int i = 0; i < 60; ++i)
        span (mono, 256);
    for (int c = 0; c < columns; ++c)
    {
        // The single channel must feed left and right alike, so the two sides are compared with
        // each other and no waveform values need to be worked out.
        ASSERT_EQ (scope.getInputRightScope (0)->getMaximum()[c],
                   scope.getInputLeftScope (0)->getMaximum()[c]);
        ASSERT_EQ (scope.getOutputRightScope (0)->getMinimum()[c],
                   scope.getOutputLeftScope (0)->getMinimum()[c]);
    }
}

TEST_F (ScopeFixture, FrozenCapturesNothingButStillPosts)
{
    juce::AudioBuffer<float> buffer (2, 512);
    for (int n = 0; n < 512; ++n)
        buffer.setSample (0, n, 0.9f);
    // The freeze reaches the scope as an event, and isFrozen() already reports it on the next
    // line, so the post is delivered before it returns.
    processor.treeDispatcher->post (qn::ActionEvent (qn::evScopeFrozen), false);
    EXPECT_TRUE (scope.isFrozen());
    for (int i = 0; i < 30; ++i)
        span (buffer, 512);
    EXPECT_EQ (counter.count, 30);
    for (int c = 0; c < columns; ++c)
        ASSERT_EQ (scope.getInputLeftScope (0)->getMaximum()[c], 0.0f);

    // The song kept moving during the frozen spans: 30 * 512 = 15360 samples, 0.64 of a cycle.
    // Capture resumes there, and the next 30 spans run through the end and wrap to about 0.28,
    // passing column 300.
    processor.treeDispatcher->post (qn::ActionEvent (qn::evScopeUnfrozen), false);
    for (int i = 0; i < 30; ++i)
        span (buffer, 512);
    EXPECT_EQ (scope.getInputLeftScope (0)->getMaximum()[300], 0.9f);
}

TEST_F (ScopeFixture, NotesClearTheRecordsInTheModesThatRestart)
{
    struct Case
    {
        int mode;
        bool clears;
    };
    const Case cases[] = {{qn::oscModeSynced, false}, {qn::oscModeRetriggered, true},
                          {qn::oscModeOneShot, true}, {qn::oscModeFreeTimed, false},
                          {qn::oscModeFree, true},    {qn::oscModeFreeOneShot, true},
                          {qn::oscModeNote, true}};
    juce::AudioBuffer<float> buffer (2, 512);
    for (int n = 0; n < 512; ++n)
        buffer.setSample (0, n, 0.9f);
    for (const auto& c : cases)
    {
        processor.ports->oscMode.setStep (qn::oscModeSynced);
        // Back to the start of the cycle, so that each case sweeps the same stretch, the first
        // 0.64 of the record, and passes column 100 whatever the case before it left behind.
        processor.math->ppqPosition = 0.0;
        for (int i = 0; i < 30; ++i)
            span (buffer, 512);
        ASSERT_EQ (record().getMaximum()[100], 0.9f);
        processor.ports->oscMode.setStep (c.mode);
        processor.treeDispatcher->post (qn::ActionEvent (qn::evScopeFrozen), false);
        scope.scopeModeChanged(); // a note-on; the clear does not look at the freeze
        processor.treeDispatcher->post (qn::ActionEvent (qn::evScopeUnfrozen), false);
        EXPECT_EQ (record().getMaximum()[100], c.clears ? 0.0f : 0.9f) << c.mode;
        if (c.clears)
        {
            EXPECT_EQ (record().getPosition(), 0.0) << c.mode;
        }
    }
}

TEST_F (ScopeFixture, BusyDisplayLockDefersThePublication)
{
    auto& r = record();
    juce::AudioBuffer<float> buffer (2, 512);
    for (int n = 0; n < 512; ++n)
        buffer.setSample (0, n, 0.6f);
    {
        // The lock is held by the very thread that renders. juce::SpinLock is not re-entrant, so a
        // capture that waited for it would hang here; it has to try the lock, keep the working
        // state going and leave the display copy for a later span.
        const juce::SpinLock::ScopedLockType editorPaints (r.getDisplayLock());
        for (int i = 0; i < 30; ++i)
            span (buffer, 512);
        EXPECT_EQ (r.getMaximum()[10], 0.6f);
        EXPECT_EQ (r.getDisplayMaximum()[10], 0.0f);
    }
    // Freezing first means that the 0.6 seen next can only come from the deferred publication, and
    // that the working position stands still for the comparison.
    processor.treeDispatcher->post (qn::ActionEvent (qn::evScopeFrozen), false);
    scope.preRender (buffer, 0, 512); // frozen: publishes what is pending, captures nothing
    EXPECT_EQ (r.getDisplayMaximum()[10], 0.6f);
    EXPECT_EQ (r.getDisplayPosition(), r.getPosition());
}

TEST_F (ScopeFixture, DisplayGainAndRecordLookup)
{
    auto& zoom = processor.ports->scopeZoom;
    // The gain is 2^(13 * zoom - 5): 5/13 gives 2^0 = 1, zoom 0 gives 2^-5 = 1/32 and zoom 1 gives
    // 2^8 = 256.
    zoom.setValue (5.0f / 13.0f);
    EXPECT_NEAR (record().displayGain(), 1.0f, 1e-6f);
    zoom.setValue (0.0f);
    EXPECT_FLOAT_EQ (record().displayGain(), 1.0f / 32.0f);
    zoom.setValue (1.0f);
    EXPECT_FLOAT_EQ (record().displayGain(), 256.0f);

    // Without a zoom port the gain is that of the middle setting, 0.5: 2^(6.5 - 5), about 2.83.
    qn::OscilloscopeData unzoomed (scope, nullptr, 0.0f);
    EXPECT_NEAR (unzoomed.displayGain(), std::pow (2.0f, 6.5f) / 32.0f, 1e-5f);

    EXPECT_EQ (scope.getOutputRightScope (1), nullptr);
    EXPECT_EQ (scope.getInputLeftScope (-1), nullptr);
    EXPECT_NE (scope.getOutputRightScope (0), scope.getOutputLeftScope (0));
}

TEST_F (ScopeFixture, FinishedOneShotStopsTheCapture)
{
    auto& p = *processor.ports;
    p.waves[0].curve.perSample = true;
    p.oscMode.setStep (qn::oscModeOneShot);
    osc->render (0);
    osc->noteOn (60, 100, 0.97f);
    osc->render (512);
    // A precondition, not the subject of the test: if the oscillator were still running, the
    // checks below would say nothing about a finished one.
    ASSERT_TRUE (osc->isFinished());
    juce::AudioBuffer<float> buffer (2, 512);
    for (int n = 0; n < 512; ++n)
        buffer.setSample (0, n, 0.9f);
    record().clear();
    const double before = record().getPosition();
    for (int i = 0; i < 10; ++i)
        scope.preRender (buffer, 0, 512);
    // Neither aligned nor advanced: a finished one-shot leaves the position where the clear put
    // it, and the 0.9 input never reaches a column.
    EXPECT_EQ (record().getPosition(), before);
    EXPECT_EQ (record().getMaximum()[0], 0.0f);
}

TEST_F (ScopeFixture, WithoutAnEditorTheRecordsRestAndAnOpeningEditorSeesThemFillAfresh)
{
    // Synced at 120 bpm, a 1/4 note: one cycle is 24000 samples, 47 spans of 512.
    constexpr int spansPerCycle = 47;
    juce::AudioBuffer<float> buffer (2, 512);
    // With a constant level a column's minimum and maximum are the same known number, so the
    // checks can demand exact equality.
    fill (buffer, 0.9f);
    for (int i = 0; i < spansPerCycle + 2; ++i)
        span (buffer, 512);
    ASSERT_EQ (record().getDisplayMaximum()[100], 0.9f);

    processor.unlinkEditorQueue (editor);
    const auto before = snapshot();
    const int posted = counter.count;
    fill (buffer, 0.3f);
    for (int i = 0; i < spansPerCycle + 2; ++i)
    {
        // The song position goes on without an editor, so the records would change visibly if
        // anything were captured. The note at span 5 asks for a clear, and even that must leave
        // them untouched for now.
        span (buffer, 512);
        if (i == 5)
            noteInRetriggered();
    }
    EXPECT_EQ (snapshot(), before);
    EXPECT_EQ (counter.count, posted);

    // The first span after the link starts from an empty record: nothing of the 0.9 gathered
    // before the editor closed shows, not even in the first column entered.
    processor.linkEditorQueue (editor);
    span (buffer, 512);
    for (auto* r : {scope.getInputLeftScope (0), scope.getOutputRightScope (0)})
        for (int c = 0; c < columns; ++c)
        {
            // At most 0.3, not equal to it: one span fills only a small part of the cycle, and the
            // columns not yet reached are still 0.
            ASSERT_LE (r->getDisplayMaximum()[c], 0.3f) << c;
            ASSERT_LE (r->getMaximum()[c], 0.3f) << c;
        }
    EXPECT_EQ (counter.count, posted + 1);

    // Within one cycle every column of every record shows the new signal.
    for (int i = 0; i < spansPerCycle; ++i)
        span (buffer, 512);
    // With the span above, 48 spans or 24576 samples have run since the link. That is 576 more
    // than a cycle, so the column in which capture began is entered a second time and holds only
    // the new level.
    for (auto* r : {scope.getInputLeftScope (0), scope.getInputRightScope (0),
                    scope.getOutputLeftScope (0), scope.getOutputRightScope (0)})
        for (int c = 0; c < columns; ++c)
        {
            ASSERT_EQ (r->getDisplayMaximum()[c], 0.3f) << c;
            ASSERT_EQ (r->getDisplayMinimum()[c], 0.3f) << c;
        }
}

TEST_F (ScopeFixture, AFrozenDisplayKeepsItsTraceAcrossAClosedEditorUnlessANoteClearedIt)
{
    // An unfrozen scope starts afresh when an editor opens; a frozen one keeps its trace. Only a
    // note that came while the editor was closed empties it, and that clear shows by the first
    // span after the link.
    struct Case
    {
        bool noteWhileClosed;
        float shownAfterwards;
    };
    juce::AudioBuffer<float> buffer (2, 512);
    for (const Case c : {Case{false, 0.9f}, Case{true, 0.0f}})
    {
        processor.treeDispatcher->post (qn::ActionEvent (qn::evScopeUnfrozen), false);
        fill (buffer, 0.9f);
        // 50 spans are 25600 samples, more than a full cycle, so every column holds 0.9 again,
        // also in the second case.
        for (int i = 0; i < 50; ++i)
            span (buffer, 512);
        processor.treeDispatcher->post (qn::ActionEvent (qn::evScopeFrozen), false);

        processor.unlinkEditorQueue (editor);
        fill (buffer, 0.3f);
        span (buffer, 512);
        if (c.noteWhileClosed)
            noteInRetriggered();
        span (buffer, 512);
        processor.linkEditorQueue (editor);
        span (buffer, 512);
        // The 0.3 played since the freeze must appear in neither case. Both the published copy and
        // the working state are checked, each at a different column.
        EXPECT_EQ (record().getDisplayMaximum()[100], c.shownAfterwards) << c.noteWhileClosed;
        EXPECT_EQ (record().getMaximum()[200], c.shownAfterwards) << c.noteWhileClosed;
    }
}

} // namespace
