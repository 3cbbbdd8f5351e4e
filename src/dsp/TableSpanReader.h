// The oscillator's per-sample table reads over one span, vectorised where the machine allows.
#pragma once

namespace qn
{

// The phase of sample n of a span is start + n x increment; every function gives exactly the
// values of that formula evaluated sample by sample in double precision.
struct TableSpanReader
{
    // out[n] = table[round (phase (n) x size) AND (size - 1)], the rounding to the nearest
    // integer with ties to even; size is a power of two, count at most 512.
    static void readRounded (const float* table, int size, double start, double increment,
                             int count, float* out);

    // The first n below count whose next phase, start + (n + 1) x increment, has reached
    // threshold; count when none has. The phases of a span never fall, so the search halves.
    static int firstReaching (double start, double increment, int count, double threshold);
};

} // namespace qn
