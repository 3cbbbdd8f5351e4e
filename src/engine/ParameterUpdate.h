// One item of the processor's parameter update ring.
#pragma once

#include <cstdint>

namespace qn
{

enum ParameterUpdateSource : int32_t
{
    updateFromHost = 0,   // the value is read from the value table when the item is drained
    updateFromEditor = 1, // editor, program load or MIDI learn: the value travels in the item
    updateModulation = 2  // a new modulation offset for the port
};

struct ParameterUpdate
{
    int32_t index = 0;
    int32_t source = updateFromHost;
    float value = 0.0f;
};

} // namespace qn
