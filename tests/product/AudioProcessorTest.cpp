// The product processor in process: the parameter table, the stepped hooks that drive the
// oscillator's ports, the wave selection and the copies around each rendered span.
#include "product/AudioProcessor.h"
#include "dsp/Osc.h"
#include "dsp/ToneTidewheel.h"
#include "dsp/WaveArithmetic.h"
#include "engine/AudioProcessorMixin.h"
#include "graph/AllPorts.h"
#include "product/ParameterIndices.h"
#include "product/ProductConstants.h"
#include "ui/AudioEditorBase.h"
#include "ui/ButtonStates.h"

#include "support/FakePlayHead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

namespace
{

// The tests share one processor for the whole suite, so a value that one test leaves behind is
// seen by the next. A test that changes parameters therefore sets them back before it ends, and
// the tests of the defaults depend on that. Changes go in through set, and the results are read
// straight from the ports, the oscillator or the editor, mostly without rendering a block.
class ProductProcessor : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { shared = std::make_unique<qn::AudioProcessor>(); }
    // Destroys the processor while the test program is still running, rather than during the
    // destruction of static objects at exit.
    static void TearDownTestSuite() { shared.reset(); }

    // Applies at once: the host renders offline.
    static void set (int index, float value)
    {
        // The flag is raised around this one call only, so a test can read the driven ports on its
        // next line and the processor is back in real-time mode afterwards.
        shared->setNonRealtime (true);
        shared->setParameter (index, value);
        shared->setNonRealtime (false);
    }

    static inline std::unique_ptr<qn::AudioProcessor> shared;
};

TEST_F (ProductProcessor, NamedParametersStepsKindsAndDefaults)
{
    struct Row
    {
        int index;
        const char* name;
        int steps;
        int kind;
        float value;
    };
    // A stepped default is written as step / steps: 0.25 of 4 steps is step 1, and 1/17 of 17
    // steps is step 1 as well. The values are compared exactly, so the fractions must stay float
    // divisions.
    const Row rows[] = {
        {0, "Loop Length", 4, qn::portKindParameter, 0.25f},
        {1, "Used Wave", 16, qn::portKindParameter, 0.0f},
        {2, "X (Reserved)", 0, qn::portKindReserved, 0.0f},
        {3, "X (Reserved)", 0, qn::portKindReserved, 1.0f},
        {4, "Speed Type", 3, qn::portKindParameter, 0.0f},
        {5, "X (Reserved)", 0, qn::portKindReserved, 0.0f},
        {7, "X (Reserved)", 0, qn::portKindReserved, 0.0f},
        {9, "Midi In Channel", 17, qn::portKindParameter, 1.0f / 17.0f},
        {10, "Midi In Octave", 12, qn::portKindParameter, 0.0f},
        {11, "Midi In Note", 12, qn::portKindParameter, 0.0f},
        {12, "X (Reserved)", 0, qn::portKindReserved, 0.0f},
        {13, "X (Reserved)", 0, qn::portKindReserved, 0.0f},
        {14, "Oscilloscope Zoom", 0, qn::portKindParameter, 5.0f / 13.0f},
        {15, "X (Reserved)", 0, qn::portKindReserved, 0.0f},
        {16, "Mix", 0, qn::portKindParameter, 1.0f},
        {17, "X (Reserved)", 0, qn::portKindReserved, 0.0f},
        {23, "X (Reserved)", 0, qn::portKindReserved, 0.0f},
    };
    auto& p = *shared;
    // 24 leading parameters, then 16 waves of 40 points with 3 values each: 24 + 16 * 40 * 3 =
    // 1944.
    EXPECT_EQ (p.getNumParameters(), 1944);
    EXPECT_EQ (p.getParameterCount(), 1944);
    for (const auto& r : rows)
    {
        auto* port = p.getParameterPort (r.index);
        // Stops the test here, because the lines below dereference the port.
        ASSERT_NE (port, nullptr) << r.index;
        EXPECT_EQ (p.getParameterName (r.index), r.name) << r.index;
        EXPECT_EQ (port->steps, r.steps) << r.index;
        EXPECT_EQ (port->kind, r.kind) << r.index;
        EXPECT_EQ (port->index, r.index);
        EXPECT_EQ (p.getParameter (r.index), r.value) << r.index;
    }
    EXPECT_EQ (p.getParameterName (qn::paramMidiIn), "Midi In");
    // Kept out of the table because only a lower bound is asserted for its step count.
    EXPECT_GE (p.getParameterPort (qn::paramMidiIn)->steps, 1);
    EXPECT_EQ (p.getParameterPort (qn::paramMidiIn), p.getMidiInPort());

    auto& arena = *p.ports;
    // Addresses are compared, not values: the lookup by index and the named getters must lead to
    // the same port objects in the arena, or a change made through one would not be seen through
    // the other.
    EXPECT_EQ (p.getParameterPort (qn::paramLoopLength), &arena.loopLength);
    EXPECT_EQ (p.getParameterPort (qn::paramSpeedType), &arena.speedType);
    EXPECT_EQ (p.getParameterPort (qn::paramOscilloscopeZoom), &arena.scopeZoom);
    EXPECT_EQ (p.getParameterPort (qn::paramMix), &arena.mix.control);
    EXPECT_EQ (p.getMixPort(), &arena.mix.control);
    EXPECT_EQ (p.getOscilloscopeZoomPort(), &arena.scopeZoom);
}

TEST_F (ProductProcessor, KeepsOneButtonStateRegistryForItsWholeLife)
{
    // The const reference makes the test compile only while the getter can be called on a const
    // processor.
    const qn::AudioProcessor& product = *shared;
    auto* states = product.getButtonStates();
    ASSERT_NE (states, nullptr);
    EXPECT_EQ (product.getButtonStates(), states);
    // Created empty: no button is on in the first editor.
    EXPECT_FALSE (states->isOn (qn::evSelectWave));
}

TEST_F (ProductProcessor, WavePointParametersFollowTheirLayout)
{
    auto& p = *shared;
    struct Row
    {
        int index;
        const char* name;
        int steps;
        int tag;
    };
    // The points lie in two halves: slots 0 to 19 of all 16 waves come first, then slots 20 to 39.
    // With zero-based wave and slot, X is at 24 + (slot / 20) * 960 + wave * 60 + (slot % 20) * 3.
    // "Wave1.21 X" gives 24 + 960 = 984, and "Wave16.40 Type" gives 24 + 960 + 900 + 57 + 2 =
    // 1943.
    const Row rows[] = {{24, "Wave1.1 X", 8192, 0},   {25, "Wave1.1 Y", 0, 0},
                        {26, "Wave1.1 Type", 4, 0},   {84, "Wave2.1 X", 8192, 1},
                        {984, "Wave1.21 X", 8192, 0}, {1943, "Wave16.40 Type", 4, 15}};
    for (const auto& r : rows)
    {
        EXPECT_EQ (p.getParameterName (r.index), r.name);
        EXPECT_EQ (p.getParameterPort (r.index)->steps, r.steps) << r.index;
        // The tag is the zero-based wave number, so "Wave2.1 X" carries 1.
        EXPECT_EQ (p.getParameterPort (r.index)->tag, r.tag) << r.index;
        EXPECT_EQ (p.getParameterPort (r.index)->kind, qn::portKindWavePoint) << r.index;
    }
    for (int wave = 0; wave < 16; ++wave)
        for (int slot = 0; slot < 40; ++slot)
        {
            const auto& table = p.getWavePointPorts (wave);
            const int x = qn::wavePointIndex (wave, slot);
            // Checks all 640 points. ASSERT ends the test at the first mismatch, where EXPECT
            // could print up to 2560 failures for one shifted index.
            ASSERT_EQ (table.x[slot], &p.ports->waves[wave].points[slot].x);
            ASSERT_EQ (table.x[slot]->index, x);
            ASSERT_EQ (table.y[slot]->index, x + 1);
            ASSERT_EQ (table.type[slot]->index, x + 2);
        }
}

// Reads what construction left behind, so it holds only while "Loop Length", "Speed Type" and
// "Used Wave" are at their defaults in the shared processor.
TEST_F (ProductProcessor, ConstructionLeavesTheOscillatorReady)
{
    auto& p = *shared;
    auto& arena = *p.ports;
    EXPECT_EQ (arena.interpolation.getStep(), 2);
    EXPECT_EQ (arena.syncDivision.getValue(), 6.0f / 18.0f); // "Loop Length" step 1: 1/4 note
    EXPECT_EQ (arena.oscMode.getStep(), qn::oscModeSynced);
    EXPECT_EQ (p.getSelectedWave(), 0);
    EXPECT_TRUE (arena.audioIn.perSample);
    EXPECT_TRUE (arena.audioOut.perSample);
    // The first program load's waves are rendered before any block.
    const auto& cubic = arena.cubicTable.data;
    // One nonzero sample is enough to tell a rendered table from a zeroed one.
    EXPECT_TRUE (
        std::any_of (std::begin (cubic), std::end (cubic), [] (float v) { return v != 0.0f; }));
    // Wave 16 is the last one, so the setup must have gone beyond the selected wave.
    EXPECT_TRUE (arena.waves[15].curve.perSample);
}

TEST_F (ProductProcessor, SteppedParametersDriveTheOscillatorPorts)
{
    auto& arena = *shared->ports;
    // Each pair is the host's value and the sync division it must produce. 0.25 is step 1 of 4 and
    // gives division step 6 of 18; 1.0 falls on the last step, 3, and gives 10.
    const std::pair<float, float> loopLengths[] = {
        {0.0f, 4.0f / 18.0f}, {0.25f, 6.0f / 18.0f}, {0.5f, 8.0f / 18.0f}, {1.0f, 10.0f / 18.0f}};
    for (const auto& [value, division] : loopLengths)
    {
        set (qn::paramLoopLength, value);
        EXPECT_EQ (arena.syncDivision.getValue(), division) << value;
    }
    // The three speed types map to the first three of the mode port's sevenths: 0.5 is step 1 and
    // gives 1/7. The row for 0.0 comes last so that the shared processor ends in Synced mode
    // again.
    const std::pair<float, float> speedTypes[] = {
        {0.5f, 1.0f / 7.0f}, {1.0f, 2.0f / 7.0f}, {0.0f, 0.0f}};
    for (const auto& [value, mode] : speedTypes)
    {
        set (qn::paramSpeedType, value);
        EXPECT_EQ (arena.oscMode.getValue(), mode) << value;
    }
    set (qn::paramLoopLength, 0.25f);
}

TEST_F (ProductProcessor, AnswersTheHostWithTheProductsName)
{
    // The literal pins the text itself; the second check keeps the host's answer and the product
    // constant from drifting apart.
    EXPECT_EQ (shared->getName(), "Tidewheel");
    EXPECT_EQ (shared->getName(), qn::productName());
}

// Each editor starts from the processor's state: a stepped parameter as its step, a continuous
// one as its value; reserved indices stay empty. A second editor finds the same cache.
TEST_F (ProductProcessor, OpensEachEditorWithItsCacheFilledFromTheCurrentState)
{
    EXPECT_TRUE (shared->hasEditor());
    // The old values are read back rather than assumed, so the end of the test restores whatever
    // was there.
    const float usedWaveBefore = shared->getParameter (qn::paramUsedWave);
    const float mixBefore = shared->getParameter (qn::paramMix);
    // Both values differ from the defaults, so a cache filled from defaults instead of the current
    // state would fail.
    set (qn::paramUsedWave, 5.0f / 16.0f);
    set (qn::paramMix, 0.3f);

    // Copies every cache entry into a tuple, so that two editors can be compared with one vector
    // comparison, and the copy outlives the editor it came from.
    const auto cacheOf = [] (qn::AudioEditorBase& editor)
    {
        std::vector<std::tuple<bool, int, float>> entries;
        for (int i = 0; i < qn::paramCount; ++i)
        {
            const auto e = editor.getCachedParameter (i);
            entries.emplace_back (e.stepped, e.step, e.value);
        }
        return entries;
    };

    // createEditor hands ownership to the caller, so the unique_ptr is what closes the editor.
    std::unique_ptr<juce::AudioProcessorEditor> first (shared->createEditor());
    auto* editor = dynamic_cast<qn::AudioEditorBase*> (first.get());
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 600, 308));
    const auto usedWave = editor->getCachedParameter (qn::paramUsedWave);
    EXPECT_TRUE (usedWave.stepped);
    // 5/16 on a parameter of 16 steps is step 5.
    EXPECT_EQ (usedWave.step, 5);
    EXPECT_FALSE (editor->getCachedParameter (qn::paramMix).stepped);
    EXPECT_EQ (editor->getCachedParameter (qn::paramMix).value, 0.3f);
    // The index after "Used Wave" is 2, one of the reserved parameters.
    const auto reserved = editor->getCachedParameter (qn::paramUsedWave + 1);
    EXPECT_FALSE (reserved.stepped);
    EXPECT_EQ (reserved.value, 0.0f);
    const auto firstCache = cacheOf (*editor);
    first.reset();

    // The closed editor is no longer fed.
    set (qn::paramMix, 0.4f);
    // Returns to the first editor's value, since the second cache must equal the first entry for
    // entry.
    set (qn::paramMix, 0.3f);

    std::unique_ptr<juce::AudioProcessorEditor> second (shared->createEditor());
    EXPECT_EQ (cacheOf (*dynamic_cast<qn::AudioEditorBase*> (second.get())), firstCache);
    // Closed before the old values go back in, so the restoring changes meet no open editor.
    second.reset();
    set (qn::paramUsedWave, usedWaveBefore);
    set (qn::paramMix, mixBefore);
}

// Every "Loop Length" step, applied by the processor, writes its step of the sync division into
// the arena: 1/8 note, 1/4 note, 1/2 note and a bar.
TEST_F (ProductProcessor, EveryLoopLengthStepWritesItsSyncDivisionStep)
{
    auto& arena = *shared->ports;
    // Steps of the sync division out of 18, in the order of the "Loop Length" steps.
    const int divisions[] = {4, 6, 8, 10};
    for (int loop = 0; loop < 4; ++loop)
    {
        set (qn::paramLoopLength, qn::valueForStep (loop, 4));
        EXPECT_EQ (arena.loopLength.getStep(), loop);
        EXPECT_EQ (arena.syncDivision.getValue(), (float) divisions[loop] / 18.0f);
        // The value must also read back as the whole step: 6/18 has to come out as step 6 despite
        // float rounding.
        EXPECT_EQ (arena.syncDivision.getStep(), divisions[loop]);
    }
    set (qn::paramLoopLength, 0.25f);
}

TEST_F (ProductProcessor, UsedWaveSelectsTheWaveAndItsHoldLevel)
{
    // Fetched once and read after each change, so the hold level must change in this same
    // oscillator.
    auto* osc = shared->getVoice()->getOsc();
    // The cubic table holds the selected wave's values, as a table of its own would.
    const auto holdsCubicValuesOf = [] (int wave)
    {
        std::vector<float> expected ((size_t) qn::WaveArithmetic::cubicTableSize);
        // The expected table is rendered afresh from the wave's own mip chain and compared over
        // its full length, so a table still partly holding the previous wave fails.
        qn::WaveArithmetic::renderCubicTable (shared->ports->waves[wave].mipChain.data,
                                              expected.data());
        return std::equal (expected.begin(), expected.end(), shared->ports->cubicTable.data);
    };
    // Zero-based waves with their hold levels; both signs occur, and neighbours such as 11 and 12
    // differ.
    const std::pair<int, float> waves[] = {{0, 1.0f},   {7, 1.0f},  {8, -1.0f},  {9, -1.0f},
                                           {11, -1.0f}, {12, 1.0f}, {14, -1.0f}, {15, 1.0f}};
    for (const auto& [wave, hold] : waves)
    {
        // Wave n is selected by n / 16, so 7/16 gives wave 7. The last wave is reached through the
        // top of the range, 1.0, instead of 15/16.
        set (qn::paramUsedWave, wave == 15 ? 1.0f : wave / 16.0f);
        EXPECT_EQ (shared->getSelectedWave(), wave);
        EXPECT_EQ (osc->getHoldLevel(), hold) << wave;
        EXPECT_TRUE (holdsCubicValuesOf (wave)) << wave;
    }
    shared->selectWave (99); // out of range stays in range
    EXPECT_EQ (shared->getSelectedWave(), 15);
    // Moves from the last wave to the first, which checks that the table follows back and also
    // restores the default.
    set (qn::paramUsedWave, 0.0f);
    EXPECT_EQ (shared->getSelectedWave(), 0);
    EXPECT_TRUE (holdsCubicValuesOf (0));
}

TEST_F (ProductProcessor, MonoBuffersUseTheLeftChannel)
{
    // A fresh processor in Synced mode with "Mix" at rest: a span's curve comes from the song
    // position, so the same span renders alike into both buffers.
    qn::AudioProcessor p;
    juce::AudioBuffer<float> mono (1, 300);
    juce::AudioBuffer<float> twice (2, 300);
    for (int n = 0; n < 300; ++n)
    {
        // A ramp from 0.5 to 0.799: no sample is zero, so a gain other than 1 shows, and
        // neighbouring samples differ, so a shifted span shows too.
        const float v = 0.5f + (float) n / 1000.0f;
        mono.setSample (0, n, v);
        twice.setSample (0, n, v);
        twice.setSample (1, n, v);
    }
    // Starts at sample 100 and covers 200 samples, up to the end of the buffer.
    p.renderVoice (p.getVoice(), mono, 100, 200);
    p.renderVoice (p.getVoice(), twice, 100, 200);
    int shaped = 0;
    for (int n = 100; n < 300; ++n)
    {
        ASSERT_EQ (mono.getSample (0, n), twice.getSample (0, n)) << n;
        ASSERT_EQ (twice.getSample (1, n), twice.getSample (0, n)) << n;
        shaped += mono.getSample (0, n) != 0.5f + (float) n / 1000.0f ? 1 : 0;
    }
    // Without this, two buffers that were never processed would pass the comparisons above.
    EXPECT_GT (shaped, 0);
    // The sample just before the span must keep its input value.
    EXPECT_EQ (mono.getSample (0, 99), 0.5f + 99.0f / 1000.0f);

    // An empty span leaves the host buffer alone, clear state included.
    juce::AudioBuffer<float> stereo (2, 64);
    // clear sets JUCE's cleared flag, and asking for a write pointer drops it. The flag therefore
    // shows whether the buffer was opened for writing, even if only zeros were written.
    stereo.clear();
    p.renderVoice (p.getVoice(), stereo, 0, 0);
    EXPECT_TRUE (stereo.hasBeenCleared());
    p.renderVoice (p.getVoice(), stereo, 0, 64);
    EXPECT_FALSE (stereo.hasBeenCleared());
}

// A processor playing Synced noise at 120 bpm in blocks of 512 through its play head, with host
// changes applied at once, as in an offline render.
struct SyncedPlayer
{
    SyncedPlayer() { processor.setPlayHead (&head); }
    // The processor holds a plain pointer to the play head, and head, declared after processor, is
    // destroyed first. The pointer is taken back before that happens.
    ~SyncedPlayer() { processor.setPlayHead (nullptr); }

    void set (int index, float value)
    {
        processor.setNonRealtime (true);
        processor.setParameter (index, value);
        processor.setNonRealtime (false);
    }

    // The block's output, from noise that depends only on the block's number.
    std::vector<float> block()
    {
        // At 120 bpm two quarter notes pass per second, so the position in quarter notes is 2 *
        // seconds.
        head.position = testsupport::FakePlayHead::positionAt (120.0, 2.0 * seconds, seconds, true);
        // Seeded with the block's number, so two players at the same block get identical input.
        juce::Random noise (blocks);
        juce::AudioBuffer<float> buffer (2, 512);
        for (int ch = 0; ch < 2; ++ch)
            for (int n = 0; n < 512; ++n)
                buffer.setSample (ch, n, noise.nextFloat() - 0.5f);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        ++blocks;
        // Advances the song by one block at 44.1 kHz; the next block's position continues from
        // here.
        seconds += 512.0 / 44100.0;
        // Left then right in one vector of 1024 floats, so a single comparison covers both
        // channels.
        std::vector<float> out (buffer.getReadPointer (0), buffer.getReadPointer (0) + 512);
        out.insert (out.end(), buffer.getReadPointer (1), buffer.getReadPointer (1) + 512);
        return out;
    }

    const float* publishedTable (int wave) { return processor.getWaveMixin()->getWaveTable (wave); }

    qn::AudioProcessor processor;
    testsupport::FakePlayHead head;
    int blocks = 0;
    double seconds = 0.0;
};

// The host moves points of wave 6 while wave 1 plays, up to the block that switches to it: from
// the switch on, the audio and wave 6's published table (what the editor draws) are those of a
// processor that played wave 6 all along. The timelines switch while wave 6's tables wait,
// while its new curve waits for its tables, and after it emptied.
TEST (WaveSwitch, AWaveMovedWhileNotInUseSoundsFromTheSwitchOnAsIfUsedAllAlong)
{
    // Zero-based: this is wave 6.
    constexpr int wave = 5;
    const float waveValue = (float) wave / (float) qn::waveCount;
    // Y follows X at + 1 and the type at + 2, so these are the level of the third point and the
    // type of the thirteenth.
    const int y = qn::wavePointIndex (wave, 2) + 1;
    const int type = qn::wavePointIndex (wave, 12) + 2;
    struct Move
    {
        int block, index;
        float value;
    };
    std::vector<Move> emptied;
    // Sets the type of all 40 points to 0 at block 2, before the switch at block 3; one point gets
    // a type again at block 4.
    for (int slot = 0; slot < qn::wavePointSlots; ++slot)
        emptied.push_back ({2, qn::wavePointIndex (wave, slot) + 2, 0.0f});
    emptied.push_back ({4, type, 0.5f});
    const struct
    {
        int switchBlock;
        std::vector<Move> moves;
    } timelines[] = {
        {3, {{1, y, 0.2f}, {2, type, 1.0f}, {3, y, 0.9f}, {4, y, 0.35f}}},
        {6, {{1, y, 0.2f}, {2, type, 1.0f}, {4, y, 0.9f}, {6, y, 0.35f}, {7, type, 0.25f}}},
        {5, {{1, y, 0.2f}}},
        {3, emptied},
    };

    for (const auto& timeline : timelines)
    {
        SCOPED_TRACE (timeline.switchBlock);
        // New processors for each timeline, so no staged rendering carries over from the one
        // before.
        SyncedPlayer allAlong, switched;
        allAlong.set (qn::paramUsedWave, waveValue);
        for (int b = 0; b < 10; ++b)
        {
            SCOPED_TRACE (b);
            for (const auto& move : timeline.moves)
                if (move.block == b)
                {
                    allAlong.set (move.index, move.value);
                    switched.set (move.index, move.value);
                }
            // Comes after the moves of the same block, so a move at the switch block still reaches
            // the wave while it is not in use.
            if (b == timeline.switchBlock)
                switched.set (qn::paramUsedWave, waveValue);

            // Both players render every block, also before the switch, to keep their song
            // positions, noise and table work in step. Only the comparison is skipped there, since
            // they play different waves.
            const auto expected = allAlong.block();
            const auto actual = switched.block();
            if (b < timeline.switchBlock)
                continue;
            // Compares bits, which is stricter than float equality: 0.0 and -0.0 would count as
            // different.
            EXPECT_EQ (
                std::memcmp (expected.data(), actual.data(), sizeof (float) * expected.size()), 0);
            EXPECT_EQ (std::memcmp (allAlong.publishedTable (wave), switched.publishedTable (wave),
                                    sizeof (float) * qn::waveTableSize),
                       0);
        }
    }
}

} // namespace
