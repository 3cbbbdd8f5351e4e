// The wave commands as functions from shape to shape: moves in time and level, mirroring,
// randomising, clearing and the preset shapes.
#pragma once

#include "dsp/WaveShape.h"
#include "ui/waveedit/WaveRandom.h"

#include <vector>

namespace qn
{

// The two slots a view may pin to the ends of the cycle: their X and type never change.
struct WaveSlotLocks
{
    bool slot0 = false; // slot 0 stays at X 0
    bool slot1 = false; // slot 1 stays at X 8191

    bool isLocked (int slot) const noexcept { return (slot == 0 && slot0) || (slot == 1 && slot1); }
};

// The values of evWaveCommand.
enum WaveCommand
{
    waveCommandUp = 0,
    waveCommandUpFine = 1,
    waveCommandDown = 2,
    waveCommandDownFine = 3,
    waveCommandLeft = 4,
    waveCommandLeftFine = 5,
    waveCommandRight = 6,
    waveCommandRightFine = 7,
    waveCommandClear = 9,
    waveCommandUndo = 24,
    waveCommandRedo = 25
};

// A selection is the list of selected slots; an empty one means the whole wave.
class WaveCommands
{
public:
    using Selection = std::vector<int>;

    static constexpr int moveStep = 512;
    static constexpr int fineMoveStep = 32;

    // Runs a command of 0..23 on the shape. Returns true when a shown selection frame must be
    // fitted to its points again (a selection was moved); unknown commands change nothing.
    static bool run (int command, WaveShape& shape, const Selection& selection,
                     WaveSlotLocks locks);

    // Without a selection every unlocked slot, empty or not, moves by delta X steps with
    // wrap-around; with one, the selected slots move unless one would leave 0..8191.
    // Returns true when a selection moved.
    static bool moveInTime (WaveShape& shape, const Selection& selection, int delta,
                            WaveSlotLocks locks);
    // Moves the selected levels by delta unless one would leave 0..1; nothing without a
    // selection. Returns true when they moved.
    static bool moveInLevel (WaveShape& shape, const Selection& selection, float delta);
    // The level step of Up and Down: a factor of 1.05, or 1.006 when fine.
    static float levelStep (bool fine) noexcept;

    // Turns the levels upside down: within the selection's range, or 1 - level for all slots.
    static void mirrorValues (WaveShape& shape, const Selection& selection);
    // Reverses the points in time: within the selection's range, or the whole wave.
    static void mirrorTime (WaveShape& shape, const Selection& selection, WaveSlotLocks locks);
    // New random X steps and levels for every slot and types for every point. Returns the
    // number of points.
    static int randomize (WaveShape& shape, WaveSlotLocks locks, WaveRandom& random);
    // Empties every unlocked slot.
    static void clear (WaveShape& shape, WaveSlotLocks locks);
    // Clears the wave and writes the preset of command 8 or 10..23; false for another value.
    static bool applyPreset (WaveShape& shape, int command, WaveSlotLocks locks);
};

} // namespace qn
