// What the processor's apply path needs from an open editor: the two queue operations.
#pragma once

namespace qn
{

// Implemented by the editor base; both operations accept calls from any thread that applies
// parameters (always under the processor's callback lock).
class EditorParameterQueue
{
public:
    virtual ~EditorParameterQueue() = default;

    virtual void queueParameterStep (int index, int step) = 0;
    virtual void queueParameterValue (int index, float value) = 0;
};

} // namespace qn
