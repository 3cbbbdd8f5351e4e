/*
 * Turns a seed into a fixed list of host actions, plays that list to a plug-in and compares two
 * recordings bit by bit. gridPlans and randomPlan only build data; nothing touches a plug-in until
 * render, which sets it up, then for each block applies the host's changes, feeds it seeded noise
 * and collects both channels. One Draw is passed by reference through all the random helpers, so
 * the number and order of draws are part of the result: one draw added or moved gives different
 * plans for the same seeds.
 */
#include "RenderPlan.h"

#include "product/ParameterIndices.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>

namespace renderplan
{

namespace
{

// Draws from the plan's own generator with plain arithmetic, so that a seed gives the same plan
// with any standard library.
class Draw
{
public:
    explicit Draw (std::uint32_t seed)
        : engine (seed)
    {
    }

    // 0 .. n - 1
    int below (int n) { return (int) (engine() % (std::uint32_t) n); }
    // [0, 1)
    double unit() { return engine() / 4294967296.0; }
    // unit() stays below 1, so p = 1 always holds and p = 0 never does; either way one number is
    // drawn.
    bool chance (double p) { return unit() < p; }
    template <typename T, size_t N>
    T among (const T (&values)[N])
    {
        return values[below ((int) N)];
    }

private:
    // The standard fixes this engine's sequence but leaves the distributions' results to each
    // library, which is why none is used here.
    std::mt19937 engine;
};

// The value a host sends for step s of a parameter of n steps: s / n, and exactly 1 for the last.
float stepValue (int step, int steps)
{
    // With 3 steps the values are 0, 1/3 and 1; with 4 they are 0, 0.25, 0.5 and 1.
    return step >= steps - 1 ? 1.0f : (float) step / (float) steps;
}

constexpr int speedTypes = 3;
constexpr int loopLengths = 4;
const char* const speedNames[speedTypes] = {"Synced", "Retriggered", "1-Shot"};
const char* const loopNames[loopLengths] = {"1/8", "1/4", "1/2", "1 bar"};

// Mostly everyday tempi; now and then one so fast that the oscillator reads a coarser mip level.
double tempoValue (Draw& draw)
{
    return draw.chance (0.15) ? 300.0 + 699.0 * draw.unit() : 40.0 + 260.0 * draw.unit();
}

float mixValue (Draw& draw)
{
    // The exact ends 0 and 1 get their own chances, since a plain draw would hardly ever hit them.
    // The second is drawn only when the first fails: 15% give 0, 17% give 1.
    if (draw.chance (0.15))
        return 0.0f;
    if (draw.chance (0.2))
        return 1.0f;
    return (float) draw.unit();
}

// Where the values lie in the plug-in's chunks: a program chunk holds its version and its
// 24-byte name, then one float per parameter; a bank chunk holds its version, then a program.
constexpr size_t programValues = 4 + 24;
// By this layout parameter 3 lies at byte 28 + 12 = 40 of a program chunk and at 32 + 12 = 44 of a
// bank chunk.
constexpr size_t bankValues = 4 + programValues;

// The waves as a plan's draws move them: the one in use and the one the next switch goes to.
struct WaveDraws
{
    bool busy = false; // switches, and changes of any wave's points, come often
    int used = 0;
    int next = 0;

    // The next wave is known before the switch, so that its points can be moved while another wave
    // is still in use. The draw may give the wave just switched to, and then the next switch sends
    // the same value again.
    void switchToNext (Draw& draw)
    {
        used = next;
        next = draw.below (qn::waveCount);
    }
};

// Mostly the wave in use or the one the next switch goes to, now and then any.
int pointWave (Draw& draw, const WaveDraws& waves)
{
    const double which = draw.unit();
    // The wave in use and the next one get 40% each; the last 20% go to any wave, these two
    // included.
    return which < 0.4 ? waves.used : which < 0.8 ? waves.next : draw.below (qn::waveCount);
}

// The X, Y or Type of one point slot; a Type at any of its steps adds or removes the point.
ParameterChange pointChange (Draw& draw, int wave)
{
    // Fields 0, 1 and 2 are X, Y and Type, stored one after the other from wavePointIndex. Type
    // takes one of four steps, the others any value.
    const int field = draw.below (3);
    const int index = qn::wavePointIndex (wave, draw.below (qn::wavePointSlots)) + field;
    return {index, field == 2 ? stepValue (draw.below (4), 4) : (float) draw.unit()};
}

// A chunk of the plug-in's state that moves points, and often switches to the next wave or
// changes the speed type.
ChunkLoad chunkLoad (Draw& draw, WaveDraws& waves)
{
    ChunkLoad load;
    load.program = draw.chance (0.5);
    for (int n = draw.below (6); n > 0; --n)
        load.changes.push_back (pointChange (draw, pointWave (draw, waves)));
    if (draw.chance (0.3))
        load.changes.push_back (
            {qn::paramSpeedType, stepValue (draw.below (speedTypes), speedTypes)});
    if (draw.chance (0.7))
    {
        // waves.next is sent before switchToNext replaces it; the other order would send the wrong
        // wave and leave waves.used out of step with the plug-in.
        load.changes.push_back ({qn::paramUsedWave, stepValue (waves.next, qn::waveCount)});
        waves.switchToNext (draw);
    }
    return load;
}

// The busy plans' wave work before a block: a chunk now and then, points moved, and a switch
// to the next wave placed anywhere among the block's point changes.
void drawWaveWork (Draw& draw, WaveDraws& waves, Block& block)
{
    if (draw.chance (0.008))
        block.chunks.push_back (chunkLoad (draw, waves));
    if (draw.chance (0.1))
        for (int n = 1 + draw.below (3); n > 0; --n)
            block.parameters.push_back (pointChange (draw, pointWave (draw, waves)));
    if (draw.chance (0.03))
    {
        // The extra 1 lets the switch land after the last change too, and keeps below() from
        // dividing by 0 when the list is empty. With two changes there are three places.
        const auto at = block.parameters.begin() + draw.below ((int) block.parameters.size() + 1);
        block.parameters.insert (at, {qn::paramUsedWave, stepValue (waves.next, qn::waveCount)});
        waves.switchToNext (draw);
    }
}

// Each chance is rolled once per block, so short blocks bring more changes per second than long
// ones.
Block randomBlock (Draw& draw, int frames, double noteChance, WaveDraws& waves, double sampleRate)
{
    Block block;
    block.frames = frames;
    if (waves.busy)
        drawWaveWork (draw, waves, block);
    if (draw.chance (0.03))
        block.parameters.push_back ({qn::paramMix, mixValue (draw)});
    if (draw.chance (0.01))
        block.parameters.push_back (
            {qn::paramSpeedType, stepValue (draw.below (speedTypes), speedTypes)});
    if (draw.chance (0.01))
        block.parameters.push_back (
            {qn::paramLoopLength, stepValue (draw.below (loopLengths), loopLengths)});
    if (draw.chance (0.005))
    {
        block.parameters.push_back ({qn::paramUsedWave, stepValue (waves.next, qn::waveCount)});
        waves.switchToNext (draw);
    }
    // The + 1 picks the slot's Y, so this moves a point without adding or removing one.
    if (draw.chance (0.005))
        block.parameters.push_back (
            {qn::wavePointIndex (waves.used, draw.below (qn::wavePointSlots)) + 1,
             (float) draw.unit()});
    if (draw.chance (0.004))
        block.locateTo = (double) draw.below ((int) (sampleRate * 30.0));
    if (draw.chance (0.004))
        block.tempo = tempoValue (draw);

    int notes = draw.chance (noteChance) ? 1 + draw.below (2) : 0;
    while (notes-- > 0)
        block.notes.push_back ({36 + draw.below (48), draw.chance (0.2) ? 0 : 1 + draw.below (127),
                                draw.below (frames)});
    std::sort (block.notes.begin(), block.notes.end(),
               [] (const Note& a, const Note& b) { return a.delta < b.delta; });
    return block;
}

// Takes the plug-in's current chunk, overwrites single floats in a copy and hands it back, so
// everything not in load.changes keeps the value it has at that moment. A plug-in that gives no
// chunk is left as it is.
void setChunk (abihost::AbiPlugin& plugin, const ChunkLoad& load)
{
    const int index = load.program ? 1 : 0;
    void* data = nullptr;
    const auto size = plugin.dispatch (effGetChunk, index, 0, &data);
    if (size <= 0 || data == nullptr)
        return;
    std::vector<char> chunk (static_cast<const char*> (data),
                             static_cast<const char*> (data) + size);
    const size_t first = load.program ? programValues : bankValues;
    for (const auto& change : load.changes)
    {
        const size_t offset = first + sizeof (float) * (size_t) change.index;
        // A parameter beyond the end of the chunk is skipped; the chunk never grows.
        if (offset + sizeof (float) <= chunk.size())
            std::memcpy (chunk.data() + offset, &change.value, sizeof (float));
    }
    plugin.dispatch (effSetChunk, index, (std::intptr_t) chunk.size(), chunk.data());
}

void fillNoise (std::mt19937& noise, float* samples, int count)
{
    for (int n = 0; n < count; ++n)
        samples[n] = (float) (noise() / 2147483648.0 - 1.0);
}

} // namespace

std::int64_t Plan::frames() const
{
    std::int64_t total = 0;
    for (const auto& block : blocks)
        total += block.frames;
    return total;
}

std::string Plan::describe() const
{
    int smallest = maxBlock, largest = 0, notes = 0, changes = 0, chunks = 0;
    for (const auto& block : blocks)
    {
        smallest = std::min (smallest, block.frames);
        largest = std::max (largest, block.frames);
        notes += (int) block.notes.size();
        changes += (int) block.parameters.size();
        chunks += (int) block.chunks.size();
    }
    std::ostringstream text;
    text << name << ": " << sampleRate << " Hz, " << tempo << " bpm"
         << (playing ? "" : " (stopped)") << ", blocks " << smallest;
    if (largest != smallest)
        text << ".." << largest;
    text << (inPlace ? " in place" : "") << ", " << frames() << " frames, " << notes << " notes, "
         << changes << " changes, " << chunks << " chunks; set-up";
    for (const auto& change : setup)
        text << " " << change.index << "=" << change.value;
    return text.str();
}

std::vector<Plan> gridPlans()
{
    std::vector<Plan> plans;
    for (int speed = 0; speed < speedTypes; ++speed)
        for (int loop = 0; loop < loopLengths; ++loop)
        {
            Plan plan;
            plan.name = std::string ("grid ") + speedNames[speed] + " " + loopNames[loop];
            // Ten apart per speed type, so the seeds of the 12 plans never meet: 1000 to 1003,
            // 1010 to 1013, 1020 to 1023. They only choose the input noise.
            plan.seed = (std::uint32_t) (1000 + 10 * speed + loop);
            plan.setup = {{qn::paramSpeedType, stepValue (speed, speedTypes)},
                          {qn::paramLoopLength, stepValue (loop, loopLengths)},
                          {qn::paramMix, 1.0f}};
            // Four seconds at 120 bpm: eight bars, with a note every second.
            for (int b = 0; b < 4 * 44100 / 512; ++b)
            {
                Block block;
                block.frames = 512;
                // 86 blocks are 44032 frames, about a second at 44.1 kHz. The division in the
                // loop's limit gives 344 blocks, so notes start in blocks 5, 91, 177 and 263, each
                // 100 samples in.
                if (b % 86 == 5)
                    block.notes.push_back ({60, 100, 100});
                plan.blocks.push_back (block);
            }
            plans.push_back (plan);
        }
    return plans;
}

Plan randomPlan (std::uint32_t seed)
{
    Draw draw (seed);
    Plan plan;
    plan.name = "seed " + std::to_string (seed);
    plan.seed = seed;
    const double rates[] = {22050.0, 32000.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0};
    plan.sampleRate = draw.among (rates);
    plan.tempo = draw.chance (0.3) ? 120.0 : tempoValue (draw);
    plan.playing = !draw.chance (0.15);
    plan.startPosition = draw.chance (0.5) ? 0.0 : (double) draw.below ((int) plan.sampleRate * 60);
    plan.inPlace = draw.chance (0.3);

    WaveDraws waves;
    waves.busy = draw.chance (0.5);
    waves.used = draw.below (qn::waveCount);
    waves.next = draw.below (qn::waveCount);
    plan.setup = {{qn::paramSpeedType, stepValue (draw.below (speedTypes), speedTypes)},
                  {qn::paramLoopLength, stepValue (draw.below (loopLengths), loopLengths)},
                  {qn::paramUsedWave, stepValue (waves.used, qn::waveCount)},
                  {qn::paramMix, mixValue (draw)}};

    const int sizes[] = {1, 7, 31, 64, 100, 128, 256, 333, 511, 512, 513, 1000, 1024, 2047, 4096};
    const bool varying = draw.chance (0.4);
    const int fixedSize = draw.among (sizes);
    const double noteChances[] = {0.0, 0.01, 0.05, 0.2, 1.0};
    const double noteChance = draw.among (noteChances);
    const auto total = (std::int64_t) (plan.sampleRate * (0.5 + 2.5 * draw.unit()));

    plan.maxBlock = varying ? 2048 : fixedSize;
    // The last block is not cut short, so a plan can run past total: 11025 frames in blocks of
    // 4096 become three blocks, 12288 frames.
    for (std::int64_t done = 0; done < total;)
    {
        const int frames = varying ? 1 + draw.below (2048) : fixedSize;
        plan.blocks.push_back (randomBlock (draw, frames, noteChance, waves, plan.sampleRate));
        done += frames;
    }
    return plan;
}

Output render (abihost::AbiPlugin& plugin, const Plan& plan,
               const std::function<void (int)>& beforeBlock)
{
    // Offline mode is set before any parameter, since the plan counts on changes applying at once
    // instead of by the clock.
    plugin.setOffline (true);
    plugin.setTempo (plan.tempo);
    plugin.setPlaying (plan.playing);
    plugin.start (plan.sampleRate, plan.maxBlock);
    plugin.setPosition (plan.startPosition);
    for (const auto& change : plan.setup)
        plugin.setParameter (change.index, change.value);

    // The changed seed gives the noise a sequence of its own; with plan.seed itself it would
    // repeat the numbers the plan was drawn from.
    std::mt19937 noise (plan.seed ^ 0x9e3779b9u);
    std::vector<float> inLeft ((size_t) plan.maxBlock), inRight ((size_t) plan.maxBlock);
    std::vector<float> outLeft ((size_t) plan.maxBlock), outRight ((size_t) plan.maxBlock);
    Output output;
    output.left.reserve ((size_t) plan.frames());
    output.right.reserve ((size_t) plan.frames());

    for (size_t b = 0; b < plan.blocks.size(); ++b)
    {
        const auto& block = plan.blocks[b];
        if (beforeBlock)
            beforeBlock ((int) b);
        if (block.locateTo >= 0.0)
            plugin.setPosition (block.locateTo);
        if (block.tempo > 0.0)
            plugin.setTempo (block.tempo);
        // Chunks go before parameters, so a parameter set in the same block overrides what a chunk
        // restored.
        for (const auto& load : block.chunks)
            setChunk (plugin, load);
        for (const auto& change : block.parameters)
            plugin.setParameter (change.index, change.value);
        for (const auto& note : block.notes)
            plugin.sendNote (note.note, note.velocity, note.delta);

        // The input is filled afresh for each block, because in-place processing has overwritten
        // the last one.
        fillNoise (noise, inLeft.data(), block.frames);
        fillNoise (noise, inRight.data(), block.frames);
        float* inputs[] = {inLeft.data(), inRight.data()};
        float* outputs[] = {outLeft.data(), outRight.data()};
        plugin.process (inputs, plan.inPlace ? inputs : outputs, block.frames);
        float** written = plan.inPlace ? inputs : outputs;
        output.left.insert (output.left.end(), written[0], written[0] + block.frames);
        output.right.insert (output.right.end(), written[1], written[1] + block.frames);
    }
    return output;
}

Difference compare (const Output& first, const Output& second)
{
    Difference difference;
    const std::vector<float>* channels[2][2] = {{&first.left, &second.left},
                                                {&first.right, &second.right}};
    const auto frames = (std::int64_t) std::max (first.left.size(), second.left.size());
    for (std::int64_t n = 0; n < frames; ++n)
        for (int ch = 0; ch < 2; ++ch)
        {
            const auto& a = *channels[ch][0];
            const auto& b = *channels[ch][1];
            const bool inA = n < (std::int64_t) a.size(), inB = n < (std::int64_t) b.size();
            // memcmp compares bits, not values: 0.0 and -0.0 count as different, and a NaN equals
            // the same NaN. A frame only one output has is a difference too, with 0 reported for
            // the missing side: lengths 100 and 90 that agree so far give frame 90, channel 0.
            if (inA && inB && std::memcmp (&a[(size_t) n], &b[(size_t) n], sizeof (float)) == 0)
                continue;
            difference.identical = false;
            difference.frame = n;
            difference.channel = ch;
            difference.first = inA ? a[(size_t) n] : 0.0f;
            difference.second = inB ? b[(size_t) n] : 0.0f;
            return difference;
        }
    return difference;
}

} // namespace renderplan
