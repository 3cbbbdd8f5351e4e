// VST 2 interface, taken from FST's clean-room header, with the speaker arrangement in its
// fixed shape.
//
// JUCE's hosting code allocates a speaker arrangement as sizeof (arrangement) plus the
// extra channels, assuming eight fixed speaker slots after `type` and `numChannels`.
// FST declares the slots open-ended (sizeof 8), which makes that allocation too small.
// The struct below has the same field offsets as FST's, with the eight slots.
#pragma once

#define VstSpeakerArrangement TidewheelOpenEndedSpeakerArrangement
#include <fst/aeffect.h>
#undef VstSpeakerArrangement

struct VstSpeakerArrangement
{
    int type;
    int numChannels;
    VstSpeakerProperties speakers[8];
};
