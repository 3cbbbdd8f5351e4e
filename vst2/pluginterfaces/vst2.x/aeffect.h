// VST 2 interface, taken from FST's clean-room header, with two records in their full shape and
// the numbers of the opcodes that FST leaves unknown and JUCE's VST 2 wrapper uses.
//
// JUCE's hosting code allocates a speaker arrangement as sizeof (arrangement) plus the
// extra channels, assuming eight fixed speaker slots after `type` and `numChannels`; FST
// declares the slots open-ended (sizeof 8), which makes that allocation too small. JUCE
// also writes a pin's short label with its terminating zero one byte past the 8-byte field,
// into reserved space that FST's pin record lacks. Both records below keep FST's field
// offsets and add the missing space.
//
// FST gives an opcode whose number it does not know a placeholder (100000 plus its line in
// FST's header), which no host sends or answers: the wrapper's cases for those never ran and
// its calls to the host went unheard (the tail size never reached a host, a load never asked
// the host to read the parameters again). FST's names for them are moved aside here and
// declared again below with the numbers that open hosts use.
#pragma once

#define VstSpeakerArrangement TidewheelOpenEndedSpeakerArrangement
#define VstPinProperties TidewheelShortPinProperties
#define audioMasterIOChanged fstUnknownAudioMasterIOChanged
#define audioMasterVendorSpecific fstUnknownAudioMasterVendorSpecific
#define audioMasterUpdateDisplay fstUnknownAudioMasterUpdateDisplay
#define effSetBypass fstUnknownEffSetBypass
#define effGetTailSize fstUnknownEffGetTailSize
#define effKeysRequired fstUnknownEffKeysRequired
#define effGetNumMidiInputChannels fstUnknownEffGetNumMidiInputChannels
#define effGetNumMidiOutputChannels fstUnknownEffGetNumMidiOutputChannels
#include <fst/aeffect.h>
#undef effGetNumMidiOutputChannels
#undef effGetNumMidiInputChannels
#undef effKeysRequired
#undef effGetTailSize
#undef effSetBypass
#undef audioMasterUpdateDisplay
#undef audioMasterVendorSpecific
#undef audioMasterIOChanged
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

// The host opcodes' numbers as the VeSTige header that LMMS and Ardour carry lists them.
constexpr AudioMasterOpcodesX audioMasterIOChanged = static_cast<AudioMasterOpcodesX> (13);
constexpr AudioMasterOpcodesX audioMasterVendorSpecific = static_cast<AudioMasterOpcodesX> (35);
constexpr AudioMasterOpcodesX audioMasterUpdateDisplay = static_cast<AudioMasterOpcodesX> (42);

// The effect opcodes' numbers as Carla's VST utilities add them to VeSTige.
constexpr t_fstPluginOpcode effSetBypass = static_cast<t_fstPluginOpcode> (44);
constexpr t_fstPluginOpcode effGetTailSize = static_cast<t_fstPluginOpcode> (52);
constexpr t_fstPluginOpcode effKeysRequired = static_cast<t_fstPluginOpcode> (57);
constexpr t_fstPluginOpcode effGetNumMidiInputChannels = static_cast<t_fstPluginOpcode> (78);
constexpr t_fstPluginOpcode effGetNumMidiOutputChannels = static_cast<t_fstPluginOpcode> (79);
