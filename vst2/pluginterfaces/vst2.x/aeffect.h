// VST 2 interface, taken from FST's clean-room header, with two records in their full shape.
//
// JUCE's hosting code allocates a speaker arrangement as sizeof (arrangement) plus the
// extra channels, assuming eight fixed speaker slots after `type` and `numChannels`; FST
// declares the slots open-ended (sizeof 8), which makes that allocation too small. JUCE
// also writes a pin's short label with its terminating zero one byte past the 8-byte field,
// into reserved space that FST's pin record lacks. Both records below keep FST's field
// offsets and add the missing space.
#pragma once

#define VstSpeakerArrangement TidewheelOpenEndedSpeakerArrangement
#define VstPinProperties TidewheelShortPinProperties
#include <fst/aeffect.h>
#undef VstPinProperties
#undef VstSpeakerArrangement

struct VstSpeakerArrangement
{
    int type;
    int numChannels;
    VstSpeakerProperties speakers[8];
};

struct VstPinProperties
{
    char label[64];
    int flags;
    int arrangementType;
    char shortLabel[8];
    char reserved[48];
};
