// Ports: value ports holding one normalised parameter value, and block ports of C channels of N
// samples.
#pragma once

#include "graph/Dimensions.h"
#include "graph/ParameterRules.h"

#include <juce_core/juce_core.h>

namespace qn
{

// Role of a parameter port.
enum PortKind
{
    portKindParameter = 0,
    portKindWavePoint = 1,
    portKindModulation = 2,
    portKindReserved = 3
};

// C channels of N floats, channel after channel. A value port (C = N = 1) of S steps reads its
// step from the first sample; S = 0 makes it continuous.
//
// How ports are shared between threads:
// - A value port's sample 0 is written by the parameter apply path ([audio], or [message]
//   holding the callback lock) while signal code may read it on the audio thread: read it only
//   through getValue(), getStep() or isStep() and write it only through setValue(), setStep()
//   or setOffset(), which access it whole (relaxed atomics). Its other fields (base, offset,
//   steps, name, kind, index, tag) are set while the processor is built or under the callback
//   lock, and read by the apply path.
// - A block port (N > 1), `perSample` included, belongs to the code that renders a span: the
//   audio thread, or a thread holding the callback lock. It reads and writes `data` and
//   `channel` directly.
template <int C, int N>
class PortBase
{
public:
    static_assert (C == 1 || C == 2, "a port has one or two channels");

    explicit PortBase (int stepCount = 0) noexcept
        : steps (stepCount)
    {
        channel[0] = data;
        channel[1] = C == 2 ? data + N : nullptr;
    }
    PortBase (const PortBase&) = delete;
    PortBase& operator= (const PortBase&) = delete;
    virtual ~PortBase() = default;

    // [any thread] The value that signal code reads: base + offset after setValue, or the
    // step's value after setStep.
    float getValue() const noexcept
    {
        float v;
        __atomic_load (&data[0], &v, __ATOMIC_RELAXED);
        return v;
    }

    // [any thread] The step of the current value, by the step rule.
    int getStep() const noexcept { return stepFor (getValue()); }

    // [any thread] The step that v would read as on this port.
    int stepFor (float v) const noexcept { return stepForValue (v, steps); }

    // [any thread]
    bool isStep (int k) const noexcept { return getStep() == k; }

    // [audio] or [callback lock held]: clamps v to [0, 1] (a value that is not finite counts
    // as 0), keeps it as `base` and writes base + offset.
    void setValue (float v) noexcept
    {
        base = normalisedValue (v);
        store (offset + base);
    }

    // [audio] or [callback lock held]: writes step i by the step rule; `base` and `offset`
    // stay.
    void setStep (int i) noexcept { store (valueForStep (i, steps)); }

    // [audio] or [callback lock held]: a new modulation offset; writes base + offset.
    void setOffset (float newOffset) noexcept
    {
        offset = newOffset;
        store (base + offset);
    }

    // While the processor is built.
    void setName (const juce::String& text) { name = text; }
    juce::String getName() const { return name; }

    int steps;
    float base = -1.0f;
    float offset = 0.0f;
    float data[C * N]{};
    bool perSample = false;
    float* channel[2];
    int kind = portKindParameter;
    int index = -1;
    juce::String name;
    int tag = 0;

private:
    void store (float v) noexcept { __atomic_store (&data[0], &v, __ATOMIC_RELAXED); }
};

template <int C, int N, int S>
class Port : public PortBase<C, N>
{
public:
    static_assert (S >= 0, "a port has no negative step count");

    Port() noexcept
        : PortBase<C, N> (S)
    {
    }
};

// A parameter's value port.
using ValuePort = PortBase<1, 1>;
// One channel of a span.
using BlockPort = PortBase<1, spanLength>;
// Two channels of a span.
using StereoPort = PortBase<2, spanLength>;

// A parameter's value port and the per-sample values its smoother writes.
class PortUnit
{
public:
    PortUnit() = default;
    PortUnit (const PortUnit&) = delete;
    PortUnit& operator= (const PortUnit&) = delete;
    virtual ~PortUnit() = default;

    Port<1, 1, 0> control;
    Port<1, spanLength, 0> smoothed;
};

} // namespace qn
