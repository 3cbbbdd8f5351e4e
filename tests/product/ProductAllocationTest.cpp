// The product's processBlock allocates nothing after prepareToPlay, in every speed type, with
// notes, host automation and editor changes arriving between blocks. The counting operator new
// counts only on the measuring thread and only while it measures.
#include "product/AudioProcessor.h"
#include "product/ParameterIndices.h"

#include "HostPlayHead.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST (ProductAllocation, ProcessBlockAllocatesNothingAfterPrepareToPlay)
{
    {
        // Shows first that one allocation is counted as one. If the counting operator new were not
        // linked in, the count would stay 0 and the real check below would pass without proving
        // anything.
        AllocationCounter counter;
        int* volatile probe = new int (3); // volatile: the pair cannot be optimised away
        delete probe;
        ASSERT_EQ (counter.count(), 1) << "the counting operator new is not in place";
    }
    for (float speedType : {0.0f, 0.5f, 1.0f})
    {
        qn::AudioProcessor processor;
        vsthost::HostPlayHead playHead (48000.0, 128.0, 3.0, true);
        juce::int64 position = 0;
        processor.setPlayHead (&playHead);
        // Offline, the speed type applies at once and is in force before prepareToPlay. The flag
        // is lowered so that the measured blocks run as they do in a live host.
        processor.setNonRealtime (true);
        processor.setParameter (qn::paramSpeedType, speedType);
        processor.setNonRealtime (false);
        processor.prepareToPlay (48000.0, 4096);

        // Sizes run from an empty block to the prepared maximum of 4096, with 511, 512 and 513 on
        // either side of a power of two.
        const int sizes[] = {1, 511, 512, 513, 1300, 0, 4096, 7, 64};
        std::vector<juce::AudioBuffer<float>> buffers;
        std::vector<juce::MidiBuffer> midi;
        for (int n : sizes)
        {
            buffers.emplace_back (2, n);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < n; ++i)
                    buffers.back().setSample (ch, i, 0.5f);
            juce::MidiBuffer events;
            // Offsets do not depend on the block: notes start at 0, 97, 194 and 291 and end at 3,
            // 134, 265 and 396. In the block of 64 only the first pair and the controller at 32
            // fall inside.
            for (int note = 0; note < 4; ++note)
            {
                events.addEvent (juce::MidiMessage::noteOn (1, 60 + note, (juce::uint8) 100),
                                 note * 97);
                events.addEvent (juce::MidiMessage::noteOff (1, 60 + note), note * 131 + 3);
            }
            events.addEvent (juce::MidiMessage::controllerEvent (1, 123, 0), n / 2);
            midi.push_back (events);
        }

        // Starts once the buffers and MIDI lists exist, so their allocations stay out of the
        // count, while the parameter calls in the loop are in it.
        AllocationCounter counter;
        for (int round = 0; round < 3; ++round)
            for (size_t i = 0; i < buffers.size(); ++i)
            {
                processor.setParameter (qn::paramMix, 0.1f * (float) (i % 9));
                processor.setParameter (qn::paramUsedWave, (float) (i % 16) / 16.0f);
                processor.setParameterFromEditor (qn::paramLoopLength, 0.25f * (float) (i % 4),
                                                  false);
                processor.setParameterFromEditor (qn::wavePointIndex ((int) i % 16, 3) + 1, 0.3f,
                                                  false);
                playHead.setSamplePosition (position);
                processor.processBlock (buffers[i], midi[i]);
                // Advancing by the block's own length keeps the song position continuous; the
                // empty block leaves it where it is.
                position += buffers[i].getNumSamples();
            }
        EXPECT_EQ (counter.count(), 0) << "speed type " << speedType;
        // The play head was declared after the processor and so is destroyed first; detaching it
        // leaves the processor no dangling pointer.
        processor.setPlayHead (nullptr);
    }
}

} // namespace
