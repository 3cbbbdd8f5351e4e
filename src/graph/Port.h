// Ports: value ports holding one normalised parameter value, and block ports of C channels of N
// samples.
#pragma once

#include <cmath>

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

    // The value that signal code reads: base + offset after setValue, or the step's value after
    // setStep. It may be written on another thread than the audio thread that reads it.
    float getValue() const noexcept
    {
        float v;
        __atomic_load (&data[0], &v, __ATOMIC_RELAXED);
        return v;
    }

    int getStep() const noexcept { return stepFor (getValue()); }

    // min (trunc ((v + 0.00001) * steps), steps - 1), and never below 0; a value that is not
    // finite counts as 0.
    int stepFor (float v) const noexcept
    {
        if (!std::isfinite (v))
            v = 0.0f;
        const double scaled = ((double) v + (double) 0.00001f) * (double) (float) steps;
        const int last = steps - 1;
        if (!(scaled < (double) last))
            return last > 0 ? last : 0;
        if (scaled < 0.0)
            return 0;
        return (int) scaled;
    }

    bool isStep (int k) const noexcept { return getStep() == k; }

    // Clamps v to [0, 1] (a value that is not finite counts as 0), keeps it as `base` and writes
    // base + offset.
    void setValue (float v) noexcept
    {
        if (!std::isfinite (v))
            v = 0.0f;
        v = juce::jlimit (0.0f, 1.0f, v);
        base = v;
        store (offset + v);
    }

    // Writes step i as i / steps, the last step as exactly 1.0; `base` and `offset` stay.
    void setStep (int i) noexcept { store (i == steps - 1 ? 1.0f : (float) i / (float) steps); }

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

// A parameter's value port and the per-sample values its smoother writes.
class PortUnit
{
public:
    PortUnit() = default;
    PortUnit (const PortUnit&) = delete;
    PortUnit& operator= (const PortUnit&) = delete;
    virtual ~PortUnit() = default;

    Port<1, 1, 0> control;
    Port<1, 512, 0> smoothed;
};

} // namespace qn
