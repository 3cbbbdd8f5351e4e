// The wave add-on inside a processor: the 1920 wave-point parameters, their tables, the
// renderers rendered by the end of construction, and re-rendering of changed waves only.
#include "BinaryData.h"
#include "dsp/WaveArithmetic.h"
#include "dsp/WaveCubic.h"
#include "dsp/WaveCubicProcessor.h"
#include "engine/AudioProcessorBase.h"
#include "engine/Document.h"
#include "graph/ParameterRules.h"
#include "messaging/EventIds.h"
#include "product/ParameterIndices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using qn::Wave;
using qn::WaveArithmetic;
using qn::waveCount;
using qn::WaveCubic;
using qn::WavePointPorts;
using qn::wavePointSlots;

// A processor with the cubic wave add-on, built in the product's order: "Used Wave" at its
// index selects the wave in use, the other 23 parameters before the wave points are reserved.
class WaveHostProcessor : public qn::AudioProcessorBase
{
public:
    // Parameters take their indices in the order they are created, so the order of these calls is
    // fixed. The two reserved runs and "Used Wave" fill the indices below paramFirstWavePoint: u
    // reserved, 1 created, then 24 - u - 1 reserved, which makes 24 in all. A parameter added or
    // left out here would shift every wave point index.
    WaveHostProcessor()
    {
        subscribe (qn::evWaveRendered);
        auto addOn = std::make_unique<qn::WaveCubicProcessor> (*this);
        waves = addOn.get();
        // Ownership passes to the base class here. The plain pointer in waves stays usable because
        // the add-on lives on as the processor's mixin.
        setWaveMixin (std::move (addOn));
        waves->setWavePointPorts (pointPorts);
        waves->createCubicWaves (0, waveCount, true);
        addReservedParameters (qn::paramUsedWave);
        createParameter ("Used Wave", waveCount, qn::portKindParameter);
        addReservedParameters (qn::paramFirstWavePoint - qn::paramUsedWave - 1);
        waves->createWaveParameters();
        loadDefaultBank (BinaryData::defaultBank_fxb, BinaryData::defaultBank_fxbSize);
        finishConstruction();
        waves->renderAllWaves();
        // The subscription above is already in force while the bank is loaded and the waves are
        // rendered, so the count starts again from zero for the tests.
        rendered = 0;
    }

    // The timer is stopped while this object is still whole. Left to the base destructor, it could
    // fire after the overrides and members of this class are gone.
    ~WaveHostProcessor() override { stopIdleTimer(); }

    const juce::String getName() const override { return "WaveHostProcessor"; }

    void processChunk (juce::AudioBuffer<float>&, juce::MidiBuffer&, int, int) override {}

    void steppedParameterChanged (int index, int step) override
    {
        // The base class handles the change first; the cubic table then follows "Used Wave", whose
        // steps 0 to 15 are the wave numbers.
        qn::AudioProcessorBase::steppedParameterChanged (index, step);
        if (index == qn::paramUsedWave)
            waves->selectCubicWave (step);
    }

    void respond (const qn::Event& event) override
    {
        // One event stands for one published table, so this counts finished copies for the editor
        // and not started renderings.
        if (event.id == qn::evWaveRendered)
            ++rendered;
        // The event is passed on, so that counting takes nothing away from the base class.
        qn::AudioProcessorBase::respond (event);
    }

    void block()
    {
        // The audio itself does not matter, as processChunk does nothing. What the tests need from
        // a block is that processBlock takes in waiting parameter changes and moves the wave
        // renderers one stage on.
        juce::AudioBuffer<float> buffer (2, 37);
        buffer.clear();
        juce::MidiBuffer midi;
        processBlock (buffer, midi);
    }

    std::vector<int> dirtyWaves()
    {
        // The numbers come out in ascending order, which lets a test compare the result with a
        // list such as {1, 12}.
        std::vector<int> dirty;
        // Both conditions are needed. The first stage clears the dirty flag, so a wave with a new
        // curve but old tables shows up by its stage alone.
        for (int n = 0; n < waveCount; ++n)
            if (waves->getWave (n)->isDirty() || waves->getWave (n)->getStage() != Wave::stageIdle)
                dirty.push_back (n);
        return dirty;
    }

    qn::WaveCubicProcessor* waves = nullptr;
    WavePointPorts pointPorts[waveCount];
    int rendered = 0;
};

class SteppedClock : public qn::MillisecondClock
{
public:
    // Time stands still until a test writes to the field, so idle periods have an exact length and
    // no test has to sleep.
    juce::uint32 now() const override { return time; }
    juce::uint32 time = 100000;
};

class WaveProcessorTest : public testing::Test
{
protected:
    // googletest builds a fresh fixture for each test, so no test sees the waves another one
    // changed.
    std::unique_ptr<WaveHostProcessor> processor = std::make_unique<WaveHostProcessor>();
};

TEST_F (WaveProcessorTest, RegistersTheWavePointParameters)
{
    auto& p = *processor;
    // 24 parameters come before the wave points, then 16 waves * 40 slots * 3 fields = 1920.
    EXPECT_EQ (p.getParameterCount(), 1944);

    struct Case
    {
        int index;
        const char* name;
        // A step count of 0 marks a continuous parameter, as Y is. The tag is the wave number
        // counted from 0, while the names count waves and slots from 1.
        int steps, tag;
    };
    // The indices do not run through all 40 slots of a wave at once. Slots 1 to 20 of the 16 waves
    // come first, 60 parameters a wave, then slots 21 to 40 in the same way. Wave 2 therefore
    // starts at 24 + 60 = 84, and slot 21 of wave 1 at 24 + 16 * 60 = 984.
    const Case cases[] = {{24, "Wave1.1 X", 8192, 0},     {25, "Wave1.1 Y", 0, 0},
                          {26, "Wave1.1 Type", 4, 0},     {84, "Wave2.1 X", 8192, 1},
                          {981, "Wave16.20 X", 8192, 15}, {984, "Wave1.21 X", 8192, 0},
                          {1943, "Wave16.40 Type", 4, 15}};
    for (const auto& c : cases)
    {
        const auto* port = p.getParameterPort (c.index);
        // An assertion that ends the test, since the port is dereferenced below.
        ASSERT_NE (port, nullptr) << c.index;
        EXPECT_EQ (p.getParameterName (c.index), juce::String (c.name));
        EXPECT_EQ (port->steps, c.steps) << c.index;
        EXPECT_EQ (port->tag, c.tag) << c.index;
        EXPECT_EQ (port->kind, (int) qn::portKindWavePoint) << c.index;
    }

    auto* editData = p.waves->getWaveEditData();
    for (int wave = 0; wave < waveCount; ++wave)
    {
        auto& record = p.ports->waves[wave];
        for (int slot = 0; slot < wavePointSlots; ++slot)
        {
            const int x = qn::wavePointIndex (wave, slot);
            // Addresses are compared, not values: the parameter, the add-on's port list and the
            // arena record must all lead to the same port, or a change made through one would not
            // reach the others.
            ASSERT_EQ (p.getParameterPort (x), &record.points[slot].x);
            ASSERT_EQ (p.getParameterPort (x + 1), &record.points[slot].y);
            ASSERT_EQ (p.getParameterPort (x + 2), &record.points[slot].type);
            ASSERT_EQ (p.pointPorts[wave].x[slot], &record.points[slot].x);
            ASSERT_EQ (p.pointPorts[wave].y[slot], &record.points[slot].y);
            ASSERT_EQ (p.pointPorts[wave].type[slot], &record.points[slot].type);
            // The editor finds the parameters of a point through these ids, so they have to agree
            // with the index layout above.
            ASSERT_EQ (editData->xParameterIds[wave][slot], x);
            ASSERT_EQ (editData->yParameterIds[wave][slot], x + 1);
            ASSERT_EQ (editData->typeParameterIds[wave][slot], x + 2);
        }
        EXPECT_EQ (p.waves->getWaveTableSize (wave), 8192);
        EXPECT_EQ (p.waves->getWaveTable (wave), p.waves->getWave (wave)->getTable());
        EXPECT_NE (dynamic_cast<WaveCubic*> (p.waves->getWave (wave)), nullptr);
    }
    // Wave numbers outside 0 to 15 give null, so a caller with an unchecked number has to test the
    // result.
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
        const float* table = p.waves->getWaveTable (wave);
        // The published table is a copy of the first 8192 values of the mip chain.
        EXPECT_TRUE (std::equal (table, table + 8192, record.mipChain.data)) << wave;
    }
    const auto& used = p.ports->waves[p.waves->getCubicWave()];
    // Value 100 of the mip chain appears at 32 * 100 = 3200 in the cubic table, which takes 32
    // floats per table step here.
    EXPECT_EQ (p.ports->cubicTable.data[32 * 100], used.mipChain.data[100]);
    // Wave 1 falls from full level at step 4096: its table is not flat.
    const float* table = p.waves->getWaveTable (0);
    EXPECT_GT (*std::max_element (table, table + 8192) - *std::min_element (table, table + 8192),
               1.0f);

    // With no wave dirty, a block has nothing to render and publishes nothing.
    p.block();
    EXPECT_EQ (p.rendered, 0);
}

TEST_F (WaveProcessorTest, ChangeOfAnyPointParameterRendersOnlyItsWave)
{
    auto& p = *processor;
    // Wave 4 is not the wave in use, which is wave 0 after construction. Slot 27 lies in the
    // second run of indices: 24 + 960 + 4 * 60 + 7 * 3 = 1245 for X, then 1246 for Y and 1247 for
    // the type.
    const int wave = 4;
    const int slot = 27;
    const float values[] = {0.3f, 0.7f, 0.5f};
    for (int which = 0; which < 3; ++which)
    {
        SCOPED_TRACE (which);
        p.rendered = 0;
        p.setParameterFromEditor (qn::wavePointIndex (wave, slot) + which, values[which], false);
        p.block();
        // The first block builds the curve of this wave and leaves the other 15 alone.
        EXPECT_EQ (p.dirtyWaves(), std::vector<int>{wave});
        EXPECT_EQ (p.waves->getWave (wave)->getStage(), Wave::stageCurveReady);
        EXPECT_EQ (p.rendered, 0);
        // The second block makes the tables from that curve and publishes them. The third has
        // nothing left to do, so the count stays at 1.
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
    std::vector<float> cubic ((size_t) qn::WaveArithmetic::cubicTableSize);
    // The expected values are computed from the wave's own mip chain, so they can be had for any
    // wave, in use or not.
    qn::WaveArithmetic::renderCubicTable (record.mipChain.data, cubic.data());
    return cubic;
}

TEST_F (WaveProcessorTest, TheCubicTableHoldsTheValuesOfTheWaveInUseOnly)
{
    auto& p = *processor;
    // This is a reference to the array itself. A plain pointer would lose the size that std::begin
    // and std::end need below.
    const auto& table = p.ports->cubicTable.data;
    const auto holds = [&] (int wave)
    {
        const auto expected = cubicValuesOf (p.ports->waves[wave]);
        return std::equal (expected.begin(), expected.end(), table);
    };
    EXPECT_EQ (p.waves->getCubicWave(), 0);
    EXPECT_TRUE (holds (0));

    // Selecting a wave fills the cubic table at once from the mip chain that wave already has; no
    // block has to run in between.
    p.waves->selectCubicWave (5);
    EXPECT_EQ (p.waves->getCubicWave(), 5);
    EXPECT_TRUE (holds (5));
    EXPECT_FALSE (holds (0));
    for (const int outside : {-1, 16})
    {
        // A number outside 0 to 15 is ignored and the selection stays as it was.
        p.waves->selectCubicWave (outside);
        EXPECT_EQ (p.waves->getCubicWave(), 5);
    }

    // Another wave's rendering leaves the table alone.
    const std::vector<float> before (std::begin (table), std::end (table));
    // Wave 0 is no longer in use, so two blocks render and publish it without writing to the
    // shared cubic table.
    p.setParameterFromEditor (qn::wavePointIndex (0, 1) + 1, 0.5f, false);
    p.block();
    p.block();
    EXPECT_EQ (p.rendered, 1);
    EXPECT_TRUE (std::equal (before.begin(), before.end(), table));

    // The wave in use: the new values come with its mip chain, in the second stage.
    p.setParameterFromEditor (qn::wavePointIndex (5, 2) + 1, 0.9f, false);
    p.block();
    // After the first stage the oscillator still reads the old table; a new curve alone must not
    // change what is heard through it.
    EXPECT_TRUE (std::equal (before.begin(), before.end(), table));
    p.block();
    EXPECT_EQ (p.rendered, 2);
    EXPECT_TRUE (holds (5));
    EXPECT_FALSE (std::equal (before.begin(), before.end(), table));
}

TEST_F (WaveProcessorTest, ChangesToTwoWavesInOneBlockRenderBoth)
{
    auto& p = *processor;
    // One of the two waves is in use and publishes its own table. The other takes the single copy
    // per block that waves not in use get. With neither in use the second copy would come a block
    // later, and the count below would be 1.
    p.waves->selectCubicWave (12);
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
    // This block runs at time 100000 and the first callback comes at 101300, which is long enough
    // without blocks for the timer to take over their work.
    p.block();

    p.setParameterFromEditor (qn::wavePointIndex (6, 0) + 1, 0.1f, false);
    clock.time += 1300;
    // A callback does the work of one block: the first builds the curve, the second the tables and
    // the copy. The clock need not move between them.
    p.timerCallback();
    EXPECT_EQ (p.dirtyWaves(), std::vector<int>{6});
    p.timerCallback();
    EXPECT_TRUE (p.dirtyWaves().empty());
    EXPECT_EQ (p.rendered, 1);
    // The clock is a local variable, but the processor lives until the fixture is torn down, so it
    // must let go of the clock before the test body ends.
    p.setMillisecondClock (qn::MillisecondClock::system());
}

TEST_F (WaveProcessorTest, IgnoresChangesOfIndicesThatAreNoWavePoints)
{
    auto& p = *processor;
    // 23 is the last index before the wave points and 1944 the first one after them; both
    // neighbours of the range are tried as well as far values.
    for (const int index : {-1, 0, 23, 1944, 100000})
        p.waves->waveParameterChanged (index);
    EXPECT_TRUE (p.dirtyWaves().empty());

    // The last field of the last slot of wave 9, index 24 + 960 + 9 * 60 + 19 * 3 + 2 = 1583. The
    // wave is marked at once, without a block.
    p.waves->waveParameterChanged (qn::wavePointIndex (9, 39) + 2);
    EXPECT_EQ (p.dirtyWaves(), std::vector<int>{9});
}

// What a host does before a block in the timelines below: moves a point of the wave under
// test through the update ring, switches "Used Wave" to a wave, or loads a bank that holds a
// point's new value and a wave for "Used Wave". Moves and loads reach both processors; in the
// processor that has the wave in use from the start, switches do nothing and loads keep it.
struct Action
{
    enum Kind
    {
        move,
        use,
        load
    };
    Kind kind = move;
    int slot = 0;
    int field = 0; // 0 X, 1 Y, 2 Type
    float value = 0.0f;
    // The wave number for "Used Wave" in a use or a load. A move leaves it unread, as moves go to
    // the wave under test.
    int wave = 0;
};

Action moveX (int slot, float x)
{
    return {Action::move, slot, 0, x};
}
Action moveY (int slot, float y)
{
    return {Action::move, slot, 1, y};
}
Action setType (int slot, int type)
{
    // The step is turned into the parameter value that reads back as this step, since moves are
    // sent as values. Type 0 takes the point away.
    return {Action::move, slot, 2, qn::valueForStep (type, 4)};
}
Action use (int wave)
{
    return {Action::use, 0, 0, 0.0f, wave};
}
Action loadWith (int slot, float y, int wave)
{
    return {Action::load, slot, 1, y, wave};
}

using Timeline = std::vector<std::vector<Action>>; // the actions before each block

// Counted from 0, so this is the wave named Wave6. The other wave is the one a new processor
// starts with.
constexpr int testedWave = 5;
constexpr int otherWave = 0;

void loadBank (WaveHostProcessor& p, const Action& action, int usedWave)
{
    juce::MemoryBlock bank;
    // The bank is the processor's own current state with two values replaced, so loading it keeps
    // the points moved earlier in the timeline.
    p.getStateInformation (bank);
    const auto setValue = [&] (int index, float value)
    {
        // Parameters are stored as consecutive 4-byte floats behind the bank and program headers.
        const auto offset = (size_t) (qn::DocumentBank::programOffset +
                                      qn::DocumentProgram::paramsOffset + 4 * index);
        bank.copyFrom (&value, (int) offset, sizeof (value));
    };
    setValue (qn::wavePointIndex (testedWave, action.slot) + action.field, action.value);
    // The two processors load the same point but may need different values here: the reference
    // must keep the tested wave in use through the load.
    setValue (qn::paramUsedWave, qn::valueForStep (usedWave, waveCount));
    p.setStateInformation (bank.getData(), (int) bank.getSize());
}

void run (WaveHostProcessor& p, const Action& action, bool keepsTestedWave)
{
    switch (action.kind)
    {
        case Action::move:
            p.setParameterFromEditor (qn::wavePointIndex (testedWave, action.slot) + action.field,
                                      action.value, false);
            break;
        case Action::use:
            // The reference processor skips all switches, including those away from the tested
            // wave, which keeps it in use from start to end.
            if (!keepsTestedWave)
                p.setParameterFromEditor (qn::paramUsedWave,
                                          qn::valueForStep (action.wave, waveCount), false);
            break;
        case Action::load:
            // The load still reaches the reference processor, because the point's new value has to
            // arrive in both.
            loadBank (p, action, keepsTestedWave ? testedWave : action.wave);
            break;
    }
}

// What the oscillator and the editor read of the wave: its curve (all of it while the wave
// has points; an empty wave's curve is read at its first sample only), its mip chain, the
// cubic table that the wave in use holds, its published copy, and its stage.
void expectSameWave (WaveHostProcessor& expected, WaveHostProcessor& actual)
{
    const auto& a = expected.ports->waves[testedWave];
    const auto& b = actual.ports->waves[testedWave];
    // The flag tells a reader whether the curve holds a value per sample or just one, so it has to
    // agree before the data can be compared.
    ASSERT_EQ (a.curve.perSample, b.curve.perSample);
    if (a.curve.perSample)
        EXPECT_TRUE (
            std::equal (a.curve.data, a.curve.data + WaveArithmetic::curveSize, b.curve.data));
    else
        EXPECT_EQ (b.curve.data[0], 0.0f);
    // Compared for an empty wave too. Emptying leaves the last mip chain in place, so a wave that
    // was not in use must hold the tables of the points it had before it was emptied.
    EXPECT_TRUE (std::equal (a.mipChain.data, a.mipChain.data + WaveArithmetic::mipChainSize,
                             b.mipChain.data));
    // There is one cubic table per processor. This comparison makes sense only when both have the
    // tested wave in use, which the caller checks.
    EXPECT_TRUE (std::equal (expected.ports->cubicTable.data,
                             expected.ports->cubicTable.data + WaveArithmetic::cubicTableSize,
                             actual.ports->cubicTable.data));
    const float* published = expected.waves->getWaveTable (testedWave);
    EXPECT_TRUE (std::equal (published, published + qn::waveTableSize,
                             actual.waves->getWaveTable (testedWave)));
    const auto* wa = expected.waves->getWave (testedWave);
    const auto* wb = actual.waves->getWave (testedWave);
    EXPECT_EQ (wa->getStage(), wb->getStage());
    EXPECT_EQ (wa->isDirty(), wb->isDirty());
    EXPECT_EQ (wa->getPointCount(), wb->getPointCount());
}

// Wave 6 of the default bank has points in slots 0..8; these actions take them all away.
std::vector<Action> emptyingTheWave()
{
    std::vector<Action> actions;
    // All 40 slots are set, not just the nine with points, so the result does not depend on
    // earlier actions that may have filled others.
    for (int slot = 0; slot < wavePointSlots; ++slot)
        actions.push_back (setType (slot, 0));
    return actions;
}

TEST (WaveNotInUse, OnceUsedItsCurveAndTablesAreThoseOfAWaveInUseAllAlong)
{
    const auto emptied = emptyingTheWave();
    const struct
    {
        const char* name;
        Timeline blocks;
    } timelines[] = {
        {"switched in the block of a move, after it", {{moveY (2, 0.1f), use (testedWave)}}},
        {"switched in the block of a move, before it", {{use (testedWave), moveY (2, 0.1f)}}},
        {"moved one block before the switch", {{moveX (3, 0.6f)}, {use (testedWave)}}},
        {"moved two blocks before the switch", {{moveX (3, 0.6f)}, {}, {use (testedWave)}}},
        {"moved in many blocks, resting before the switch",
         {{moveY (1, 0.9f)},
          {moveX (4, 0.2f)},
          {setType (5, 3)},
          {moveY (0, 0.4f)},
          {},
          {},
          {},
          {use (testedWave)}}},
        {"moved in every block, the switch among the moves",
         {{moveY (1, 0.9f)},
          {moveX (4, 0.2f)},
          {setType (5, 3), use (testedWave)},
          {moveY (0, 0.4f)},
          {moveX (6, 0.7f)}}},
        {"moved between the two stages of a rendering, switched in the second",
         {{moveY (1, 0.9f)}, {moveX (4, 0.2f), use (testedWave)}}},
        {"switched away and back within one block",
         {{moveY (2, 0.3f)},
          {moveX (3, 0.1f), use (testedWave), use (otherWave), moveY (4, 0.8f), use (testedWave)}}},
        {"emptied while not in use, switched, then given a point",
         {emptied, {}, {use (testedWave)}, {setType (7, 2)}}},
        {"emptied and given a point again while not in use",
         {emptied, {setType (7, 1)}, {}, {use (testedWave)}}},
        {"emptied in the block of the switch", {{moveY (2, 0.3f)}, {emptied}, {use (testedWave)}}},
        {"emptied while its tables wait, switched between the stages of the emptying",
         {{moveY (2, 0.3f)}, emptied, {}, {use (testedWave)}}},
        {"a bank load that moves a point and switches to the wave",
         {{loadWith (2, 0.2f, testedWave)}}},
        {"a bank load while not in use, the switch two blocks later",
         {{loadWith (2, 0.2f, otherWave)}, {}, {use (testedWave)}}},
        {"a bank load between the stages of a rendering while not in use",
         {{moveX (3, 0.6f)}, {loadWith (2, 0.2f, otherWave)}, {use (testedWave)}}},
    };

    for (const auto& timeline : timelines)
    {
        SCOPED_TRACE (timeline.name);
        // Both processors are new for each timeline, so no curve or pending copy carries over from
        // the one before.
        auto allAlong = std::make_unique<WaveHostProcessor>();
        auto switched = std::make_unique<WaveHostProcessor>();
        allAlong->setParameterFromEditor (qn::paramUsedWave,
                                          qn::valueForStep (testedWave, waveCount), false);
        // One block brings the switch of the reference processor into effect; the other runs one
        // as well, so both have seen the same number of blocks.
        allAlong->block();
        switched->block();

        // The timeline, then a move in the block after it and two quiet blocks.
        auto blocks = timeline.blocks;
        // A point is moved once the wave is in use, and the two quiet blocks leave time for its
        // curve and its tables. This shows that the wave renders normally after the switch and not
        // just that it caught up.
        blocks.push_back ({moveY (8, 0.65f)});
        blocks.push_back ({});
        blocks.push_back ({});
        for (size_t b = 0; b < blocks.size(); ++b)
        {
            SCOPED_TRACE ("block " + std::to_string (b));
            for (const auto& action : blocks[b])
            {
                run (*allAlong, action, true);
                run (*switched, action, false);
            }
            allAlong->block();
            switched->block();
            // Before the switch the wave may lag behind on purpose, as its tables and copy are put
            // off. From the first block in which it is in use, nothing may differ.
            if (switched->waves->getCubicWave() == testedWave)
                expectSameWave (*allAlong, *switched);
        }
        // Without this check a timeline that never reached the tested wave would compare nothing
        // and still pass.
        EXPECT_EQ (switched->waves->getCubicWave(), testedWave);
    }
}

TEST (WaveNotInUse, PublishesItsTableOncePointsRestOnePerBlock)
{
    auto allAlong = std::make_unique<WaveHostProcessor>();
    auto p = std::make_unique<WaveHostProcessor>();
    for (const int wave : {3, testedWave})
    {
        allAlong->setParameterFromEditor (qn::wavePointIndex (wave, 1) + 1, 0.2f, false);
        p->setParameterFromEditor (qn::wavePointIndex (wave, 1) + 1, 0.2f, false);
    }
    allAlong->block();
    // The block takes in the two moves, and rendering all waves at once completes them, which
    // gives the finished tables to compare with.
    allAlong->waves->renderAllWaves();

    // The first block builds both curves, the second their tables, whose copies wait; from
    // then on one copy per block, the lower wave first.
    const int renderedAfter[] = {0, 1, 2, 2};
    for (const int rendered : renderedAfter)
    {
        p->block();
        // The count runs on from block to block: 1 after the second block is wave 3, 2 after the
        // third is the tested wave, and the fourth adds nothing.
        EXPECT_EQ (p->rendered, rendered);
    }
    for (const int wave : {3, testedWave})
    {
        const float* table = p->waves->getWaveTable (wave);
        EXPECT_TRUE (
            std::equal (table, table + qn::waveTableSize, allAlong->waves->getWaveTable (wave)))
            << wave;
    }
}

TEST_F (WaveProcessorTest, EditorLockDelaysOnlyThePublishedCopy)
{
    auto& p = *processor;
    auto& lock = p.waves->getWaveEditData()->tableLock;
    p.setParameterFromEditor (qn::wavePointIndex (0, 1) + 1, 0.5f, false);
    {
        // The lock is held by the same thread that runs the blocks, and a juce::SpinLock is not
        // re-entrant. The renderer may therefore only try it; waiting for it would hang the test
        // here, and would stall the audio in a host.
        const juce::SpinLock::ScopedLockType editorPaints (lock);
        p.block();
        p.block();
        EXPECT_EQ (p.waves->getWave (0)->getStage(), Wave::stagePublishPending);
        EXPECT_EQ (p.rendered, 0);
        const auto& record = p.ports->waves[0];
        // The oscillator's mip chain is already new while the editor's table still has the old
        // values.
        EXPECT_FALSE (std::equal (record.mipChain.data, record.mipChain.data + 8192,
                                  p.waves->getWaveTable (0)));
    }
    // The next block after the release makes the copy and sends the event that was held back with
    // it.
    p.block();
    EXPECT_EQ (p.rendered, 1);
    const auto& record = p.ports->waves[0];
    EXPECT_TRUE (
        std::equal (record.mipChain.data, record.mipChain.data + 8192, p.waves->getWaveTable (0)));
}

TEST_F (WaveProcessorTest, EveryStateLoadIsCountedInTheWaveEditRecord)
{
    auto& p = *processor;
    const auto& loads = p.waves->getWaveEditData()->programLoads;
    // The tests below look at the difference, so loads counted during construction do not matter.
    const uint32_t before = loads.load();

    juce::MemoryBlock bank;
    p.getStateInformation (bank);
    p.setStateInformation (bank.getData(), (int) bank.getSize());
    EXPECT_EQ (loads.load(), before + 1);

    // Loading a single program counts just as a whole bank does.
    juce::MemoryBlock program;
    p.getCurrentProgramStateInformation (program);
    p.setCurrentProgramStateInformation (program.getData(), (int) program.getSize());
    EXPECT_EQ (loads.load(), before + 2);

    p.setStateInformation (bank.getData(), 10); // too short: ignored, nothing loaded
    EXPECT_EQ (loads.load(), before + 2);
}

} // namespace
