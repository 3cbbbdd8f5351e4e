// The wave-edit record: the editor's copy of every wave, its undo history, clipboard, view
// switches, the slot-to-parameter tables and the rendered tables it draws.
#pragma once

#include "dsp/WaveShape.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <vector>

namespace qn
{

// [message] for everything but the table lock and what it guards: the editor's own copy, built
// and changed on the message thread. The rendered tables that waveTables points to are written
// by the renderers ([audio]) and read under tableLock.
class WaveEditData
{
public:
    WaveShape shapes[waveCount];
    std::vector<WaveShape> undoStacks[waveCount];
    std::vector<WaveShape> redoStacks[waveCount];
    WaveShape clipboard;
    bool clipboardValid = false;

    bool tripletGrid = false;
    bool valueGrid = false;
    bool snapToGrid = false;
    bool scopeShowInput = true;
    bool scopeShowOutput = true;
    bool scopeShowLeft = true;
    bool scopeShowRight = true;
    bool scopeFrozen = false;
    bool scopeFixed = true;

    int32_t xParameterIds[waveCount][wavePointSlots] = {};
    int32_t yParameterIds[waveCount][wavePointSlots] = {};
    int32_t typeParameterIds[waveCount][wavePointSlots] = {};

    const float* waveTables[waveCount] = {};
    int32_t waveTableSizes[waveCount] = {};
    const float* spectrumTables[waveCount] = {};
    int32_t spectrumTableSizes[waveCount] = {};

    int32_t selectionOffsetX[waveCount][wavePointSlots] = {};
    int32_t selectionOffsetY[waveCount][wavePointSlots] = {};

    // Serialises the renderers' copies into their published tables (the ones waveTables
    // points to) with the editor's reads: hold it while reading a table. The renderers only
    // try it and publish on a later update when it is busy.
    juce::SpinLock tableLock;

    // [any thread] Counts the program and state loads; the wave processor counts them on the
    // thread that loads. An editor opened after a load it did not see compares this with
    // historyProgramLoads and drops histories that belong to the program before.
    std::atomic<uint32_t> programLoads{0};
    // [message] The value of programLoads that the undo and redo histories belong to.
    uint32_t historyProgramLoads = 0;

    // [message] While built: fills the three id tables in registration order (slots 0..19 of
    // every wave, then slots 20..39), starting at first; returns the index after the last one
    // assigned.
    int32_t assignParameterIds (int32_t first);
};

} // namespace qn
