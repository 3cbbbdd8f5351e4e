/*
 * Edits a WaveShape in place, either the whole wave or the selected slots. The run function picks
 * the operation from a command number and tries the preset table for numbers its switch does not
 * name; mirroring and randomising have entry points of their own. Selection moves check every
 * selected slot before writing the first, so a refused move leaves the shape as it was. Locks
 * shield the X and type of a slot but not its level. Nothing is kept between calls, though
 * randomize advances the generator it is given.
 */
#include "ui/waveedit/WaveCommands.h"

#include "ui/waveedit/WaveGeometry.h"

#include <algorithm>

namespace qn
{

namespace
{

struct PresetPoint
{
    int x;
    float level;
    int type;
};

struct Preset
{
    int command;
    // How many entries of points are in use; the rest are zero-filled and must not be written to
    // the shape.
    int count;
    // The position in this array is the slot number, not the order in time: command 20 puts slot 1
    // at 8191 and slot 2 at 4095.
    PresetPoint points[4];
};

// The X steps 4095, 6143, 2047, 3685 and 4505 are 8191 / 2, 8191 * 0.75, 8191 / 4,
// 8191 * 0.45 and 8191 * 0.55, truncated.
constexpr Preset presets[] = {
    {8, 1, {{0, 0.0f, 3}}},
    {10, 1, {{0, 1.0f, 3}}},
    {11, 4, {{0, 0.5f, 3}, {2048, 1.0f, 1}, {4096, 0.5f, 3}, {6144, 0.0f, 1}}},
    {12, 2, {{0, 1.0f, 3}, {8191, 0.0f, 3}}},
    {13, 4, {{0, 1.0f, 3}, {4096, 1.0f, 3}, {4097, 0.0f, 3}, {8191, 0.0f, 3}}},
    {14, 4, {{0, 1.0f, 3}, {819, 1.0f, 3}, {820, 0.0f, 3}, {8191, 0.0f, 3}}},
    {15, 2, {{2048, 1.0f, 3}, {6144, 0.0f, 3}}},
    {16, 2, {{0, 0.0f, 3}, {8191, 0.0f, 1}}},
    {17, 2, {{0, 1.0f, 3}, {0, 0.5f, 1}}},
    {18, 1, {{0, 0.5f, 3}}},
    {19, 2, {{0, 0.0f, 3}, {8191, 1.0f, 3}}},
    {20, 4, {{0, 0.0f, 3}, {8191, 0.75f, 3}, {4095, 0.5f, 3}, {6143, 0.7f, 1}}},
    {21, 3, {{0, 0.0f, 3}, {8191, 0.7f, 3}, {2047, 0.5f, 1}}},
    {22, 4, {{0, 0.0f, 3}, {8191, 0.55f, 3}, {3685, 0.0f, 2}, {4505, 0.55f, 2}}},
    {23, 3, {{0, 0.0f, 3}, {8191, 0.2f, 3}, {1, 0.2f, 3}}},
};

// One correction is enough only while x lies less than a full cycle outside the range, as it does
// after a move of 512 or 32 steps.
int wrapStep (int x) noexcept
{
    if (x < 0)
        return x + WaveGeometry::steps;
    if (x >= WaveGeometry::steps)
        return x - WaveGeometry::steps;
    return x;
}

} // namespace

bool WaveCommands::run (int command, WaveShape& shape, const Selection& selection,
                        WaveSlotLocks locks)
{
    switch (command)
    {
        case waveCommandUp:
        case waveCommandUpFine:
            return moveInLevel (shape, selection, levelStep (command == waveCommandUpFine));
        case waveCommandDown:
        case waveCommandDownFine:
            return moveInLevel (shape, selection, -levelStep (command == waveCommandDownFine));
        case waveCommandLeft:
        case waveCommandLeftFine:
            return moveInTime (shape, selection,
                               command == waveCommandLeftFine ? -fineMoveStep : -moveStep, locks);
        case waveCommandRight:
        case waveCommandRightFine:
            return moveInTime (shape, selection,
                               command == waveCommandRightFine ? fineMoveStep : moveStep, locks);
        case waveCommandClear:
            clear (shape, locks);
            return false;
        default:
            applyPreset (shape, command, locks);
            return false;
    }
}

bool WaveCommands::moveInTime (WaveShape& shape, const Selection& selection, int delta,
                               WaveSlotLocks locks)
{
    if (selection.empty())
    {
        for (int i = 0; i < wavePointSlots; ++i)
            if (!locks.isLocked (i))
                shape.x[i] = wrapStep (shape.x[i] + delta);
        return false;
    }

    // Locked slots are checked too, although they would not move: with slot 0 selected at X 0, a
    // move left is refused for the whole selection.
    for (const int slot : selection)
    {
        const int x = shape.x[slot] + delta;
        if (x < 0 || x > WaveGeometry::largestStep)
            return false;
    }
    for (const int slot : selection)
        if (!locks.isLocked (slot))
            shape.x[slot] += delta;
    return true;
}

float WaveCommands::levelStep (bool fine) noexcept
{
    // The result is an amount to add, not a ratio: about 0.0476, or 0.0060 when fine. Up and Down
    // use it with opposite signs, so they undo each other apart from rounding.
    return 1.0f - 1.0f / (fine ? 1.006f : 1.05f);
}

bool WaveCommands::moveInLevel (WaveShape& shape, const Selection& selection, float delta)
{
    if (selection.empty())
        return false;

    // One level out of range refuses the whole move, which keeps the distances between the
    // selected levels.
    for (const int slot : selection)
    {
        const float level = shape.y[slot] + delta;
        if (level < 0.0f || level > 1.0f)
            return false;
    }
    for (const int slot : selection)
        shape.y[slot] += delta;
    return true;
}

void WaveCommands::mirrorValues (WaveShape& shape, const Selection& selection)
{
    if (selection.empty())
    {
        for (int i = 0; i < wavePointSlots; ++i)
            shape.y[i] = 1.0f - shape.y[i];
        return;
    }

    float low = shape.y[selection.front()];
    float high = low;
    for (const int slot : selection)
    {
        low = std::min (low, shape.y[slot]);
        high = std::max (high, shape.y[slot]);
    }
    const float centre = low + (high - low) * 0.5f;
    for (const int slot : selection)
    {
        const float level = shape.y[slot];
        // The extremes are swapped by assignment so that rounding cannot push them out of the old
        // range. Levels 0.2, 0.3 and 0.8 have the centre 0.5 and become 0.8, 0.7 and 0.2.
        if (level == high)
            shape.y[slot] = low;
        else if (level == low)
            shape.y[slot] = high;
        else
            shape.y[slot] = 2.0f * centre - level;
    }
}

void WaveCommands::mirrorTime (WaveShape& shape, const Selection& selection, WaveSlotLocks locks)
{
    if (selection.empty())
    {
        // Every slot reads its mirror slot, so the reads must come from the shape as it was.
        const WaveShape before = shape;
        for (int i = 0; i < wavePointSlots; ++i)
        {
            const int from = wavePointSlots - 1 - i;
            // A locked slot takes the mirrored level as well; only its X and type stay.
            shape.y[i] = before.y[from];
            if (!locks.isLocked (i))
            {
                shape.x[i] = WaveGeometry::largestStep - before.x[from];
                shape.type[i] = before.type[from];
            }
        }
        return;
    }

    int low = shape.x[selection.front()];
    int high = low;
    for (const int slot : selection)
    {
        low = std::min (low, shape.x[slot]);
        high = std::max (high, shape.x[slot]);
    }
    // The halving truncates, so the extremes are swapped separately below. With 100 and 201 the
    // centre is 150, and 2 * 150 - 201 would give 99, below the range; an inner point at 120 goes
    // to 180.
    const int centre = low + (high - low) / 2;
    for (const int slot : selection)
    {
        if (locks.isLocked (slot))
            continue;
        const int x = shape.x[slot];
        if (x == low)
            shape.x[slot] = high;
        else if (x == high)
            shape.x[slot] = low;
        else
            shape.x[slot] = 2 * centre - x;
    }
}

int WaveCommands::randomize (WaveShape& shape, WaveSlotLocks locks, WaveRandom& random)
{
    const auto draw = [&random] { return random.next(); };
    const auto fraction = [&random]
    { return (float) random.next() / (float) WaveRandom::largestDraw; };

    for (int i = 0; i < wavePointSlots; ++i)
    {
        const int x = draw() * WaveGeometry::largestStep / WaveRandom::largestDraw;
        // The search covers all slots, empty ones included. A step already in use is dropped
        // without a second draw and the slot keeps its old X, so no new duplicate arises.
        const bool taken =
            std::find (std::begin (shape.x), std::end (shape.x), x) != std::end (shape.x);
        if (!taken && !locks.isLocked (i))
            shape.x[i] = x;
        shape.y[i] = fraction();
    }

    int points = 0;
    for (int i = 0; i < wavePointSlots; ++i)
    {
        // Only slots that already hold a point get a type, so the number of points stays the same.
        // Locked points are counted but keep their type.
        if (shape.type[i] <= 0)
            continue;
        ++points;
        if (!locks.isLocked (i))
            // The largest draw would give type 4; there are only three.
            shape.type[i] = std::min (1 + (int) (3.0f * fraction()), 3);
    }
    return points;
}

void WaveCommands::clear (WaveShape& shape, WaveSlotLocks locks)
{
    // A type of 0 marks the slot as empty; its X and level stay behind.
    for (int i = 0; i < wavePointSlots; ++i)
        if (!locks.isLocked (i))
            shape.type[i] = 0;
}

bool WaveCommands::applyPreset (WaveShape& shape, int command, WaveSlotLocks locks)
{
    const auto* preset =
        std::find_if (std::begin (presets), std::end (presets),
                      [command] (const Preset& p) { return p.command == command; });
    // An unknown command must leave here, before clear empties the wave.
    if (preset == std::end (presets))
        return false;

    clear (shape, locks);
    for (int i = 0; i < preset->count; ++i)
    {
        const PresetPoint& point = preset->points[i];
        if (!locks.isLocked (i))
            shape.x[i] = point.x;
        shape.y[i] = point.level;
        if (!locks.isLocked (i))
            shape.type[i] = point.type;
    }
    return true;
}

} // namespace qn
