// The wave commands as functions from shape to shape.
#include "ui/waveedit/WaveCommands.h"
#include "WaveEditTestShapes.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using qn::WaveCommands;
using qn::WaveSlotLocks;
using waveedit_test::shapeWith;

// An empty selection means different things to different commands: rotations, mirrors and clear
// then act on the whole wave, while up and down do nothing.
const WaveCommands::Selection none;

// Without a selection, x positions wrap within 0 to 8191. The coarse step is 512 and the fine step
// 32, so 100 - 512 = -412 wraps to 7780 and 8000 + 512 = 8512 wraps to 320. The cases at 7679 and
// 7680 pin the exact boundary: 8191 is still a valid position, while 8192 becomes 0.
TEST (WaveCommands, RotationsMoveEverySlotWithWrapAround)
{
    struct Case
    {
        int command;
        int from;
        int to;
    };
    const Case cases[] = {
        {qn::waveCommandLeft, 100, 7780},   {qn::waveCommandLeftFine, 100, 68},
        {qn::waveCommandLeft, 512, 0},      {qn::waveCommandLeftFine, 31, 8191},
        {qn::waveCommandRight, 8000, 320},  {qn::waveCommandRightFine, 8000, 8032},
        {qn::waveCommandRight, 7679, 8191}, {qn::waveCommandRight, 7680, 0},
        {qn::waveCommandRightFine, 8160, 0}};
    for (const auto& c : cases)
    {
        qn::WaveShape shape = shapeWith ({{3, c.from, 0.5f, 1}});
        shape.x[20] = c.from; // an empty slot moves too
        // The result tells whether a selection was moved, not whether the shape changed, so a
        // whole-wave rotation returns false although every x is new.
        EXPECT_FALSE (WaveCommands::run (c.command, shape, none, {}));
        EXPECT_EQ (shape.x[3], c.to) << c.command << " from " << c.from;
        EXPECT_EQ (shape.x[20], c.to);
        EXPECT_EQ (shape.type[3], 1);
        EXPECT_FLOAT_EQ (shape.y[3], 0.5f);
    }
}

// The fourth argument holds one lock each for slots 0 and 1. Without its lock slot 1 would wrap
// from 8191 to 511 here, and slot 0 would leave 0.
TEST (WaveCommands, RotationsLeaveLockedSlotsInPlace)
{
    qn::WaveShape shape = shapeWith ({{0, 0, 1.0f, 3}, {1, 8191, 0.0f, 3}, {2, 4000, 0.5f, 1}});
    WaveCommands::run (qn::waveCommandRight, shape, none, {true, true});
    EXPECT_EQ (shape.x[0], 0);
    EXPECT_EQ (shape.x[1], 8191);
    EXPECT_EQ (shape.x[2], 4512);

    // With the second lock off, slot 1 rotates like an ordinary slot even though its type is 3:
    // the lock protects it, not the type.
    WaveCommands::run (qn::waveCommandLeft, shape, none, {true, false});
    EXPECT_EQ (shape.x[0], 0);
    EXPECT_EQ (shape.x[1], 8191 - 512);
}

// A selection moves as one block or not at all, and it does not wrap. That keeps the distances
// between its points, and a refusal must leave the shape exactly as it was.
TEST (WaveCommands, ASelectionMovesOnlyWhenEveryPointStaysInRange)
{
    const qn::WaveShape start =
        shapeWith ({{0, 100, 0.2f, 1}, {1, 8000, 0.9f, 1}, {2, 4000, 0.5f, 1}});
    const WaveCommands::Selection both = {0, 2};

    qn::WaveShape moved = start;
    EXPECT_TRUE (WaveCommands::run (qn::waveCommandRight, moved, both, {}));
    EXPECT_EQ (moved.x[0], 612);
    EXPECT_EQ (moved.x[2], 4512);
    EXPECT_EQ (moved.x[1], 8000); // not selected

    qn::WaveShape refused = start;
    // Slot 2 alone could go from 4000 to 4512, but slot 1 cannot move, so both must stay.
    // Comparing the full shape catches a partial move.
    EXPECT_FALSE (WaveCommands::run (qn::waveCommandRight, refused, {1, 2}, {}));
    EXPECT_TRUE (refused.equals (start)); // 8000 + 512 would pass 8191

    refused = start;
    EXPECT_FALSE (WaveCommands::run (qn::waveCommandLeft, refused, both, {}));
    EXPECT_TRUE (refused.equals (start)); // 100 - 512 would pass 0

    qn::WaveShape up = start;
    EXPECT_TRUE (WaveCommands::run (qn::waveCommandUp, up, both, {}));
    // The coarse level step is 1 - 1/1.05, about 0.0476, so 0.2 becomes about 0.2476. The fine
    // step below uses 1.006 instead and takes 0.2 down to about 0.1940.
    EXPECT_FLOAT_EQ (up.y[0], 0.2f + (1.0f - 1.0f / 1.05f));
    EXPECT_FLOAT_EQ (up.y[2], 0.5f + (1.0f - 1.0f / 1.05f));

    qn::WaveShape down = start;
    EXPECT_TRUE (WaveCommands::run (qn::waveCommandDownFine, down, both, {}));
    EXPECT_FLOAT_EQ (down.y[0], 0.2f - (1.0f - 1.0f / 1.006f));

    const qn::WaveShape high = shapeWith ({{0, 100, 0.97f, 1}, {1, 200, 0.5f, 1}});
    qn::WaveShape tooHigh = high;
    EXPECT_FALSE (WaveCommands::run (qn::waveCommandUp, tooHigh, {0, 1}, {}));
    EXPECT_TRUE (tooHigh.equals (high)); // 0.97 would pass 1, so neither moves
}

TEST (WaveCommands, UpAndDownWithoutASelectionChangeNothing)
{
    const qn::WaveShape start = shapeWith ({{0, 100, 0.2f, 1}, {1, 8000, 0.9f, 1}});
    for (const int command : {0, 1, 2, 3})
    {
        qn::WaveShape shape = start;
        EXPECT_FALSE (WaveCommands::run (command, shape, none, {}));
        EXPECT_TRUE (shape.equals (start)) << command;
    }
    // The argument selects the fine step. Both steps are fixed amounts that are added or
    // subtracted, not factors applied to the level.
    EXPECT_NEAR (WaveCommands::levelStep (false), 0.047619f, 1e-6f);
    EXPECT_NEAR (WaveCommands::levelStep (true), 0.005964f, 1e-6f);
}

// A whole wave is mirrored as 1 - y. A selection is mirrored inside its own range as lowest +
// highest - y, so its extremes trade places and no level can leave the range.
TEST (WaveCommands, MirroringLevelsFlipsTheWholeWaveOrTheSelectionsRange)
{
    qn::WaveShape whole = shapeWith ({{0, 100, 0.2f, 1}, {1, 8000, 0.9f, 1}});
    WaveCommands::mirrorValues (whole, none);
    EXPECT_FLOAT_EQ (whole.y[0], 0.8f);
    EXPECT_FLOAT_EQ (whole.y[1], 0.1f);
    EXPECT_FLOAT_EQ (whole.y[5], 1.0f); // empty slots too

    qn::WaveShape part =
        shapeWith ({{0, 100, 0.2f, 1}, {1, 200, 0.6f, 1}, {2, 300, 0.3f, 1}, {3, 400, 0.9f, 1}});
    // The range comes from the selected slots only: 0.2 + 0.6 = 0.8, which takes 0.3 to 0.5. If
    // the unselected 0.9 counted, the sum would be 1.1 and the results would differ.
    WaveCommands::mirrorValues (part, {0, 1, 2});
    EXPECT_FLOAT_EQ (part.y[0], 0.6f); // the lowest gets the highest
    EXPECT_FLOAT_EQ (part.y[1], 0.2f); // and back
    EXPECT_FLOAT_EQ (part.y[2], 0.5f); // 2 * 0.4 - 0.3
    EXPECT_FLOAT_EQ (part.y[3], 0.9f); // not selected
}

// Slot i receives the point of slot 39 - i, with its x turned into 8191 - x and its level and type
// unchanged. Slot 10 therefore ends up empty, because its partner 29 was empty.
TEST (WaveCommands, MirroringInTimeReversesTheWaveFromItsOriginalSlots)
{
    // Slot 39 holds a point that slot 0 receives; slot 0's own point goes to slot 39. A
    // mirror that read slots it had already written would lose one of them.
    qn::WaveShape shape = shapeWith ({{0, 100, 0.2f, 1}, {39, 5000, 0.7f, 3}, {10, 4000, 0.5f, 2}});
    WaveCommands::mirrorTime (shape, none, {});
    EXPECT_EQ (shape.x[0], 8191 - 5000);
    EXPECT_FLOAT_EQ (shape.y[0], 0.7f);
    EXPECT_EQ (shape.type[0], 3);
    EXPECT_EQ (shape.x[39], 8191 - 100);
    EXPECT_FLOAT_EQ (shape.y[39], 0.2f);
    EXPECT_EQ (shape.type[39], 1);
    EXPECT_EQ (shape.x[29], 8191 - 4000);
    EXPECT_EQ (shape.type[29], 2);
    EXPECT_EQ (shape.type[10], 0);

    // A locked slot takes only the level of its mirror slot.
    qn::WaveShape locked = shapeWith ({{0, 0, 0.2f, 3}, {39, 5000, 0.7f, 1}});
    // The locked slot is still read as a source: slot 39 receives 8191 - 0 = 8191 from it, while
    // slot 0 keeps its own x and type.
    WaveCommands::mirrorTime (locked, none, {true, false});
    EXPECT_EQ (locked.x[0], 0);
    EXPECT_EQ (locked.type[0], 3);
    EXPECT_FLOAT_EQ (locked.y[0], 0.7f);
    EXPECT_EQ (locked.x[39], 8191);
}

// Selected points keep their slots here, unlike in the whole-wave mirror. Each x becomes smallest
// + largest - x, so with 1000 and 3000 the point at 1500 goes to 2500.
TEST (WaveCommands, MirroringASelectionInTimeStaysWithinItsRange)
{
    qn::WaveShape shape = shapeWith (
        {{0, 1000, 0.2f, 1}, {1, 1500, 0.6f, 1}, {2, 3000, 0.3f, 1}, {3, 6000, 0.9f, 1}});
    WaveCommands::mirrorTime (shape, {0, 1, 2}, {});
    EXPECT_EQ (shape.x[0], 3000);
    EXPECT_EQ (shape.x[1], 2500); // centre 2000
    EXPECT_EQ (shape.x[2], 1000);
    EXPECT_EQ (shape.x[3], 6000);

    qn::WaveShape locked = shapeWith ({{1, 8191, 0.0f, 3}, {2, 3000, 0.3f, 1}});
    // A locked point counts towards the range but does not move. The range is 3000 to 8191, so
    // slot 2 goes to 11191 - 3000 = 8191 and both points end at the same x.
    WaveCommands::mirrorTime (locked, {1, 2}, {false, true});
    EXPECT_EQ (locked.x[1], 8191);
    EXPECT_EQ (locked.x[2], 8191);
}

// Many seeds are tried because the limits have to hold for whatever is drawn. The returned count
// is the number of slots that held a point, here three, and empty slots must not gain one.
TEST (WaveCommands, RandomisingKeepsTypesWithinThreeAndCountsThePoints)
{
    qn::WaveShape start = shapeWith ({{0, 0, 0.5f, 1}, {5, 2000, 0.5f, 2}, {9, 4000, 0.5f, 3}});
    for (uint32_t seed = 0; seed < 200; ++seed)
    {
        qn::WaveShape shape = start;
        qn::WaveRandom random (seed);
        EXPECT_EQ (WaveCommands::randomize (shape, {}, random), 3);
        std::set<int> xs;
        for (int i = 0; i < qn::wavePointSlots; ++i)
        {
            EXPECT_GE (shape.x[i], 0);
            EXPECT_LE (shape.x[i], 8191);
            EXPECT_GE (shape.y[i], 0.0f);
            EXPECT_LE (shape.y[i], 1.0f);
            EXPECT_LE (shape.type[i], 3);
            if (start.type[i] == 0)
                EXPECT_EQ (shape.type[i], 0) << "an empty slot stays empty";
            else
                EXPECT_GE (shape.type[i], 1);
        }
    }
}

// The largest draw is the edge case when draws are mapped to the types 1 to 3, since it must not
// give a type above 3. Random seeds would rarely hit it, so the test searches for a seed that puts
// it where the type is drawn.
TEST (WaveCommands, RandomisingTurnsTheLargestDrawIntoTypeThree)
{
    // Two draws per slot come first, then one per point: draw 80 picks the first point's type.
    constexpr int typeDraw = 2 * qn::wavePointSlots;
    uint32_t seed = 0;
    for (;; ++seed)
    {
        qn::WaveRandom probe (seed);
        for (int i = 0; i < typeDraw; ++i)
            probe.next();
        if (probe.next() == qn::WaveRandom::largestDraw)
            break;
        // Bounds the search, so that a generator which never yields the largest draw at this place
        // fails the test instead of looping forever.
        ASSERT_LT (seed, 10000000u);
    }
    qn::WaveShape shape = shapeWith ({{4, 100, 0.5f, 1}});
    // A fresh generator with the found seed repeats the probed sequence. The shape has a single
    // point, so the first type draw belongs to slot 4. Changing the order of draws in randomize
    // would break this setup.
    qn::WaveRandom random (seed);
    EXPECT_EQ (WaveCommands::randomize (shape, {}, random), 1);
    EXPECT_EQ (shape.type[4], 3);
}

// Only x and type are checked, because a lock does not cover the level.
TEST (WaveCommands, RandomisingSparesTheXAndTypeOfLockedSlots)
{
    qn::WaveShape shape = shapeWith ({{0, 0, 0.5f, 3}, {1, 8191, 0.5f, 3}, {2, 4000, 0.5f, 1}});
    qn::WaveRandom random (7);
    WaveCommands::randomize (shape, {true, true}, random);
    EXPECT_EQ (shape.x[0], 0);
    EXPECT_EQ (shape.type[0], 3);
    EXPECT_EQ (shape.x[1], 8191);
    EXPECT_EQ (shape.type[1], 3);
}

TEST (WaveRandom, DrawsFifteenBitsAndRepeatsPerSeed)
{
    qn::WaveRandom a (12345);
    qn::WaveRandom b (12345);
    // Guards against a generator that stays within the limits but never reaches the upper part of
    // the 15-bit range.
    bool sawHigh = false;
    for (int i = 0; i < 10000; ++i)
    {
        const int draw = a.next();
        EXPECT_EQ (draw, b.next());
        ASSERT_GE (draw, 0);
        ASSERT_LE (draw, 32767);
        sawHigh = sawHigh || draw > 32000;
    }
    EXPECT_TRUE (sawHigh);
}

// Slot 1 has type 3 but no lock and is cleared all the same. Clearing sets the type to 0, which is
// what marks a slot as empty.
TEST (WaveCommands, ClearEmptiesUnlockedSlotsOnly)
{
    qn::WaveShape shape = shapeWith ({{0, 0, 0.5f, 3}, {1, 8191, 0.5f, 3}, {2, 4000, 0.5f, 1}});
    EXPECT_FALSE (WaveCommands::run (qn::waveCommandClear, shape, none, {true, false}));
    EXPECT_EQ (shape.type[0], 3);
    EXPECT_EQ (shape.type[1], 0);
    EXPECT_EQ (shape.type[2], 0);
    EXPECT_EQ (shape.x[2], 4000); // positions stay
}

TEST (WaveCommands, PresetsReplaceTheWaveWithTheirPoints)
{
    struct Case
    {
        int command;
        std::vector<waveedit_test::Point> points;
    };
    // Slot order is not time order: command 23 puts slot 1 at 8191 and slot 2 at 1.
    const Case cases[] = {
        {8, {{0, 0, 0.0f, 3}}},
        {10, {{0, 0, 1.0f, 3}}},
        {11, {{0, 0, 0.5f, 3}, {1, 2048, 1.0f, 1}, {2, 4096, 0.5f, 3}, {3, 6144, 0.0f, 1}}},
        {13, {{0, 0, 1.0f, 3}, {1, 4096, 1.0f, 3}, {2, 4097, 0.0f, 3}, {3, 8191, 0.0f, 3}}},
        {17, {{0, 0, 1.0f, 3}, {1, 0, 0.5f, 1}}},
        {20, {{0, 0, 0.0f, 3}, {1, 8191, 0.75f, 3}, {2, 4095, 0.5f, 3}, {3, 6143, 0.7f, 1}}},
        {21, {{0, 0, 0.0f, 3}, {1, 8191, 0.7f, 3}, {2, 2047, 0.5f, 1}}},
        {22, {{0, 0, 0.0f, 3}, {1, 8191, 0.55f, 3}, {2, 3685, 0.0f, 2}, {3, 4505, 0.55f, 2}}},
        {23, {{0, 0, 0.0f, 3}, {1, 8191, 0.2f, 3}, {2, 1, 0.2f, 3}}},
    };
    for (const auto& c : cases)
    {
        // Every slot starts with type 2, so a preset that only wrote its own points would leave
        // the others behind and fail the count below.
        qn::WaveShape shape;
        for (int i = 0; i < qn::wavePointSlots; ++i)
            shape.type[i] = 2;
        EXPECT_FALSE (WaveCommands::run (c.command, shape, none, {}));
        int points = 0;
        for (const int type : shape.type)
            points += type > 0 ? 1 : 0;
        EXPECT_EQ (points, (int) c.points.size()) << c.command;
        for (const auto& p : c.points)
        {
            EXPECT_EQ (shape.x[p.slot], p.x) << c.command << " slot " << p.slot;
            EXPECT_FLOAT_EQ (shape.y[p.slot], p.level) << c.command << " slot " << p.slot;
            EXPECT_EQ (shape.type[p.slot], p.type) << c.command << " slot " << p.slot;
        }
    }
}

TEST (WaveCommands, PresetsKeepTheXAndTypeOfLockedSlotsAndUnknownCommandsDoNothing)
{
    qn::WaveShape shape = shapeWith ({{0, 0, 0.3f, 1}, {1, 8191, 0.3f, 2}});
    // The preset still writes the levels of locked slots, 1.0 and 0.0 here, while x and type keep
    // the values set above.
    WaveCommands::run (15, shape, none, {true, true});
    EXPECT_EQ (shape.x[0], 0);
    EXPECT_EQ (shape.type[0], 1);
    EXPECT_FLOAT_EQ (shape.y[0], 1.0f);
    EXPECT_EQ (shape.x[1], 8191);
    EXPECT_EQ (shape.type[1], 2);
    EXPECT_FLOAT_EQ (shape.y[1], 0.0f);

    const qn::WaveShape before = shape;
    for (const int command : {26, 99, -1})
    {
        EXPECT_FALSE (WaveCommands::run (command, shape, none, {}));
        EXPECT_TRUE (shape.equals (before)) << command;
    }
}

} // namespace
