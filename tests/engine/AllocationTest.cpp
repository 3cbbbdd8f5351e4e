// The audio thread allocates nothing: a counting global operator new watches processBlock after
// prepareToPlay. The counter only counts on the thread that measures, and only while it
// measures, so the rest of the test binary is unaffected.
#include "EngineTestSupport.h"
#include "TestProcessor.h"

#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace
{

using testplugin::TestProcessor;

TEST (Allocation, TheCounterSeesAllocations)
{
    AllocationCounter counter;
    int* volatile p = new int (3); // volatile: the pair cannot be optimised away
    delete p;
    EXPECT_EQ (counter.count(), 1);
}

TEST (Allocation, ProcessBlockAllocatesNothingAfterPrepareToPlay)
{
    for (int mode : {-1, (int) qn::voiceModePoly, (int) qn::voiceModeMonoLegato})
    {
        TestProcessor processor (mode, mode < 0 ? 1 : 3, 2);
        testsupport::FakePlayHead playHead (128.0, 3.0, true);
        processor.setPlayHead (&playHead);
        processor.prepareToPlay (48000.0, 4096);

        // Everything the host hands in is built before the measured span.
        const int sizes[] = {1, 511, 512, 513, 1300, 0, 4096, 7};
        std::vector<juce::AudioBuffer<float>> buffers;
        std::vector<juce::MidiBuffer> midi;
        for (int n : sizes)
        {
            buffers.emplace_back (2, n);
            buffers.back().clear();
            juce::MidiBuffer events;
            for (int note = 0; note < 6; ++note)
            {
                events.addEvent (juce::MidiMessage::noteOn (1, 60 + note, (juce::uint8) 100),
                                 note * 97 - 5);
                events.addEvent (juce::MidiMessage::noteOff (1, 60 + note), note * 131);
            }
            events.addEvent (juce::MidiMessage::controllerEvent (2, 123, 0), n / 2);
            events.addEvent (juce::MidiMessage::controllerEvent (2, 7, 64), n / 3);
            const juce::uint8 sysex[] = {0xf0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0xf7};
            events.addEvent (sysex, (int) sizeof (sysex), 0);
            midi.push_back (events);
        }

        processor.clearRecords();
        AllocationCounter counter;
        for (size_t i = 0; i < buffers.size(); ++i)
        {
            processor.setParameter (TestProcessor::continuousIndex, 0.1f * (float) (i % 7));
            processor.setParameter (TestProcessor::steppedIndex, 0.3f * (float) (i % 4));
            processor.setParameterFromEditor (TestProcessor::gainIndex, 0.5f, false);
            processor.setParameter (TestProcessor::gainIndex, 0.25f); // held and re-queued
            processor.processBlock (buffers[i], midi[i]);
        }
        EXPECT_EQ (counter.count(), 0) << "voice mode " << mode;
        EXPECT_FALSE (processor.voiceCalls.empty());
        processor.setPlayHead (nullptr);
    }
}

} // namespace
