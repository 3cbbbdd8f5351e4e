// The wave shape's comparison and the wave-edit record's initial state and parameter ids.
#include "dsp/WaveEditData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using qn::waveCount;
using qn::WaveEditData;
using qn::wavePointSlots;
using qn::WaveShape;

// Gives every slot values of its own: X from 0 to 7800, levels from 0 to 0.78 and types 0 to 3 in
// turn. Slots 0, 4, 8 up to 36 have type 0 and are therefore empty, which the test of empty slots
// relies on.
WaveShape shapeWithPoints()
{
    WaveShape shape;
    for (int i = 0; i < wavePointSlots; ++i)
    {
        shape.x[i] = 200 * i;
        shape.y[i] = 0.02f * (float) i;
        shape.type[i] = i % 4;
    }
    return shape;
}

TEST (WaveShape, LevelsCompareWithinOneMillionth)
{
    const WaveShape a = shapeWithPoints();

    struct Case
    {
        float level;
        bool equal;
    };
    // Slot 0 holds level 0, so these are the differences themselves.
    const Case cases[] = {{0.0f, true},     {5.0e-7f, true},   {1.0e-6f, true},
                          {1.1e-6f, false}, {-1.1e-6f, false}, {0.5f, false}};
    // The tolerance applies to the size of the difference: 1.0e-6 still counts as equal, 1.1e-6
    // does not, with either sign. Each pair is compared both ways round, since the result must not
    // depend on which shape is asked.
    for (const auto& c : cases)
    {
        WaveShape b = a;
        b.y[0] = c.level;
        EXPECT_EQ (a.equals (b), c.equal) << c.level;
        EXPECT_EQ (b.equals (a), c.equal) << c.level;
    }
}

TEST (WaveShape, EmptySlotsTakePartInTheComparison)
{
    const WaveShape a = shapeWithPoints();
    // The two changes below are meant to hit an empty slot, so the test stops if slot 4 is not
    // one.
    ASSERT_EQ (a.type[4], 0);

    WaveShape movedEmpty = a;
    // X is a whole step and has no tolerance: one step is enough to make the shapes differ.
    movedEmpty.x[4] += 1;
    EXPECT_FALSE (a.equals (movedEmpty));

    WaveShape raisedEmpty = a;
    raisedEmpty.y[4] += 0.25f;
    EXPECT_FALSE (a.equals (raisedEmpty));

    WaveShape retyped = a;
    // Slot 39 had type 39 % 4 = 3. As the last slot it also shows that the comparison runs to the
    // end.
    retyped.type[39] = 1;
    EXPECT_FALSE (a.equals (retyped));

    // Two fresh shapes are equal, so a new shape has defined contents.
    EXPECT_TRUE (WaveShape().equals (WaveShape()));
    // 40 slots * (4 + 4 + 4) bytes = 480, with no padding.
    EXPECT_EQ (sizeof (WaveShape), 480u);
}

TEST (WaveEditData, StartsWithTheViewSwitchesAsTheEditorExpects)
{
    const auto data = std::make_unique<WaveEditData>();
    EXPECT_TRUE (data->scopeShowInput);
    EXPECT_TRUE (data->scopeShowOutput);
    EXPECT_TRUE (data->scopeShowLeft);
    EXPECT_TRUE (data->scopeShowRight);
    EXPECT_TRUE (data->scopeFixed);
    EXPECT_FALSE (data->scopeFrozen);
    EXPECT_FALSE (data->clipboardValid);
    EXPECT_FALSE (data->tripletGrid);
    EXPECT_FALSE (data->valueGrid);
    EXPECT_FALSE (data->snapToGrid);

    // A new record has no history and no tables. A null table goes with size 0, so a reader must
    // check for it before use.
    for (int wave = 0; wave < waveCount; ++wave)
    {
        EXPECT_TRUE (data->shapes[wave].equals (WaveShape()));
        EXPECT_TRUE (data->undoStacks[wave].empty());
        EXPECT_TRUE (data->redoStacks[wave].empty());
        EXPECT_EQ (data->waveTables[wave], nullptr);
        EXPECT_EQ (data->waveTableSizes[wave], 0);
        EXPECT_EQ (data->spectrumTableSizes[wave], 0);
    }
}

TEST (WaveEditData, AssignsParameterIdsInRegistrationOrder)
{
    const auto data = std::make_unique<WaveEditData>();
    // The return value is the first index after the wave parameters: 24 + 1920 = 1944.
    EXPECT_EQ (data->assignParameterIds (24), 1944);

    struct Case
    {
        int wave, slot, x;
    };
    // Waves and slots counted from 0.
    const Case cases[] = {{0, 0, 24},
                          {0, 19, 81},
                          {1, 0, 84},
                          {15, 19, 981},
                          {0, 20, 984},
                          {15, 39, 1941},
                          {7, 33, 24 + 960 + 3 * (20 * 7 + 13)}};
    // For slots 0 to 19, X is 24 + 3 * (20 * wave + slot). Later slots add 960 and count from 20,
    // so wave 7, slot 33 gives 24 + 960 + 3 * 153 = 1443.
    for (const auto& c : cases)
    {
        EXPECT_EQ (data->xParameterIds[c.wave][c.slot], c.x) << c.wave << "." << c.slot;
        EXPECT_EQ (data->yParameterIds[c.wave][c.slot], c.x + 1);
        EXPECT_EQ (data->typeParameterIds[c.wave][c.slot], c.x + 2);
    }

    // Every index 24..1943 is used exactly once.
    std::vector<int> uses (1944, 0);
    for (int wave = 0; wave < waveCount; ++wave)
        for (int slot = 0; slot < wavePointSlots; ++slot)
        {
            ++uses[(size_t) data->xParameterIds[wave][slot]];
            ++uses[(size_t) data->yParameterIds[wave][slot]];
            ++uses[(size_t) data->typeParameterIds[wave][slot]];
        }
    // An index assigned twice would show as 2 and a gap as 0. Indices below 24 belong to other
    // parameters and must stay unused.
    for (int index = 0; index < 1944; ++index)
        EXPECT_EQ (uses[(size_t) index], index < 24 ? 0 : 1) << index;
}

} // namespace
