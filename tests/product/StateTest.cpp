// The plug-in's state chunks through a VST 2 host: the default bank, round trips into fresh
// instances, and chunks that must change nothing.
#include "HostedPlugin.h"
#include "Signals.h"
#include "product/ParameterIndices.h"
#include "support/ChunkLayout.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

constexpr double sampleRate = 44100.0;
constexpr int blockSize = 333;
constexpr int bankSize = testsupport::bankChunkSize;
constexpr int programSize = testsupport::programChunkSize;

using Plugin = std::unique_ptr<vsthost::HostedPlugin>;

Plugin loadPlugin()
{
    juce::String error;
    auto plugin = vsthost::HostedPlugin::load (testpaths::plugin(), sampleRate, blockSize, error);
    EXPECT_NE (plugin, nullptr) << error;
    return plugin;
}

// Offline, host automation applies at once instead of waiting out the hold after a load.
void goOffline (vsthost::HostedPlugin& plugin)
{
    plugin.instance().setNonRealtime (true);
    plugin.instance().prepareToPlay (sampleRate, blockSize);
}

std::vector<float> valuesOf (vsthost::HostedPlugin& plugin)
{
    std::vector<float> values;
    for (int i = 0; i < qn::paramCount; ++i)
        values.push_back (plugin.parameter (i).value);
    return values;
}

using testsupport::defaultBankChunk;
using testsupport::defaultProgramChunk;

juce::AudioBuffer<float> renderThrough (vsthost::HostedPlugin& plugin)
{
    juce::AudioBuffer<float> input;
    const auto error = vsthost::makeSignal ("sine:220:0.8", sampleRate, 66150, input);
    EXPECT_TRUE (error.isEmpty()) << error;
    vsthost::RenderOptions options;
    options.blockSize = blockSize;
    options.notes = {{1000, 60, 100}, {30000, 64, 100}};
    return plugin.render (input, options);
}

bool sameAudio (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;
    for (int ch = 0; ch < a.getNumChannels(); ++ch)
        for (int i = 0; i < a.getNumSamples(); ++i)
            if (a.getSample (ch, i) != b.getSample (ch, i))
                return false;
    return true;
}

// A state unlike the default: named and reserved parameters, and wave 10 (the selected one)
// with a moved point and two new ones.
void setOwnState (vsthost::HostedPlugin& plugin)
{
    const struct
    {
        int index;
        float value;
    } changes[] = {
        {0, 0.0f},                             // Loop Length: 1/8 note
        {1, 9.0f / 16.0f},                     // Used Wave: wave 10
        {4, 1.0f / 3.0f},                      // Speed Type: Retriggered
        {5, 0.3f},                             // a reserved slot
        {14, 0.7f},                            // Oscilloscope Zoom
        {16, 0.6f},                            // Mix
        {qn::wavePointIndex (9, 5) + 1, 0.4f}, // moved level
        {qn::wavePointIndex (9, 8), 0.3f},     // a new point in the first half
        {qn::wavePointIndex (9, 8) + 1, 0.5f},
        {qn::wavePointIndex (9, 8) + 2, 0.25f},
        {qn::wavePointIndex (9, 25), 0.7f}, // and one in the second half
        {qn::wavePointIndex (9, 25) + 1, 0.2f},
        {qn::wavePointIndex (9, 25) + 2, 0.5f},
    };
    goOffline (plugin);
    for (const auto& c : changes)
    {
        plugin.setParameter (c.index, c.value);
        ASSERT_EQ (plugin.parameter (c.index).value, c.value) << c.index;
    }
}

TEST (State, SavedRightAfterLoadingIsTheDefaultBank)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    const auto bank = plugin->getChunk (false);
    EXPECT_EQ (bank.getSize(), size_t (bankSize));
    EXPECT_TRUE (bank == defaultBankChunk());

    const auto program = plugin->getChunk (true);
    EXPECT_EQ (program.getSize(), size_t (programSize));
    EXPECT_TRUE (program == defaultProgramChunk());
    EXPECT_EQ (plugin->instance().getProgramName (0), "Tidewheel");
}

TEST (State, BankAndProgramChunksRestoreValuesAndAudioInAFreshInstance)
{
    auto reference = loadPlugin();
    ASSERT_NE (reference, nullptr);
    const auto defaultAudio = renderThrough (*reference);

    for (const bool program : {false, true})
    {
        SCOPED_TRACE (program ? "program chunk" : "bank chunk");
        auto source = loadPlugin();
        auto target = loadPlugin();
        ASSERT_TRUE (source != nullptr && target != nullptr);

        setOwnState (*source);
        const auto chunk = source->getChunk (program);
        EXPECT_EQ (chunk.getSize(), size_t (program ? programSize : bankSize));
        // Both instances stay offline, where the idle timer never drains the ring or steps
        // the waves' staged rendering between the load and the first block.
        goOffline (*target);
        target->setChunk (chunk, program);

        EXPECT_EQ (valuesOf (*target), valuesOf (*source));
        EXPECT_TRUE (target->getChunk (program) == chunk);
        EXPECT_TRUE (target->getChunk (!program) == source->getChunk (!program));

        const auto sourceAudio = renderThrough (*source);
        EXPECT_TRUE (sameAudio (renderThrough (*target), sourceAudio));
        EXPECT_FALSE (sameAudio (sourceAudio, defaultAudio)) << "the state changes the sound";
    }
}

// Chunks that must leave an instance exactly as it was: other versions, and chunks shorter
// than their layout. Each is cut from the default bank, so a load would show.
TEST (State, ChunksOfOtherVersionsOrTooShortChangeNothing)
{
    const auto bank = defaultBankChunk();
    const auto program = defaultProgramChunk();
    auto withByte = [] (juce::MemoryBlock chunk, size_t offset, char value)
    {
        static_cast<char*> (chunk.getData())[offset] = value;
        return chunk;
    };
    auto cut = [] (const juce::MemoryBlock& chunk, size_t size)
    { return juce::MemoryBlock (chunk.getData(), size); };

    const struct
    {
        const char* what;
        bool program;
        juce::MemoryBlock chunk;
    } cases[] = {
        {"bank version 1", false, withByte (bank, 0, 1)},
        {"bank whose program has version 1", false, withByte (bank, 4, 1)},
        {"program version 1", true, withByte (program, 0, 1)},
        {"bank version 1, 4 bytes", false, cut (withByte (bank, 0, 1), 4)},
        {"bank of 3 bytes", false, cut (bank, 3)},
        {"bank of 4 bytes", false, cut (bank, 4)},
        {"bank of 100 bytes", false, cut (bank, 100)},
        {"bank one byte short", false, cut (bank, bankSize - 1)},
        {"program of 3 bytes", true, cut (program, 3)},
        {"program of 100 bytes", true, cut (program, 100)},
        {"program one byte short", true, cut (program, programSize - 1)},
    };

    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    setOwnState (*plugin);
    const auto values = valuesOf (*plugin);
    const auto state = plugin->getChunk (false);

    for (const auto& c : cases)
    {
        plugin->setChunk (c.chunk, c.program);
        EXPECT_EQ (valuesOf (*plugin), values) << c.what;
        EXPECT_TRUE (plugin->getChunk (false) == state) << c.what;
    }
}

} // namespace
