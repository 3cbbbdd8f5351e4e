// Block processing: chunks of at most 512 samples, the time base, the play head, preparation
// and the host answers.
#include "EngineTestSupport.h"
#include "TestProcessor.h"

#include "engine/AudioProcessorMixin.h"
#include "engine/EditorParameterQueue.h"
#include "graph/AudioMath.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{

using testplugin::TestProcessor;
using testplugin::VoiceCall;
using testsupport::FakePlayHead;

// Keeps the render calls alone, in call order, as pairs of start sample and length, so a test can
// compare the chunking with a literal list.
std::vector<std::pair<int, int>> renderedSpans (const TestProcessor& processor)
{
    std::vector<std::pair<int, int>> spans;
    for (const auto& call : processor.voiceCalls)
        if (call.kind == VoiceCall::render)
            spans.push_back ({call.a, call.b});
    return spans;
}

TEST (ProcessBlock, SplitsBlocksIntoChunksOfAtMost512)
{
    using Spans = std::vector<std::pair<int, int>>;
    // 1300 samples split into 512 + 512 + 276, and 513 leaves a chunk of a single sample. An empty
    // block must render nothing rather than one chunk of length 0.
    const std::pair<int, Spans> cases[] = {
        {1300, {{0, 512}, {512, 512}, {1024, 276}}},
        {512, {{0, 512}}},
        {513, {{0, 512}, {512, 1}}},
        {1, {{0, 1}}},
        {0, {}},
    };

    for (const auto& [samples, expected] : cases)
    {
        TestProcessor processor;
        processor.prepareToPlay (48000.0, 4096);
        // Whatever was recorded before this point is dropped, so the spans compared below come
        // from the one block alone.
        processor.clearRecords();
        juce::AudioBuffer<float> buffer (2, samples);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        EXPECT_EQ (renderedSpans (processor), expected) << samples;
    }
}

TEST (ProcessBlock, EachChunkSeesItsOwnPositionAndTheBlockAdvancesByItsLength)
{
    TestProcessor processor;
    processor.prepareToPlay (48000.0, 4096);
    // The host reports 140 BPM at quarter note 16 and is playing, so the block has to start from
    // the host's position.
    FakePlayHead playHead (140.0, 16.0, true);
    processor.setPlayHead (&playHead);
    processor.clearRecords();

    juce::AudioBuffer<float> buffer (2, 1300);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    // Quarter notes per sample: beats per minute over samples per minute, here about 0.0000486.
    // The second chunk therefore starts about 0.0249 after 16.
    const double perSample = 140.0 / (48000.0 * 60.0);
    // An assertion rather than an expectation, because the lines below index the three calls.
    ASSERT_EQ (processor.voiceCalls.size(), 3u);
    EXPECT_DOUBLE_EQ (processor.voiceCalls[0].ppq, 16.0);
    EXPECT_DOUBLE_EQ (processor.voiceCalls[1].ppq, 16.0 + 512 * perSample);
    EXPECT_DOUBLE_EQ (processor.voiceCalls[2].ppq, 16.0 + 1024 * perSample);
    // After the block the position stands at its end, 1300 samples on, not at the start of the
    // last chunk.
    EXPECT_NEAR (processor.math->getPpqPosition(), 16.0 + 1300 * perSample, 1e-12);
    EXPECT_DOUBLE_EQ (processor.math->getBpm(), 140.0);
    // The play head is declared after the processor and so is destroyed first. Clearing the
    // pointer keeps the processor from holding a dangling one.
    processor.setPlayHead (nullptr);
}

TEST (ProcessBlock, WithoutAPlayHeadTheTempoIs120AndThePositionRunsOn)
{
    TestProcessor processor;
    processor.prepareToPlay (44100.0, 512);
    // 44100 samples at 44100 Hz last one second, which is two quarter notes at 120 BPM. The block
    // is also far longer than the 512 samples announced in prepareToPlay.
    juce::AudioBuffer<float> buffer (2, 44100);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    EXPECT_DOUBLE_EQ (processor.math->getBpm(), 120.0);
    EXPECT_NEAR (processor.math->getPpqPosition(), 2.0, 1e-9);
    EXPECT_NEAR (processor.math->getSeconds(), 1.0, 1e-9);
}

TEST (ProcessBlock, StoppedHostKeepsThePositionRunning)
{
    TestProcessor processor;
    processor.prepareToPlay (44100.0, 512);
    // A stopped host still supplies the tempo, but its position of 8 is not taken over.
    FakePlayHead playHead (60.0, 8.0, false);
    processor.setPlayHead (&playHead);
    juce::AudioBuffer<float> buffer (2, 441);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    processor.processBlock (buffer, midi);
    EXPECT_DOUBLE_EQ (processor.math->getBpm(), 60.0);
    // Two blocks of 441 samples are 20 ms, or 0.02 quarter notes at 60 BPM, counted from 0. Were
    // the host's position used, the result would lie near 8.
    EXPECT_NEAR (processor.math->getPpqPosition(), 2 * 441 * 60.0 / (44100.0 * 60.0), 1e-12);
    processor.setPlayHead (nullptr);
}

TEST (ProcessBlock, DrainsTheRingAtTheStartOfEveryBlock)
{
    TestProcessor processor;
    processor.setNonRealtime (false);
    // A block without samples shows that the drain does not depend on anything being rendered.
    juce::AudioBuffer<float> buffer (2, 0);
    juce::MidiBuffer midi;
    processor.setParameterFromEditor (TestProcessor::gainIndex, 0.5f, false);
    // The port must not have the value yet. This also guards the test itself: if the port started
    // at 0.5, the check after the block would prove nothing.
    EXPECT_NE (processor.port (TestProcessor::gainIndex)->data[0], 0.5f);
    processor.processBlock (buffer, midi);
    EXPECT_EQ (processor.port (TestProcessor::gainIndex)->data[0], 0.5f);
}

// An add-on that logs the calls the processor makes into its slots.
struct LoggingMixin : qn::AudioProcessorMixin
{
    // The log is held by reference, so it must outlive the add-on. Several add-ons can share one
    // log, where the tag tells their entries apart and the order across them shows.
    LoggingMixin (qn::AudioProcessorBase& owner, std::vector<std::string>& logTo, std::string tag,
                  bool outputOpen = false)
        : AudioProcessorMixin (owner)
        , log (logTo)
        , name (std::move (tag))
        , output (outputOpen)
    {
    }

    void processMidi (juce::MidiBuffer&) override { log.push_back (name + ".midi"); }
    void processBlock (juce::AudioBuffer<float>& b) override
    {
        // The sample count is part of the entry, so a call with an empty buffer can be told from
        // one with a real block.
        log.push_back (name + ".block" + std::to_string (b.getNumSamples()));
    }
    void afterProcessBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override
    {
        log.push_back (name + ".after");
    }
    void parameterChanged (int index, int step) override
    {
        log.push_back (name + ".changed" + std::to_string (index) + "/" + std::to_string (step));
    }
    void waveParameterChanged (int index) override
    {
        log.push_back (name + ".wave" + std::to_string (index));
    }
    // Closed unless the constructor was told otherwise; an open output makes the processor render
    // ahead.
    bool isMidiOutputClosed() override { return !output; }

    std::vector<std::string>& log;
    std::string name;
    bool output;
};

TEST (ProcessBlock, AddOnsAreCalledInTheirSlots)
{
    // Declared before the processor, so it is still there when the processor destroys the add-ons
    // that refer to it.
    std::vector<std::string> log;
    TestProcessor processor;
    auto wavesAddOn = std::make_unique<LoggingMixin> (processor, log, "waves");
    // Taken before the move empties the unique_ptr, to check below that the slot returns this very
    // object.
    auto* waves = wavesAddOn.get();
    processor.setWaveMixin (std::move (wavesAddOn));
    processor.setMidiPortsMixin (std::make_unique<LoggingMixin> (processor, log, "midi"));
    EXPECT_EQ (processor.getWaveMixin(), waves);

    juce::AudioBuffer<float> buffer (2, 600);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    // The wave add-on gets the 600 samples in one call, not in chunks of 512, and it runs between
    // the two calls into the MIDI slot. Neither add-on sees the other slot's calls.
    EXPECT_EQ (log, (std::vector<std::string>{"midi.midi", "waves.block600", "midi.after"}));

    log.clear();
    // No block follows the three writes below, so their notifications must arrive during
    // setParameter itself.
    processor.setNonRealtime (true);
    processor.setParameter (TestProcessor::steppedIndex, 1.0f);
    processor.setParameter (TestProcessor::wavePointIndex, 0.5f);
    processor.setParameter (TestProcessor::continuousIndex, 0.5f);
    // The stepped parameter at 1.0 arrives as index 0, step 3, in the MIDI slot, and the wave
    // point goes to the wave slot. The continuous parameter leaves no entry.
    EXPECT_EQ (log, (std::vector<std::string>{"midi.changed0/3", "waves.wave5"}));
}

TEST (ProcessBlock, TheIdleTimerRefreshesTheWavesWithAnEmptyBuffer)
{
    std::vector<std::string> log;
    enginetest::FakeClock clock (50000);
    TestProcessor processor;
    processor.setMillisecondClock (clock);
    processor.setWaveMixin (std::make_unique<LoggingMixin> (processor, log, "waves"));

    juce::AudioBuffer<float> buffer (2, 5);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    // The block has logged its own wave call, which must not be mistaken for a refresh by the
    // timer.
    log.clear();

    // 1000 ms after the block the timer must still leave the waves alone; at 1201 ms it must
    // refresh them, once and with 0 samples.
    clock.time += 1000;
    processor.timerCallback();
    EXPECT_TRUE (log.empty());
    clock.time += 201;
    processor.timerCallback();
    EXPECT_EQ (log, (std::vector<std::string>{"waves.block0"}));
}

TEST (ProcessBlock, AnOpenMidiOutputRendersOneBlockAhead)
{
    std::vector<std::string> log;
    TestProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    processor.setMidiPortsMixin (std::make_unique<LoggingMixin> (processor, log, "midi", true));
    processor.clearRecords();

    juce::AudioBuffer<float> buffer (2, 600);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    const double perSample = 120.0 / (48000.0 * 60.0);
    ASSERT_EQ (processor.voiceCalls.size(), 2u);
    // The first chunk already sees the position one whole block ahead: 600 samples at 120 BPM and
    // 48 kHz are 0.025 quarter notes.
    EXPECT_NEAR (processor.voiceCalls[0].ppq, 600 * perSample, 1e-12);
    // The running position itself advances by one block only, so the lead is not added to it.
    EXPECT_NEAR (processor.math->getPpqPosition(), 600 * perSample, 1e-12);
}

TEST (ProcessBlock, MidiLearnMapsAControllerToTheTargetAndThenFollowsIt)
{
    TestProcessor processor;
    juce::AudioBuffer<float> buffer (2, 8);
    // Builds a buffer with one controller message on channel 3 at sample 2, inside the 8-sample
    // block.
    const auto controller = [] (int number, int value) {
        return enginetest::midiOf ({{juce::MidiMessage::controllerEvent (3, number, value), 2}});
    };

    auto midi = controller (21, 127); // no target, no mapping: ignored
    processor.processBlock (buffer, midi);
    EXPECT_NE (processor.getParameter (TestProcessor::continuousIndex), 1.0f);

    // With a target set, the next controller to arrive is bound to it and its value applied in the
    // same block: 127 becomes 1.0.
    processor.respond (qn::MidiLearnEvent (qn::evMidiLearnTarget, nullptr, juce::Justification (8),
                                           -1, -1, TestProcessor::continuousIndex));
    midi = controller (21, 127);
    processor.processBlock (buffer, midi);
    EXPECT_EQ (processor.getParameter (TestProcessor::continuousIndex), 1.0f);

    // Switching learning off keeps the mapping, so controller 21 at 0 still moves the parameter.
    processor.respond (qn::ActionEvent (qn::evMidiLearnOff));
    midi = controller (21, 0);
    processor.processBlock (buffer, midi);
    EXPECT_EQ (processor.getParameter (TestProcessor::continuousIndex), 0.0f);

    // Once unmapped, the controller's 127 is ignored and the parameter stays at the 0.0 set just
    // before.
    processor.respond (qn::MidiLearnEvent (qn::evMidiUnmapped, nullptr, juce::Justification (0), 21,
                                           -1, TestProcessor::continuousIndex));
    midi = controller (21, 127);
    processor.processBlock (buffer, midi);
    EXPECT_EQ (processor.getParameter (TestProcessor::continuousIndex), 0.0f);
}

TEST (ProcessBlock, ANewEditorQueueHearsOfEveryLearnedController)
{
    TestProcessor processor;
    juce::AudioBuffer<float> buffer (2, 8);
    // Gain is taught first although it is expected last, so the announcements cannot merely repeat
    // the order of learning.
    for (const auto& [index, number] :
         {std::pair{TestProcessor::gainIndex, 7}, std::pair{TestProcessor::continuousIndex, 21}})
    {
        processor.respond (qn::MidiLearnEvent (qn::evMidiLearnTarget, nullptr,
                                               juce::Justification (8), -1, -1, index));
        auto midi = enginetest::midiOf ({{juce::MidiMessage::controllerEvent (1, number, 64), 0}});
        processor.processBlock (buffer, midi);
    }
    processor.respond (qn::ActionEvent (qn::evMidiLearnOff));

    std::vector<std::array<int, 3>> announced;
    // Subscribed only after the learning is done, so the log holds just what linking a queue
    // announces.
    struct Listener : qn::EventResponder
    {
        Listener (qn::EventDispatcher* dispatcher, std::vector<std::array<int, 3>>& entries)
            : log (entries)
        {
            setDispatcher (dispatcher);
            subscribe (qn::evMidiMapping);
        }
        void respond (const qn::Event& e) override
        {
            log.push_back ({e.getController(), e.getControllerValue(), e.getParameter()});
        }
        std::vector<std::array<int, 3>>& log;
    } listener (processor.getDispatcher(), announced);

    struct NullQueue : qn::EditorParameterQueue
    {
        void queueParameterStep (int, int) override {}
        void queueParameterValue (int, float) override {}
    } queue;
    // Linking alone must trigger the announcements. Unlinking adds none, and it has to happen
    // before the queue, declared after the processor, is destroyed.
    processor.linkEditorQueue (queue);
    processor.unlinkEditorQueue (queue);

    // In ascending parameter order, each with controller value -1.
    EXPECT_EQ (announced, (std::vector<std::array<int, 3>>{{21, -1, TestProcessor::continuousIndex},
                                                           {7, -1, TestProcessor::gainIndex}}));
}

TEST (ProcessBlock, PreparationSetsTheRate)
{
    TestProcessor processor;
    processor.prepareToPlay (96000.0, 64);
    // The rate is kept as a double and as a float; 96000 is exact in both, so plain equality
    // holds.
    EXPECT_EQ (processor.math->sampleRate, 96000.0);
    EXPECT_EQ (processor.math->sampleRateFloat, 96000.0f);
}

TEST (ProcessBlock, HostAnswers)
{
    TestProcessor processor;
    EXPECT_EQ (processor.getName(), "Tidewheel");
    EXPECT_EQ (processor.getTailLengthSeconds(), 15.0);
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.hasEditor());
    EXPECT_EQ (processor.createEditor(), nullptr);
    EXPECT_EQ (processor.getTimerInterval(), 50);
    EXPECT_EQ (processor.getTotalNumInputChannels(), 2);
    EXPECT_EQ (processor.getTotalNumOutputChannels(), 2);

    // Starts from the accepted layout and changes the input bus alone, so a refusal can only come
    // from the mono input.
    auto mono = processor.getBusesLayout();
    mono.getChannelSet (true, 0) = juce::AudioChannelSet::mono();
    EXPECT_FALSE (processor.checkBusesLayoutSupported (mono));
    EXPECT_TRUE (processor.checkBusesLayoutSupported (processor.getBusesLayout()));
}

} // namespace
