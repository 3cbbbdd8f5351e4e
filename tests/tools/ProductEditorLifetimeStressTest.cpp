// The plug-in's own editor opened and closed again and again, through JUCE's hosting, while
// blocks of odd sizes render, the host automates and states load; afterwards a saved state
// still loads back whole.
#include "EditorLifetimeStress.h"
#include "product/ParameterIndices.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace
{

TEST (ProductEditorLifetimeStress, EditorsComeAndGoWhileBlocksRenderParametersMoveAndStatesLoad)
{
    juce::String error;
    auto plugin = vsthost::HostedPlugin::load (testpaths::plugin(), 48000.0, 512, error);
    ASSERT_NE (plugin, nullptr) << error;
    ASSERT_TRUE (plugin->instance().hasEditor());

    vsthost::EditorLifetimeLoad load;
    load.cycles = 16;
    const auto report = vsthost::stressEditorLifetime (*plugin, load);
    EXPECT_EQ (report.editorsOpened, load.cycles);
    EXPECT_GT (report.blocksRendered, load.cycles);
    EXPECT_GT (report.parametersSet, 0);
    EXPECT_GT (report.statesLoaded, 0);

    const auto chunk = plugin->getChunk (false);
    const float mix = plugin->parameter (qn::paramMix).value;
    plugin->setParameter (qn::paramMix, mix < 0.5f ? 0.9f : 0.1f);
    ASSERT_TRUE (plugin->setChunk (chunk, false));
    EXPECT_EQ (plugin->parameter (qn::paramMix).value, mix);
}

} // namespace
