// The wave add-on inside a processor: the 1920 wave-point parameters, their tables, the
// renderers rendered by the end of construction, and re-rendering of changed waves only.
#include "BinaryData.h"
#include "dsp/WaveArithmetic.h"
#include "dsp/WaveCubic.h"
#include "dsp/WaveCubicProcessor.h"
#include "engine/AudioProcessorBase.h"
#include "messaging/EventIds.h"
#include "product/ParameterIndices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

using qn::Wave;
using qn::waveCount;
using qn::WaveCubic;
using qn::WavePointPorts;
using qn::wavePointSlots;

// A processor with 24 reserved parameters and the cubic wave add-on, built in the product's
// order.
class WaveHostProcessor : public qn::AudioProcessorBase
{
public:
    // The order of the calls matters. The 24 reserved parameters come before the wave parameters,
    // which therefore start at index 24, and the bank is loaded only once all of them exist.
    WaveHostProcessor()
    {
        subscribe (qn::evWaveRendered);
        auto addOn = std::make_unique<qn::WaveCubicProcessor> (*this);
        // The raw pointer is taken before the move, because addOn is empty once the processor owns
        // the add-on.
        waves = addOn.get();
        setWaveMixin (std::move (addOn));
        waves->setWavePointPorts (pointPorts);
        waves->createCubicWaves (0, waveCount, true);
        addReservedParameters (24);
        waves->createWaveParameters();
        loadDefaultBank (BinaryData::defaultBank_fxb, BinaryData::defaultBank_fxbSize);
        finishConstruction();
        waves->renderAllWaves();
        // Renderings during construction are dropped from the count, so a test sees only those it
        // causes itself.
        rendered = 0;
    }

    // The timer is stopped while the object is still whole. By the time the base destructor runs,
    // the members of this class are gone.
    ~WaveHostProcessor() override { stopIdleTimer(); }

    const juce::String getName() const override { return "WaveHostProcessor"; }

    void processChunk (juce::AudioBuffer<float>&, juce::MidiBuffer&, int, int) override {}

    // Counts the event and then passes it on, so the base class still handles everything it would
    // without this override.
    void respond (const qn::Event& event) override
    {
        if (event.id == qn::evWaveRendered)
            ++rendered;
        qn::AudioProcessorBase::respond (event);
    }

    // Runs one silent audio block. Each call takes a changed wave one stage further, so a complete
    // rendering needs two calls.
    void block()
    {
        juce::AudioBuffer<float> buffer (2, 37);
        buffer.clear();
        juce::MidiBuffer midi;
        processBlock (buffer, midi);
    }

    // A wave counts as unfinished in either of two cases. After the first stage its dirty flag is
    // already cleared while its stage is not idle, so testing the flag alone would miss a
    // half-rendered wave.
    std::vector<int> dirtyWaves()
    {
        std::vector<int> dirty;
        for (int n = 0; n < waveCount; ++n)
            if (waves->getWave (n)->isDirty() || waves->getWave (n)->getStage() != Wave::stageIdle)
                dirty.push_back (n);
        return dirty;
    }

    // Not owned: the add-on belongs to the processor after setWaveMixin.
    qn::WaveCubicProcessor* waves = nullptr;
    // Pointers to the point ports, handed to the add-on before the parameters are created. The
    // registration test checks that they end up at the ports of the arena.
    WavePointPorts pointPorts[waveCount];
    int rendered = 0;
};

// A clock that stands still until a test adds to time, so idle periods need no real waiting.
class SteppedClock : public qn::MillisecondClock
{
public:
    juce::uint32 now() const override { return time; }
    juce::uint32 time = 100000;
};

class WaveProcessorTest : public testing::Test
{
protected:
    // Each test gets a processor of its own, with the factory bank loaded and nothing left to
    // render.
    std::unique_ptr<WaveHostProcessor> processor = std::make_unique<WaveHostProcessor>();
};

TEST_F (WaveProcessorTest, RegistersTheWavePointParameters)
{
    auto& p = *processor;
    // 24 reserved parameters plus 16 waves * 40 slots * 3 parameters = 24 + 1920 = 1944.
    EXPECT_EQ (p.getParameterCount(), 1944);

    struct Case
    {
        int index;
        const char* name;
        int steps, tag;
    };
    // Slots 1 to 20 of all waves are registered first, then slots 21 to 40 of all waves. Wave2.1 X
    // is thus 24 + 3 * 20 = 84, and Wave1.21 X is 24 + 16 * 60 = 984. The names count from 1, the
    // tags from 0, and 0 steps stands for the continuous Y.
    const Case cases[] = {{24, "Wave1.1 X", 8192, 0},     {25, "Wave1.1 Y", 0, 0},
                          {26, "Wave1.1 Type", 4, 0},     {84, "Wave2.1 X", 8192, 1},
                          {981, "Wave16.20 X", 8192, 15}, {984, "Wave1.21 X", 8192, 0},
                          {1943, "Wave16.40 Type", 4, 15}};
    for (const auto& c : cases)
    {
        const auto* port = p.getParameterPort (c.index);
        ASSERT_NE (port, nullptr) << c.index;
        EXPECT_EQ (p.getParameterName (c.index), juce::String (c.name));
        EXPECT_EQ (port->steps, c.steps) << c.index;
        EXPECT_EQ (port->tag, c.tag) << c.index;
        EXPECT_EQ (port->kind, (int) qn::portKindWavePoint) << c.index;
    }

    // The parameter list, the arena record and the port pointers must all lead to the same port
    // objects. The addresses are compared, since equal values in separate copies would not show a
    // broken link.
    auto* editData = p.waves->getWaveEditData();
    for (int wave = 0; wave < waveCount; ++wave)
    {
        auto& record = p.ports->waves[wave];
        for (int slot = 0; slot < wavePointSlots; ++slot)
        {
            const int x = qn::wavePointIndex (wave, slot);
            ASSERT_EQ (p.getParameterPort (x), &record.points[slot].x);
            ASSERT_EQ (p.getParameterPort (x + 1), &record.points[slot].y);
            ASSERT_EQ (p.getParameterPort (x + 2), &record.points[slot].type);
            ASSERT_EQ (p.pointPorts[wave].x[slot], &record.points[slot].x);
            ASSERT_EQ (p.pointPorts[wave].y[slot], &record.points[slot].y);
            ASSERT_EQ (p.pointPorts[wave].type[slot], &record.points[slot].type);
            ASSERT_EQ (editData->xParameterIds[wave][slot], x);
            ASSERT_EQ (editData->yParameterIds[wave][slot], x + 1);
            ASSERT_EQ (editData->typeParameterIds[wave][slot], x + 2);
        }
        EXPECT_EQ (p.waves->getWaveTableSize (wave), 8192);
        EXPECT_EQ (p.waves->getWaveTable (wave), p.waves->getWave (wave)->getTable());
        EXPECT_NE (dynamic_cast<WaveCubic*> (p.waves->getWave (wave)), nullptr);
    }
    // Indices just outside 0..15 give null instead of an entry of the array.
    EXPECT_EQ (p.waves->getWave (16), nullptr);
    EXPECT_EQ (p.waves->getWave (-1), nullptr);
    EXPECT_EQ (p.waves->getWaveTable (16), nullptr);
}

TEST_F (WaveProcessorTest, FirstBlockPlaysTheRenderedFactoryWaves)
{
    auto& p = *processor;
    // The program load marked every wave dirty; the end of construction rendered them all.
    EXPECT_TRUE (p.dirtyWaves().empty());
    for (int wave = 0; wave < waveCount; ++wave)
    {
        const auto& record = p.ports->waves[wave];
        EXPECT_TRUE (record.curve.perSample);
        // The published table is a copy of the first 8192 samples of the mip chain.
        const float* table = p.waves->getWaveTable (wave);
        EXPECT_TRUE (std::equal (table, table + 8192, record.mipChain.data)) << wave;
    }
    // There is one cubic table for the whole processor, so it can be compared only with the wave
    // it currently belongs to.
    const auto& used = p.ports->waves[p.waves->getCubicWave()];
    EXPECT_EQ (p.ports->cubicTable.data[32 * 100], used.mipChain.data[100]);
    // Wave 1 falls from full level at step 4096: its table is not flat.
    const float* table = p.waves->getWaveTable (0);
    // Samples run from -1 to 1, so a range above 1 rules out a table that was merely cleared.
    EXPECT_GT (*std::max_element (table, table + 8192) - *std::min_element (table, table + 8192),
               1.0f);

    // With nothing dirty, a block must not render again.
    p.block();
    EXPECT_EQ (p.rendered, 0);
}

TEST_F (WaveProcessorTest, ChangeOfAnyPointParameterRendersOnlyItsWave)
{
    auto& p = *processor;
    const int wave = 4;
    const int slot = 27;
    // One value each for X, Y and type, in the order of their indices; which is added to the index
    // of X.
    const float values[] = {0.3f, 0.7f, 0.5f};
    for (int which = 0; which < 3; ++which)
    {
        SCOPED_TRACE (which);
        p.rendered = 0;
        p.setParameterFromEditor (qn::wavePointIndex (wave, slot) + which, values[which], false);
        // The first block renders the curve and sends no event. The second fills the tables and
        // sends it, and the third finds nothing to do.
        p.block();
        EXPECT_EQ (p.dirtyWaves(), std::vector<int>{wave});
        EXPECT_EQ (p.waves->getWave (wave)->getStage(), Wave::stageCurveReady);
        EXPECT_EQ (p.rendered, 0);
        p.block();
        EXPECT_TRUE (p.dirtyWaves().empty());
        EXPECT_EQ (p.rendered, 1);
        p.block();
        EXPECT_EQ (p.rendered, 1);
    }
    // Slot 27 of wave 5 is now a point of type 2 at step 0.3 * 8192.
    EXPECT_EQ (p.ports->waves[wave].points[slot].type.getStep(), 2);
}

// The cubic values of wave n as a table of its own would hold them.
std::vector<float> cubicValuesOf (const qn::WaveRecord& record)
{
    // The values are computed from the record's present mip chain. After a point change they stay
    // the old ones until the second stage has run.
    std::vector<float> cubic ((size_t) qn::WaveArithmetic::cubicTableSize);
    qn::WaveArithmetic::renderCubicTable (record.mipChain.data, cubic.data());
    return cubic;
}

TEST_F (WaveProcessorTest, TheCubicTableHoldsTheValuesOfTheWaveInUseOnly)
{
    auto& p = *processor;
    const auto& table = p.ports->cubicTable.data;
    // True only if every float matches exactly, so it also fails for the right wave with an
    // outdated table.
    const auto holds = [&] (int wave)
    {
        const auto expected = cubicValuesOf (p.ports->waves[wave]);
        return std::equal (expected.begin(), expected.end(), table);
    };
    EXPECT_EQ (p.waves->getCubicWave(), 0);
    EXPECT_TRUE (holds (0));

    // Selecting a wave fills the table at once; no block is needed in between.
    p.waves->selectCubicWave (5);
    EXPECT_EQ (p.waves->getCubicWave(), 5);
    EXPECT_TRUE (holds (5));
    // This shows that the two waves really differ, without which holds (5) would prove nothing.
    EXPECT_FALSE (holds (0));
    // The nearest indices outside 0..15 are ignored, and the selection stays at 5.
    for (const int outside : {-1, 16})
    {
        p.waves->selectCubicWave (outside);
        EXPECT_EQ (p.waves->getCubicWave(), 5);
    }

    // Another wave's rendering leaves the table alone.
    const std::vector<float> before (std::begin (table), std::end (table));
    // Wave 0 is no longer the wave in use. Its two blocks render it completely, as the event count
    // shows, without touching the shared table.
    p.setParameterFromEditor (qn::wavePointIndex (0, 1) + 1, 0.5f, false);
    p.block();
    p.block();
    EXPECT_EQ (p.rendered, 1);
    EXPECT_TRUE (std::equal (before.begin(), before.end(), table));

    // The wave in use: the new values come with its mip chain, in the second stage.
    p.setParameterFromEditor (qn::wavePointIndex (5, 2) + 1, 0.9f, false);
    // After the first block only the curve is new, so the table must still match the old copy.
    p.block();
    EXPECT_TRUE (std::equal (before.begin(), before.end(), table));
    p.block();
    // The counter is not reset in this test: one event from wave 0 and one from wave 5.
    EXPECT_EQ (p.rendered, 2);
    EXPECT_TRUE (holds (5));
    // Guards against an edit that has no effect, with which holds (5) would succeed on unchanged
    // values.
    EXPECT_FALSE (std::equal (before.begin(), before.end(), table));
}

TEST_F (WaveProcessorTest, ChangesToTwoWavesInOneBlockRenderBoth)
{
    auto& p = *processor;
    // Both waves go through their stages side by side, so two blocks are enough for the pair and
    // each sends its own event.
    p.setParameterFromEditor (qn::wavePointIndex (1, 3) + 1, 0.25f, false);
    p.setParameterFromEditor (qn::wavePointIndex (12, 30) + 1, 0.75f, false);
    p.block();
    EXPECT_EQ (p.dirtyWaves(), (std::vector<int>{1, 12}));
    p.block();
    EXPECT_TRUE (p.dirtyWaves().empty());
    EXPECT_EQ (p.rendered, 2);
}

TEST_F (WaveProcessorTest, IdleTimerRendersAChangeWhileTheHostSendsNoBlocks)
{
    auto& p = *processor;
    SteppedClock clock;
    p.setMillisecondClock (clock);
    // A block at clock time 100000; after it the test sends no more, and 1300 ms pass before the
    // timer is called.
    p.block();

    p.setParameterFromEditor (qn::wavePointIndex (6, 0) + 1, 0.1f, false);
    clock.time += 1300;
    // The timer takes the place of a block and likewise advances the wave by one stage per call.
    p.timerCallback();
    EXPECT_EQ (p.dirtyWaves(), std::vector<int>{6});
    p.timerCallback();
    EXPECT_TRUE (p.dirtyWaves().empty());
    EXPECT_EQ (p.rendered, 1);
    // The processor outlives the local clock, so it is given the system clock back before this one
    // goes out of scope.
    p.setMillisecondClock (qn::MillisecondClock::system());
}

TEST_F (WaveProcessorTest, IgnoresChangesOfIndicesThatAreNoWavePoints)
{
    auto& p = *processor;
    // These are a negative index, both ends of the reserved range, the first index past the wave
    // parameters and one far beyond.
    for (const int index : {-1, 0, 23, 1944, 100000})
        p.waves->waveParameterChanged (index);
    EXPECT_TRUE (p.dirtyWaves().empty());

    // The type of the last slot of wave 10: 984 + 3 * (20 * 9 + 19) + 2 = 1583. The call alone
    // marks the wave dirty, although no value has changed.
    p.waves->waveParameterChanged (qn::wavePointIndex (9, 39) + 2);
    EXPECT_EQ (p.dirtyWaves(), std::vector<int>{9});
}

TEST_F (WaveProcessorTest, EditorLockDelaysOnlyThePublishedCopy)
{
    auto& p = *processor;
    auto& lock = p.waves->getWaveEditData()->tableLock;
    p.setParameterFromEditor (qn::wavePointIndex (0, 1) + 1, 0.5f, false);
    {
        // The lock is held by the same thread that runs the blocks. A renderer that waited for it
        // would never return, so reaching the checks shows that it only tries the lock.
        const juce::SpinLock::ScopedLockType editorPaints (lock);
        p.block();
        p.block();
        EXPECT_EQ (p.waves->getWave (0)->getStage(), Wave::stagePublishPending);
        EXPECT_EQ (p.rendered, 0);
        // The mip chain is already new while the published table still holds the old rendering, so
        // the two must differ.
        const auto& record = p.ports->waves[0];
        EXPECT_FALSE (std::equal (record.mipChain.data, record.mipChain.data + 8192,
                                  p.waves->getWaveTable (0)));
    }
    // With the lock free, one more block makes the copy and sends the event that was held back.
    p.block();
    EXPECT_EQ (p.rendered, 1);
    const auto& record = p.ports->waves[0];
    EXPECT_TRUE (
        std::equal (record.mipChain.data, record.mipChain.data + 8192, p.waves->getWaveTable (0)));
}

TEST_F (WaveProcessorTest, EveryStateLoadIsCountedInTheWaveEditRecord)
{
    auto& p = *processor;
    // A reference to the live counter, so each later load() sees the current value.
    const auto& loads = p.waves->getWaveEditData()->programLoads;
    const uint32_t before = loads.load();

    juce::MemoryBlock bank;
    p.getStateInformation (bank);
    // A whole bank counts as one load, however many programs it holds.
    p.setStateInformation (bank.getData(), (int) bank.getSize());
    EXPECT_EQ (loads.load(), before + 1);

    juce::MemoryBlock program;
    p.getCurrentProgramStateInformation (program);
    // Loading a single program counts once as well.
    p.setCurrentProgramStateInformation (program.getData(), (int) program.getSize());
    EXPECT_EQ (loads.load(), before + 2);

    p.setStateInformation (bank.getData(), 10); // too short: ignored, nothing loaded
    EXPECT_EQ (loads.load(), before + 2);
}

} // namespace
