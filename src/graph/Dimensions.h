// The fixed sizes that the processing tree, the processor and its stored state share.
#pragma once

namespace qn
{

// Samples per channel of a block port: the longest span the processor renders in one go.
constexpr int spanLength = 512;

// Editable waves, each with its record of point slots and tables in the port arena.
constexpr int waveCount = 16;

// Point slots of one wave.
constexpr int wavePointSlots = 40;

// Steps of "Loop Length": a cycle of a 1/8, 1/4 or 1/2 note or a bar.
constexpr int loopLengthCount = 4;

// The processor's parameter indices 0..paramCount - 1, fixed for hosts and stored chunks.
constexpr int paramCount = 1944;

} // namespace qn
