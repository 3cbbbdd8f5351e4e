// The test plug-in's editor opened and closed again and again, through JUCE's hosting, while
// blocks of odd sizes render, the host automates and states load; afterwards the plug-in still
// answers as its values say.
#include "EditorLifetimeStress.h"
#include "TestEditorProcessor.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace
{

using testeditor::TestEditorProcessor;

TEST (EditorLifetimeStress, EditorsComeAndGoWhileBlocksRenderParametersMoveAndStatesLoad)
{
    juce::String error;
    auto plugin = vsthost::HostedPlugin::load (testpaths::testEditorPlugin(), 48000.0, 512, error);
    ASSERT_NE (plugin, nullptr) << error;

    vsthost::EditorLifetimeLoad load;
    load.cycles = 24;
    const auto report = vsthost::stressEditorLifetime (*plugin, load);
    EXPECT_EQ (report.editorsOpened, load.cycles);
    EXPECT_GT (report.blocksRendered, load.cycles);
    EXPECT_GT (report.parametersSet, 0);
    EXPECT_GT (report.statesLoaded, 0);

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

} // namespace
