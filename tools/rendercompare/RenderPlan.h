// Reproducible renders of the product through the bare VST 2 ABI, each drawn from a seed.
#pragma once

#include "AbiPlugin.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace renderplan
{

struct ParameterChange
{
    int index = 0;
    float value = 0.0f;
};

struct Note
{
    int note = 60;
    int velocity = 100; // 0 is a note-off
    int delta = 0;      // samples into the block
};

// A chunk the host sets: the plug-in's own bank or program chunk as it gives it at that moment,
// with some values changed.
struct ChunkLoad
{
    bool program = false; // the program chunk, else the bank chunk
    std::vector<ParameterChange> changes;
};

// What the host does before one block, and the block's length.
struct Block
{
    int frames = 0;
    std::vector<ChunkLoad> chunks; // set first, in order
    std::vector<ParameterChange> parameters;
    std::vector<Note> notes;
    double locateTo = -1.0; // >= 0: the transport jumps to this sample first
    double tempo = 0.0;     // > 0: the tempo from this block on
};

// A whole render: the host's set-up, then block after block. Parameters apply at once, as the
// plug-in is rendered offline, so that a render never depends on the wall clock.
struct Plan
{
    std::string name;
    std::uint32_t seed = 0;
    double sampleRate = 44100.0;
    double tempo = 120.0;
    bool playing = true;
    double startPosition = 0.0;
    bool inPlace = false; // the host hands the same buffers for input and output
    int maxBlock = 512;
    std::vector<ParameterChange> setup;
    std::vector<Block> blocks;

    std::int64_t frames() const;
    // One line: the seed, rate, tempo, block sizes and settings.
    std::string describe() const;
};

// Every speed type at every loop length at 44.1 kHz in blocks of 512, with a note now and then,
// "Mix" at 1 and the default wave.
std::vector<Plan> gridPlans();
// A render drawn from the seed: sample rate, tempo (up to 999 bpm) and transport (stopped,
// moved, looped), fixed or changing block sizes with odd ones among them, speed type, loop
// length, wave and "Mix" at the start and changing between blocks, notes at any sample, points
// of the wave in use moved. Half the plans also switch waves often and move, add and remove
// points of any wave, mostly of the one in use and of the one the next switch goes to, before
// and in the block of the switch, and set bank and program chunks that change waves and points.
Plan randomPlan (std::uint32_t seed);

// Both output channels of every block, one block after the other.
struct Output
{
    std::vector<float> left;
    std::vector<float> right;
};

// Renders the plan through a plug-in that has just been loaded and not yet started. The input
// is noise drawn from the plan's seed. beforeBlock, when given, runs before each block with its
// index (a test opens or idles an editor there).
Output render (abihost::AbiPlugin& plugin, const Plan& plan,
               const std::function<void (int)>& beforeBlock = {});

// Where two outputs first differ, bit for bit.
struct Difference
{
    bool identical = true;
    std::int64_t frame = 0;
    int channel = 0;
    float first = 0.0f;
    float second = 0.0f;
};
Difference compare (const Output& first, const Output& second);

} // namespace renderplan
