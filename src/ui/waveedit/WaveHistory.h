// The undo and redo histories of the 16 waves and the one-wave clipboard, kept in the
// wave-edit record so that they outlive the editor.
#pragma once

#include "dsp/WaveEditData.h"

#include <optional>

namespace qn
{

// Every operation works on the histories of one wave only: what is undone on a wave is
// always a shape that wave had. Message thread only.
class WaveHistory
{
public:
    explicit WaveHistory (WaveEditData& record) noexcept
        : data (record)
    {
    }

    // Records the wave's current shape unless it equals the top of its undo stack; a new
    // record empties the wave's redo stack.
    void pushSnapshot (int wave);
    // Empties the undo and redo stacks of every wave.
    void clearAll();
    // Empties all histories when a program or state was loaded since they were recorded.
    // Returns true when it did.
    bool forgetAfterProgramLoad();

    // Moves the top snapshot to the redo stack and returns the one below, which stays the
    // top; nothing when there is no earlier snapshot.
    std::optional<WaveShape> undo (int wave);
    // Moves the redo stack's top back onto the undo stack and returns it; nothing when the
    // redo stack is empty.
    std::optional<WaveShape> redo (int wave);
    bool canUndo (int wave) const noexcept { return data.undoStacks[wave].size() > 1; }
    bool canRedo (int wave) const noexcept { return !data.redoStacks[wave].empty(); }

    // The clipboard becomes a copy of the wave.
    void copy (int wave);
    // The clipboard's shape; nothing while it holds none.
    std::optional<WaveShape> pasted() const;

private:
    WaveEditData& data;
};

} // namespace qn
