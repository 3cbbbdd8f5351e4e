// The processor's threads at once: the audio thread renders under the callback lock, a host
// thread automates, the editor sets values, a state thread saves and loads chunks and the idle
// timer ticks. Afterwards every stored value and its port agree.
#include "EngineTestSupport.h"
#include "TestProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

using testplugin::TestProcessor;

// The audio thread: blocks of `blockSize` samples with a note-on in each, under the callback
// lock as JUCE's wrapper renders them, until `stop` is set.
std::thread startAudioThread (TestProcessor& processor, std::atomic<bool>& stop, int blockSize)
{
    return std::thread (
        [&processor, &stop, blockSize]
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer midi;
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 17);
            while (!stop)
            {
                const juce::ScopedLock lock (processor.getCallbackLock());
                buffer.clear();
                processor.processBlock (buffer, midi);
            }
        });
}

TEST (ProcessorStress, HostEditorStateAndAudioThreadsLeaveValuesAndPortsInAgreement)
{
    enginetest::FakeClock clock (1000);
    TestProcessor processor;
    processor.setMillisecondClock (clock);
    processor.prepareToPlay (48000.0, 512);

    std::atomic<bool> stop{false};
    const auto until = juce::Time::getMillisecondCounter() + 400;

    auto audio = startAudioThread (processor, stop, 300);
    std::thread host (
        [&]
        {
            for (int i = 0; !stop; ++i)
                processor.setParameter (5 + (i * 7) % 600, (float) (i % 101) / 100.0f);
        });
    std::thread editor (
        [&]
        {
            for (int i = 0; !stop; ++i)
                processor.setParameterFromEditor (300 + (i * 13) % 600, (float) (i % 37) / 36.0f,
                                                  false);
        });
    std::thread state (
        [&]
        {
            juce::MemoryBlock chunk;
            for (int i = 0; !stop; ++i)
            {
                processor.getStateInformation (chunk);
                if (i % 4 == 0)
                    processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
                std::this_thread::yield();
            }
        });

    while (juce::Time::getMillisecondCounter() < until)
    {
        processor.timerCallback();
        std::this_thread::yield();
    }
    stop = true;
    for (auto* t : {&audio, &host, &editor, &state})
        t->join();

    clock.time += 10000; // every hold has run out
    processor.timerCallback();
    juce::AudioBuffer<float> buffer (2, 1);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    for (int i = 5; i < 1944; ++i)
        ASSERT_EQ (processor.port (i)->getValue(), processor.getParameter (i)) << i;
}

TEST (ProcessorStress, AHostStormOverEveryIndexLeavesEachPortWithItsLastWrite)
{
    // Two host threads set every index over and over, much faster than the blocks drain, so
    // the ring stays full; each thread's last pass writes values that tell which pass wrote
    // them, and the second thread's indices are its own.
    enginetest::FakeClock clock (1000);
    TestProcessor processor;
    processor.setMillisecondClock (clock);
    processor.prepareToPlay (48000.0, 512);
    clock.time += 5000; // past the construction's hold

    constexpr int passes = 300;
    const auto valueOf = [] (int index, int pass)
    { return (float) ((index * 7 + pass) % 97) / 96.0f; };
    std::atomic<bool> stop{false};

    auto audio = startAudioThread (processor, stop, 257);
    std::thread first (
        [&]
        {
            for (int pass = 0; pass < passes; ++pass)
                for (int index = 5; index < 1000; ++index)
                    processor.setParameter (index, valueOf (index, pass));
        });
    std::thread second (
        [&]
        {
            for (int pass = 0; pass < passes; ++pass)
                for (int index = 1000; index < 1944; ++index)
                    processor.setParameter (index, valueOf (index, pass));
        });
    first.join();
    second.join();
    stop = true;
    audio.join();

    juce::AudioBuffer<float> buffer (2, 1);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    for (int index = 5; index < 1944; ++index)
    {
        ASSERT_EQ (processor.getParameter (index), valueOf (index, passes - 1)) << index;
        ASSERT_EQ (processor.port (index)->getValue(), valueOf (index, passes - 1)) << index;
    }
}

} // namespace
