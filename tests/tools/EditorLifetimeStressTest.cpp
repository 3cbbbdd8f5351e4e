// Editors opened and closed again and again, through JUCE's hosting, while blocks of odd sizes
// render, the host automates and states load: the test plug-in's and the plug-in's own.
// Afterwards each still answers as its values say.
#include "EditorLifetimeStress.h"
#include "TestEditorProcessor.h"
#include "product/ParameterIndices.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace
{

using testeditor::TestEditorProcessor;

// The plug-in at the path after `cycles` editors came and went under the load.
std::unique_ptr<vsthost::HostedPlugin> stressed (const char* path, int cycles)
{
    juce::String error;
    auto plugin = vsthost::HostedPlugin::load (path, 48000.0, 512, error);
    EXPECT_NE (plugin, nullptr) << error;
    if (plugin == nullptr)
        return nullptr;

    vsthost::EditorLifetimeLoad load;
    load.cycles = cycles;
    const auto report = vsthost::stressEditorLifetime (*plugin, load);
    EXPECT_EQ (report.editorsOpened, load.cycles);
    EXPECT_GT (report.blocksRendered, load.cycles);
    EXPECT_GT (report.parametersSet, 0);
    EXPECT_GT (report.statesLoaded, 0);
    return plugin;
}

TEST (EditorLifetimeStress, EditorsComeAndGoWhileBlocksRenderParametersMoveAndStatesLoad)
{
    auto plugin = stressed (testpaths::testEditorPlugin(), 24);
    ASSERT_NE (plugin, nullptr);

    plugin->setParameter (TestEditorProcessor::levelIndex, 0.5f);
    juce::AudioBuffer<float> ones (2, 300);
    for (int ch = 0; ch < 2; ++ch)
        juce::FloatVectorOperations::fill (ones.getWritePointer (ch), 1.0f, 300);
    vsthost::RenderOptions options;
    options.blockSize = 77;
    const auto out = plugin->render (ones, options);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ (out.getSample (ch, i), 0.5f) << ch << ", " << i;

    const auto chunk = plugin->getChunk (false);
    plugin->setParameter (TestEditorProcessor::levelIndex, 0.0f);
    ASSERT_TRUE (plugin->setChunk (chunk, false));
    EXPECT_EQ (plugin->parameter (TestEditorProcessor::levelIndex).value, 0.5f);
}

TEST (EditorLifetimeStress, TheProductsEditorsComeAndGoUnderTheSameLoad)
{
    auto plugin = stressed (testpaths::plugin(), 16);
    ASSERT_NE (plugin, nullptr);

    const auto chunk = plugin->getChunk (false);
    const float mix = plugin->parameter (qn::paramMix).value;
    plugin->setParameter (qn::paramMix, mix < 0.5f ? 0.9f : 0.1f);
    ASSERT_TRUE (plugin->setChunk (chunk, false));
    EXPECT_EQ (plugin->parameter (qn::paramMix).value, mix);
}

} // namespace
