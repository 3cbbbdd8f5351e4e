// The test host against the built plug-in, through its exported entry and the VST 2 ABI.
#include "HostedPlugin.h"
#include "Signals.h"
#include "WavFiles.h"
#include "support/HostCommand.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace
{

TEST (VstHost, InfoShowsTheHostContract)
{
    int exitCode = -1;
    const auto text = runHost ("info " + juce::String (testpaths::plugin()).quoted(), exitCode);
    ASSERT_EQ (exitCode, 0) << text;
    EXPECT_TRUE (text.contains ("id: ZRVM")) << text;
    EXPECT_TRUE (text.contains ("version: 1.0.9")) << text;
    EXPECT_TRUE (text.contains ("inputs: 2\n")) << text;
    EXPECT_TRUE (text.contains ("outputs: 2\n")) << text;
    EXPECT_TRUE (text.contains ("instrument: no")) << text;
    EXPECT_TRUE (text.contains ("midi-in: yes")) << text;
}

TEST (VstHost, BadInvocationsFailWithOneLine)
{
    const juce::String plugin = juce::String (testpaths::plugin()).quoted();
    const char* const cases[] = {
        "",
        "frobnicate",
        "info /nonexistent/plugin.so",
        "info /etc/hostname",
        "render PLUGIN --signal sine:440",
        "render PLUGIN --signal sine:440 --in x.wav --out /tmp/x.wav",
        "render PLUGIN --signal square:3 --out /tmp/x.wav",
        "render PLUGIN --signal sine:440 --block 0 --out /tmp/x.wav",
        "render PLUGIN --signal sine:440 --note 10 --out /tmp/x.wav",
        "render PLUGIN --signal sine:440 --set x=1 --out /tmp/x.wav",
        "render PLUGIN --signal sine:440 --bpm fast --out /tmp/x.wav",
        "state copy PLUGIN /tmp/x.bin",
        "state load PLUGIN /nonexistent/state.bin",
    };
    for (const auto* c : cases)
    {
        int exitCode = 0;
        const auto text = runHost (juce::String (c).replace ("PLUGIN", plugin), exitCode);
        EXPECT_NE (exitCode, 0) << c;
        EXPECT_TRUE (text.startsWith ("vsthost: ")) << c << ": " << text;
        EXPECT_EQ (juce::StringArray::fromLines (text.trimEnd()).size(), 1) << c << ": " << text;
    }
}

// "Mix" 0 leaves the audio as it is once its smoother has come down from the bank's 1.0. The
// host renders offline unless told otherwise and says so with the first block; from the second
// block on the change applies at once instead of waiting out the hold after the program load.
TEST (VstHost, RenderWritesTheWavFile)
{
    const auto out = juce::File::createTempFile (".wav");
    int exitCode = -1;
    const auto text = runHost ("render " + juce::String (testpaths::plugin()).quoted() +
                                   " --signal sine:440 --seconds 0.75 --rate 48000 --block 333" +
                                   " --set 16=0@333 --out " + out.getFullPathName().quoted(),
                               exitCode);
    ASSERT_EQ (exitCode, 0) << text;
    EXPECT_TRUE (text.contains (out.getFullPathName())) << text;

    juce::AudioBuffer<float> rendered;
    double rate = 0;
    ASSERT_TRUE (vsthost::readWav (out, rendered, rate).isEmpty());
    EXPECT_EQ (rate, 48000.0);
    ASSERT_EQ (rendered.getNumSamples(), 36000);

    juce::AudioBuffer<float> sine;
    ASSERT_TRUE (vsthost::makeSignal ("sine:440", 48000.0, 36000, sine).isEmpty());
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 19200; i < 36000; ++i)
            ASSERT_EQ (rendered.getSample (ch, i), sine.getSample (ch, i)) << ch << ", " << i;
    out.deleteFile();
}

} // namespace
