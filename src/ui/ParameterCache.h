// The open editor's copy of every parameter and the ring of indices whose controls are still to
// be told; the processor's apply path writes both, the editor's timer drains them.
#pragma once

#include "engine/EditorParameterQueue.h"
#include "graph/Dimensions.h"
#include "messaging/CircularFifo.h"
#include "ui/ControlHost.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace qn
{

// The queue operations run on whichever thread applies parameters, one at a time (the
// processor holds its callback lock); they write one entry and push one index, without
// allocating or locking. Everything else runs on the message thread.
class ParameterCache final : public EditorParameterQueue
{
public:
    // Every index once (an opening editor is told of them all) and 1000 changes more per tick.
    static constexpr int ringCapacity = paramCount + 1000;

    ParameterCache() = default;

    void queueParameterStep (int index, int step) override;
    void queueParameterValue (int index, float value) override;

    // The message thread's own changes: the entry only, nothing queued.
    void setStep (int index, int step) noexcept;
    void setValue (int index, float value) noexcept;

    // {false, 0} for an index outside the table.
    ParameterCacheEntry get (int index) const noexcept;
    // The oldest queued index; false when none is left.
    bool popChanged (int& index) noexcept { return changedIndices.pop (index); }

private:
    // The step flag in the high half and the step or the float's bits in the low half, so a
    // reader never combines one write's flag with another's value.
    std::array<std::atomic<std::uint64_t>, paramCount> entries{};
    CircularFifo<int, ringCapacity> changedIndices;

    JUCE_DECLARE_NON_COPYABLE (ParameterCache)
};

} // namespace qn
