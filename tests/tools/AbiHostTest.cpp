// The bare-ABI host against the built plug-in: both exported entry points, the effect record
// and a few blocks of odd sizes through processReplacing.
#include "AbiPlugin.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Each entry name gets a newly loaded plug-in of its own. A failed load ends the whole test, so
// the second name is tried only if the first one loads.
TEST (AbiHost, BothEntryPointsGiveTheEffectThatRenders)
{
    for (const char* entry : {"VSTPluginMain", "main"})
    {
        SCOPED_TRACE (entry);
        std::string error;
        auto plugin = abihost::AbiPlugin::load (testpaths::plugin(), error, entry);
        ASSERT_NE (plugin, nullptr) << error;
        const AEffect& effect = *plugin->effect();
        // CCONST packs the first character into the highest byte, giving 0x5A52564D here.
        EXPECT_EQ (effect.uniqueID, CCONST ('Z', 'R', 'V', 'M'));
        EXPECT_EQ (effect.numParams, 1944);
        EXPECT_EQ (effect.numInputs, 2);
        EXPECT_EQ (effect.numOutputs, 2);

        plugin->start (48000.0, 512);
        std::vector<float> left (512, 0.5f), right (512, -0.5f);
        // Input and output share these buffers, so the plug-in renders in place and each later
        // block takes in what earlier ones wrote.
        float* channels[] = {left.data(), right.data()};
        // No size may exceed 512, the block size given to start() and the length of the buffers.
        for (int frames : {1, 333, 512, 7})
            plugin->process (channels, channels, frames);
        // Four blocks, so at least four time requests in total; the count doesn't show which block
        // made them.
        EXPECT_GE (plugin->record().count (audioMasterGetTime), 4);
        plugin->close();
        EXPECT_TRUE (plugin->isClosed());
    }
}

TEST (AbiHost, AMissingLibraryOrEntryIsAnError)
{
    std::string error;
    EXPECT_EQ (abihost::AbiPlugin::load ("/nonexistent/plugin.so", error), nullptr);
    EXPECT_NE (error.find ("/nonexistent/plugin.so"), std::string::npos) << error;
    error.clear();
    // The library itself exists this time, so the message has to name the entry instead of the
    // path.
    EXPECT_EQ (abihost::AbiPlugin::load (testpaths::plugin(), error, "noSuchEntry"), nullptr);
    EXPECT_NE (error.find ("noSuchEntry"), std::string::npos) << error;
}

} // namespace
