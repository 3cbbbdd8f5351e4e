/*
 * Keeps undo and redo as two stacks of whole shapes per wave, where the top of the undo stack
 * stands for the present shape. Undo and redo only move snapshots and return the one to show; the
 * caller has to apply it to the wave.
 */
#include "ui/waveedit/WaveHistory.h"

namespace qn
{

void WaveHistory::pushSnapshot (int wave)
{
    auto& undo = data.undoStacks[wave];
    const WaveShape& current = data.shapes[wave];
    // Returning here also spares the redo stack, so recording again right after an applied undo
    // does not lose the redo steps.
    if (!undo.empty() && undo.back().equals (current))
        return;
    undo.push_back (current);
    data.redoStacks[wave].clear();
}

void WaveHistory::clearAll()
{
    for (int wave = 0; wave < waveCount; ++wave)
    {
        data.undoStacks[wave].clear();
        data.redoStacks[wave].clear();
    }
    // Remembering the load count makes forgetAfterProgramLoad return false until the next load.
    data.historyProgramLoads = data.programLoads.load();
}

bool WaveHistory::forgetAfterProgramLoad()
{
    if (data.historyProgramLoads == data.programLoads.load())
        return false;
    clearAll();
    return true;
}

std::optional<WaveShape> WaveHistory::undo (int wave)
{
    auto& undoStack = data.undoStacks[wave];
    // With A, B, C stacked, undo moves C to redo and returns B; A alone has nothing below it.
    if (undoStack.size() < 2)
        return std::nullopt;
    data.redoStacks[wave].push_back (undoStack.back());
    undoStack.pop_back();
    return undoStack.back();
}

std::optional<WaveShape> WaveHistory::redo (int wave)
{
    auto& redoStack = data.redoStacks[wave];
    if (redoStack.empty())
        return std::nullopt;
    // Copied, not referenced, because pop_back destroys the element.
    const WaveShape shape = redoStack.back();
    redoStack.pop_back();
    data.undoStacks[wave].push_back (shape);
    return shape;
}

void WaveHistory::copy (int wave)
{
    data.clipboard = data.shapes[wave];
    data.clipboardValid = true;
}

std::optional<WaveShape> WaveHistory::pasted() const
{
    if (!data.clipboardValid)
        return std::nullopt;
    return data.clipboard;
}

} // namespace qn
