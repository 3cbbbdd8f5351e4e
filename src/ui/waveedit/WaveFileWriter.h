// Writes one wave's shape raw to a ".wave" file: 40 int32 X steps, 40 float levels and 40
// int32 types, little-endian, 480 bytes. The product never reaches it: no popup menu offers the
// export it serves, and nothing reads such a file.
#pragma once

#include "dsp/WaveShape.h"

#include <juce_core/juce_core.h>

namespace qn
{

class WaveFileWriter
{
public:
    static constexpr int fileSize = 480;

    // The chosen file with ".wave" appended unless its name already ends with it.
    static juce::File withWaveExtension (const juce::File& chosen);
    // Replaces the file with the shape. The bytes go to a temporary file beside it first, so
    // a failed write leaves an existing file as it was. Message thread.
    static juce::Result write (const WaveShape& shape, const juce::File& file);
};

} // namespace qn
