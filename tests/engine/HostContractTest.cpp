// The processor core's host contract end to end: the test processor built as a VST 2 plug-in
// and loaded through the test host's library.
#include "HostedPlugin.h"

#include <gtest/gtest.h>

namespace
{

// A failed load is reported here with the host's error text and gives a null pointer. A fatal
// assertion cannot be used in a function that returns a value, so callers must check the pointer
// before using it.
std::unique_ptr<vsthost::HostedPlugin> loadTestPlugin()
{
    juce::String error;
    auto plugin = vsthost::HostedPlugin::load (TW_TEST_PROCESSOR_PATH, 44100.0, 512, error);
    EXPECT_NE (plugin, nullptr) << error;
    return plugin;
}

TEST (HostContract, TheHostSeesEveryParameterWithNamesAndTexts)
{
    auto plugin = loadTestPlugin();
    ASSERT_NE (plugin, nullptr);
    EXPECT_EQ (plugin->numInputs(), 2);
    EXPECT_EQ (plugin->numOutputs(), 2);
    EXPECT_TRUE (plugin->acceptsMidi());
    ASSERT_EQ (plugin->numParameters(), 1944);

    EXPECT_EQ (plugin->parameter (0).name, "Stepped");
    EXPECT_EQ (plugin->parameter (2).name, "X (Reserved)");
    EXPECT_EQ (plugin->parameter (3).name, "Gain");
    EXPECT_EQ (plugin->parameter (1943).name, "Param 1943");
    EXPECT_EQ (plugin->parameter (0).value, 0.25f); // from the default bank
    EXPECT_EQ (plugin->parameter (0).text, "0.25");
    EXPECT_EQ (plugin->parameter (3).text, "1.00");

    // Texts have two decimals: 5/13 is about 0.3846 and shows as 0.38, and the halfway value 0.125
    // shows as 0.13. The value itself must come back exactly, not rounded to its text.
    const std::pair<float, const char*> cases[] = {
        {0.125f, "0.13"}, {5.0f / 13.0f, "0.38"}, {1.0f, "1.00"}, {0.0f, "0.00"}};
    for (const auto& [value, text] : cases)
    {
        plugin->setParameter (1, value);
        EXPECT_EQ (plugin->parameter (1).value, value);
        EXPECT_EQ (plugin->parameter (1).text, text);
    }

    // A step of 97 samples the whole range without visiting every index: 0, 97 and so on up to
    // 1940, 21 parameters in all.
    for (int i = 0; i < 1944; i += 97)
    {
        plugin->setParameter (i, 0.5f);
        EXPECT_EQ (plugin->parameter (i).value, 0.5f) << i;
    }
}

TEST (HostContract, ParametersActOnTheAudioAndStatesRoundTrip)
{
    auto plugin = loadTestPlugin();
    ASSERT_NE (plugin, nullptr);

    juce::AudioBuffer<float> input (2, 3000);
    // The samples are multiples of 1/64 from -50/64 to 49/64. Floats hold these and their halves
    // exactly, so the output can be compared without a tolerance.
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 3000; ++i)
            input.setSample (ch, i, (float) ((i % 100) - 50) / 64.0f);

    vsthost::RenderOptions options;
    options.blockSize = 333;
    // The wrapper learns of offline rendering at its first block; from then on a host change
    // applies at once, before the block it comes with.
    options.parameters = {{333, 3, 0.5f}};
    // The change to parameter 3, the gain, is placed at sample 333, the start of the second block.
    // Samples 0 to 332 must therefore pass unchanged and all later ones at half level.
    const auto output = plugin->render (input, options);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 3000; ++i)
            ASSERT_EQ (output.getSample (ch, i), input.getSample (ch, i) * (i < 333 ? 1.0f : 0.5f))
                << ch << " " << i;

    // Together with the gain left at 0.5 by the render, this gives the state a second value that
    // differs from the default bank.
    plugin->setParameter (700, 0.3f);
    for (const bool program : {false, true})
    {
        const auto chunk = plugin->getChunk (program);
        EXPECT_EQ (chunk.getSize(), program ? 7804u : 7808u);

        // A new instance starts from the default bank, so matching values can only have come from
        // the chunk.
        auto fresh = loadTestPlugin();
        ASSERT_NE (fresh, nullptr);
        fresh->setChunk (chunk, program);
        for (int i = 0; i < 1944; ++i)
            ASSERT_EQ (fresh->parameter (i).value, plugin->parameter (i).value) << i;

        const auto again = fresh->render (input, {512, 120.0, 0.0, false, false, {}, {}});
        // Sample 77 lies in the first block and is not zero (27/64), so this shows that the
        // restored gain is at work from the start of the render.
        EXPECT_EQ (again.getSample (0, 77), input.getSample (0, 77) * 0.5f);
    }
}

} // namespace
