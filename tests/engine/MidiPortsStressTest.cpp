// A device thread adding MIDI while the audio thread exchanges the double buffer, and the
// message thread opening and closing devices meanwhile.
#include "engine/MidiTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

using miditest::FakeMidiDevices;
using miditest::MidiTestProcessor;

TEST (MidiPortsStress, EveryMessageArrivesOnceAndInOrderAcrossExchanges)
{
    qn::MidiInputCallback callback;
    callback.setChannel (0);
    constexpr int total = 16000; // numbered by the 14-bit pitch-wheel value
    constexpr int burst = 40;    // well within one buffer, so nothing is dropped
    std::atomic<int> exchanges{0};
    std::atomic<bool> done{false};

    std::thread device (
        [&]
        {
            for (int sent = 0; sent < total;)
            {
                for (int i = 0; i < burst && sent < total; ++i, ++sent)
                    callback.handleIncomingMidiMessage (nullptr,
                                                        juce::MidiMessage::pitchWheel (1, sent));
                // Each burst starts after an exchange has taken the previous one.
                const int seen = exchanges.load();
                while (exchanges.load() == seen)
                    std::this_thread::yield();
            }
            done = true;
        });

    int expected = 0;
    int outOfOrder = 0;
    int notAtZero = 0;
    while (!done.load())
    {
        for (const auto metadata : callback.takeMessages())
        {
            if (metadata.getMessage().getPitchWheelValue() != expected)
                ++outOfOrder;
            if (metadata.samplePosition != 0)
                ++notAtZero;
            ++expected;
        }
        ++exchanges;
    }
    device.join();

    EXPECT_EQ (expected, total);
    EXPECT_EQ (outOfOrder, 0);
    EXPECT_EQ (notAtZero, 0);
}

TEST (MidiPortsStress, DevicesOpenAndCloseWhileBlocksRunAndMessagesArrive)
{
    FakeMidiDevices devices;
    devices.inputNames = {"Keys", "Pads"};
    MidiTestProcessor processor (&devices);
    processor.applyStep (MidiTestProcessor::midiInIndex, 1);
    std::atomic<bool> done{false};
    std::atomic<bool> deviceDone{false};

    std::thread device (
        [&]
        {
            for (int i = 0; !deviceDone.load(); ++i)
                if (!devices.deliver (juce::MidiMessage::noteOn (1, 60 + i % 12, (juce::uint8) 90)))
                    std::this_thread::yield();
        });

    std::thread audio (
        [&]
        {
            const int sizes[] = {1, 17, 512, 255, 0, 1031, 64};
            juce::AudioBuffer<float> buffer (2, 1031);
            juce::MidiBuffer midi;
            midi.ensureSize (4096);
            for (int block = 0; !done.load(); ++block)
            {
                const int n = sizes[block % 7];
                buffer.setSize (2, n, false, false, true);
                midi.clear();
                const juce::ScopedLock lock (processor.getCallbackLock());
                processor.processBlock (buffer, midi);
            }
        });

    // The message thread: "Midi In" changes from the editor, the devices follow.
    const float values[] = {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 1.0f};
    for (int round = 0; round < 300; ++round)
    {
        processor.setParameterFromEditor (MidiTestProcessor::midiInIndex, values[round % 6], false);
        std::this_thread::sleep_for (std::chrono::microseconds (300));
        processor.midiPorts->serviceDevices();
    }
    done = true;
    audio.join();

    EXPECT_GT (devices.inputOpens.load(), 10);
    EXPECT_EQ (devices.starts.load(), devices.inputOpens.load());
    EXPECT_GT (processor.noteOns(), 0);

    // Closed while the device still sends: nothing from before the close reaches a later block.
    // (A first block hands on the notes that a last empty block of the audio thread kept.)
    processor.run (16);
    processor.applyStep (MidiTestProcessor::midiInIndex, 0);
    deviceDone = true;
    device.join();
    EXPECT_FALSE (devices.deliver (juce::MidiMessage::noteOn (1, 72, (juce::uint8) 90)));
    EXPECT_EQ (devices.inputOpens.load(), devices.inputDeletes.load());
    EXPECT_FALSE (devices.offMessageThread);
    processor.clearTrace();
    processor.run (100);
    EXPECT_EQ (processor.trace(), (std::vector<std::string>{"r0+100"}));
}

} // namespace
