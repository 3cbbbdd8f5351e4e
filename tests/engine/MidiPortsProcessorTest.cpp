// The MIDI-port add-on: its parameters, the device opened on the message thread, the channel and
// note filters, and the device's messages merged into the host's MIDI.
#include "MidiTestSupport.h"

#include "engine/JuceMidiDeviceProvider.h"

#include <gtest/gtest.h>

#include <thread>

namespace juce
{
// JUCE's own step of its dispatch loop (runDispatchLoopUntil is compiled out with modal loops).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{

// Runs the message loop until the condition holds or ten seconds have passed.
template <typename Condition>
bool dispatchMessagesUntil (Condition condition)
{
    // The wait has a deadline, so a timer that never fires ends in a false return and a failed
    // expectation, not a test that hangs.
    const auto deadline = juce::Time::getMillisecondCounter() + 10000;
    // The condition is tested before each dispatch, so one that already holds runs no message. The
    // sleep comes only when the queue was empty, which keeps the loop from spinning.
    while (!condition() && juce::Time::getMillisecondCounter() < deadline)
        if (!juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (2);
    // The condition is asked once more, so one that came true just as the time ran out still
    // counts.
    return condition();
}

using miditest::FakeMidiDevices;
using miditest::MidiTestProcessor;
using Log = std::vector<std::string>;

// Tests compare the posted errors with this text as a whole, so a change of wording or line break
// in the add-on has to be made here too.
const juce::String openFailedText =
    "Error\nCannot open this MIDI port. Please choose another MIDI port.";

juce::MidiMessage noteOn (int channel, int note)
{
    // The cast picks the overload with a 0 to 127 velocity; a plain int would be ambiguous between
    // that one and the float one.
    return juce::MidiMessage::noteOn (channel, note, (juce::uint8) 100);
}

// Copies the messages out in buffer order, so the result does not depend on what later happens to
// the buffer. Positions are appended, not replaced: pass an empty vector to get one entry per
// message.
std::vector<juce::MidiMessage> messagesOf (const juce::MidiBuffer& midi,
                                           std::vector<int>* positions = nullptr)
{
    std::vector<juce::MidiMessage> messages;
    for (const auto metadata : midi)
    {
        messages.push_back (metadata.getMessage());
        if (positions != nullptr)
            positions->push_back (metadata.samplePosition);
    }
    return messages;
}

// Step 0 of a device parameter means none, so a device's index is its step minus one: "Midi In"
// step 2 is "Pads" at index 1. Declare this before the processor, since the processor stops and
// deletes its open devices through it on destruction.
struct TwoDevices
{
    TwoDevices()
    {
        devices.inputNames = {"Keys", "Pads"};
        devices.outputNames = {"Synth"};
    }
    FakeMidiDevices devices;
};

TEST (MidiPorts, NoteFilterFromOctaveAndNoteSteps)
{
    struct Case
    {
        int octave;
        int note;
        int filter;
    };
    // From octave step 1 on, the filter is (octave - 1) * 12 + note: steps 5 and 9 give 4 * 12 + 9
    // = 57. Octave step 0 gives -1, no filter, whatever the note. At the top, 120 + 8 = 128 is
    // still returned, while 129 and above become -1.
    const Case cases[] = {{0, 0, -1}, {0, 5, -1},   {0, 11, -1}, {1, 0, 0},    {6, 0, 60},
                          {5, 9, 57}, {11, 8, 128}, {11, 9, -1}, {11, 10, -1}, {11, 11, -1}};
    for (const auto& c : cases)
        EXPECT_EQ (qn::MidiPortsProcessor::noteFilterFor (c.octave, c.note), c.filter)
            << "octave step " << c.octave << ", note step " << c.note;

    // Through the parameters, into the notes layer.
    TwoDevices fake;
    MidiTestProcessor processor (&fake.devices);
    EXPECT_EQ (processor.getNoteFilter(), -1);
    // The note step is still 0 here, so the octave alone gives (5 - 1) * 12 = 48; the note step
    // below then adds 9.
    processor.applyStep (MidiTestProcessor::midiInOctaveIndex, 5);
    EXPECT_EQ (processor.getNoteFilter(), 48);
    processor.applyStep (MidiTestProcessor::midiInNoteIndex, 9);
    EXPECT_EQ (processor.getNoteFilter(), 57);
    // Octave step 0 switches the filter off even though the note step stays at 9.
    processor.applyStep (MidiTestProcessor::midiInOctaveIndex, 0);
    EXPECT_EQ (processor.getNoteFilter(), -1);
}

TEST (MidiPorts, ParametersAtTheirIndicesWithOneStepPerDeviceAndNone)
{
    TwoDevices fake;
    MidiTestProcessor processor (&fake.devices, true);
    struct Case
    {
        int index;
        const char* name;
        int steps;
    };
    // A device parameter has one step more than there are names: two inputs give 3, one output
    // gives 2. The input channel has 17 steps because step 0 stands for all channels; the output
    // channel has no such step, hence 16.
    const Case cases[] = {{8, "Midi In", 3},          {9, "Midi In Channel", 17},
                          {10, "Midi In Octave", 12}, {11, "Midi In Note", 12},
                          {12, "Midi Out", 2},        {13, "Midi Out Channel", 16}};
    for (const auto& c : cases)
    {
        auto* port = processor.getParameterPort (c.index);
        EXPECT_EQ (port->getName(), c.name);
        EXPECT_EQ (port->steps, c.steps) << c.name;
        EXPECT_EQ (port->kind, qn::portKindParameter) << c.name;
    }
    // These compare pointers: the add-on must hand out the very port registered at that index, not
    // one that merely looks the same.
    EXPECT_EQ (processor.midiPorts->getMidiInPort(), processor.getParameterPort (8));
    EXPECT_EQ (processor.midiPorts->getMidiInNotePort(), processor.getParameterPort (11));
    EXPECT_EQ (processor.midiPorts->getMidiOutChannelPort(), processor.getParameterPort (13));
    EXPECT_EQ (processor.midiPorts->getMidiInputNames(), fake.devices.inputNames);
    EXPECT_EQ (processor.midiPorts->getMidiOutputNames(), fake.devices.outputNames);

    // The default program: host MIDI only, channel 1, every note.
    EXPECT_TRUE (processor.midiPorts->isMidiInputClosed());
    // Step 1 is channel 1 itself, because step 0 is taken by "all channels".
    EXPECT_EQ (processor.getParameterPort (9)->getStep(), 1);
    EXPECT_EQ (processor.getNoteFilter(), -1);
    EXPECT_EQ (fake.devices.inputOpens, 0);
}

TEST (MidiPorts, ChannelFilterOfDeviceMessages)
{
    struct Case
    {
        int channel;
        juce::uint8 status;
        bool passes;
    };
    // The low four bits of a channel status are the channel minus one, so 0x99 is a note-on on
    // channel 10 and 0x9A one on channel 11. Statuses from 0xF0 up carry no channel and pass only
    // with filter 0. The pair 16 and 0xFF guards against reading the low bits of a system message
    // as channel 16.
    const Case cases[] = {
        {10, 0x89, true},  {10, 0x99, true},  {10, 0xB9, true},  {10, 0x88, false},
        {10, 0x9A, false}, {10, 0xF8, false}, {10, 0xF0, false}, {0, 0x80, true},
        {0, 0x9F, true},   {0, 0xF8, true},   {0, 0xF0, true},   {1, 0x90, true},
        {1, 0x91, false},  {16, 0x9F, true},  {16, 0xFF, false},
    };
    for (const auto& c : cases)
    {
        qn::MidiInputCallback callback;
        callback.setChannel (c.channel);
        const juce::uint8 sysex[] = {0xF0, 0x7D, 0x01, 0xF7};
        // The message is built to the length its status calls for: a complete system-exclusive
        // message, a single byte from 0xF8 up, or three bytes for channel messages.
        const auto message = c.status == 0xF0   ? juce::MidiMessage (sysex, (int) sizeof (sysex))
                             : c.status >= 0xF8 ? juce::MidiMessage (c.status)
                                                : juce::MidiMessage (c.status, 60, 100);
        callback.handleIncomingMidiMessage (nullptr, message);
        EXPECT_EQ (callback.takeMessages().getNumEvents(), c.passes ? 1 : 0)
            << "channel " << c.channel << ", status " << std::hex << (int) c.status;
    }

    // "Midi In Channel" sets the filter; host MIDI is never filtered.
    TwoDevices fake;
    MidiTestProcessor processor (&fake.devices);
    // The channel is set before the device is opened, so no message can arrive under the default
    // filter for channel 1.
    processor.applyStep (MidiTestProcessor::midiInChannelIndex, 10);
    processor.applyStep (MidiTestProcessor::midiInIndex, 1);
    fake.devices.deliver (noteOn (1, 61));
    fake.devices.deliver (noteOn (10, 62));
    juce::MidiBuffer host;
    host.addEvent (noteOn (3, 63), 5);
    processor.run (16, host);
    // Note 61 came from the device on channel 1 and is gone; note 62 joins at sample 0. Host note
    // 63 on channel 3 passes despite filter 10 and splits the block at 5, leaving 16 - 5 = 11
    // samples.
    EXPECT_EQ (processor.trace(), (Log{"r0+0", "on62", "r0+5", "on63", "r5+11"}));
}

TEST (MidiPorts, DoubleBufferHandsOverWhatArrivedSinceTheLastExchange)
{
    qn::MidiInputCallback callback;
    callback.setChannel (0);
    EXPECT_TRUE (callback.takeMessages().isEmpty());

    for (int note = 60; note < 64; ++note)
        callback.handleIncomingMidiMessage (nullptr, noteOn (1, note));
    std::vector<int> positions;
    auto first = messagesOf (callback.takeMessages(), &positions);
    ASSERT_EQ (first.size(), 4u);
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ (first[i].getNoteNumber(), 60 + (int) i);
    // Only the order of arrival survives the exchange, not the time: every message is placed at
    // sample 0.
    EXPECT_EQ (positions, (std::vector<int>{0, 0, 0, 0}));

    callback.handleIncomingMidiMessage (nullptr, noteOn (1, 70));
    const auto& second = callback.takeMessages();
    // One event means the four notes already taken were not handed over a second time.
    ASSERT_EQ (second.getNumEvents(), 1);
    EXPECT_EQ ((*second.begin()).getMessage().getNoteNumber(), 70);
    EXPECT_TRUE (callback.takeMessages().isEmpty());

    // close() empties both buffers and drops what still comes; open() takes messages again.
    callback.handleIncomingMidiMessage (nullptr, noteOn (1, 71));
    // Note 71 is still waiting at this point, so the close has to discard it as well as refuse
    // note 72.
    callback.close();
    callback.handleIncomingMidiMessage (nullptr, noteOn (1, 72));
    // Two takes in a row look into both buffers; a single one could miss a message left in the
    // other.
    EXPECT_TRUE (callback.takeMessages().isEmpty());
    EXPECT_TRUE (callback.takeMessages().isEmpty());
    callback.open();
    callback.handleIncomingMidiMessage (nullptr, noteOn (1, 73));
    const auto reopened = messagesOf (callback.takeMessages());
    ASSERT_EQ (reopened.size(), 1u);
    EXPECT_EQ (reopened[0].getNoteNumber(), 73);
}

TEST (MidiPorts, OneBlockTakesAtMostTheReservedRoomAndTheBuffersNeverGrow)
{
    qn::MidiInputCallback callback;
    callback.setChannel (0);
    // Two takes in a row give the storage address of each buffer. A buffer that grew would
    // normally have to reallocate, which the comparison at the end of each round would show.
    const juce::uint8* rawA = callback.takeMessages().data.getRawDataPointer();
    const juce::uint8* rawB = callback.takeMessages().data.getRawDataPointer();

    // A three-byte message takes nine bytes of a buffer.
    const int fits = qn::MidiInputCallback::bufferBytes / 9;
    // Three rounds fill both buffers and then one of them again, so the room must be available
    // anew after a buffer has been taken.
    for (int round = 0; round < 3; ++round)
    {
        // The nine bytes are the three of the message plus the position and length that
        // juce::MidiBuffer stores with each event. The 50 extra messages find no room.
        for (int i = 0; i < fits + 50; ++i)
            callback.handleIncomingMidiMessage (nullptr, noteOn (1, i % 128));
        const auto& taken = callback.takeMessages();
        EXPECT_EQ (taken.getNumEvents(), fits);
        // Overflow drops the newest messages. Had the oldest 50 made way instead, the first note
        // here would be 50.
        EXPECT_EQ ((*taken.begin()).getMessage().getNoteNumber(), 0);
        const auto* raw = taken.data.getRawDataPointer();
        EXPECT_TRUE (raw == rawA || raw == rawB);
    }

    // A system-exclusive message larger than the room is dropped whole.
    std::vector<juce::uint8> sysex ((size_t) qn::MidiInputCallback::bufferBytes, 0x11);
    // With its start and end bytes the message is well formed, so only its size can be the reason
    // for dropping it. It fills the whole room by itself, leaving none for the position and length
    // stored with it.
    sysex.front() = 0xF0;
    sysex.back() = 0xF7;
    callback.handleIncomingMidiMessage (nullptr,
                                        juce::MidiMessage (sysex.data(), (int) sysex.size()));
    // A small message after the dropped one must still fit, so a refused message may not use up
    // room.
    callback.handleIncomingMidiMessage (nullptr, noteOn (1, 1));
    EXPECT_EQ (callback.takeMessages().getNumEvents(), 1);
}

TEST (MidiPorts, DeviceMessagesJoinTheNextBlockAtSampleZeroInArrivalOrder)
{
    TwoDevices fake;
    MidiTestProcessor processor (&fake.devices);
    processor.applyStep (MidiTestProcessor::midiInIndex, 2);
    // The checks are fatal because without an open, started device the deliveries below would go
    // nowhere and the rest would say nothing.
    ASSERT_EQ (fake.devices.openInputIndex(), 1);
    ASSERT_TRUE (fake.devices.isStarted());
    processor.run (64);
    processor.clearTrace();

    // Delivery runs on a thread of its own, as with a real device. Joining it before the merge
    // makes sure all three messages have arrived and keeps the expected order fixed.
    std::thread deviceThread (
        [&]
        {
            fake.devices.deliver (noteOn (1, 64));
            fake.devices.deliver (juce::MidiMessage::noteOff (1, 64));
            fake.devices.deliver (noteOn (1, 67));
        });
    deviceThread.join();

    juce::MidiBuffer host;
    host.addEvent (noteOn (1, 50), 0);
    host.addEvent (noteOn (1, 52), 100);
    // What the add-on merged, seen by the notes layer: host events at 0 first, then the device's.
    std::vector<int> positions;
    // The merge works on a copy, so the host events can be used again for the full block further
    // down.
    juce::MidiBuffer merged = host;
    processor.midiPorts->processMidi (merged);
    const auto messages = messagesOf (merged, &positions);
    // The host's note 50 comes first at 0, then the device's three messages, then the host's note
    // 52 at 100. Index 3 is therefore the last device message, note 67.
    EXPECT_EQ (positions, (std::vector<int>{0, 0, 0, 0, 100}));
    ASSERT_EQ (messages.size(), 5u);
    EXPECT_EQ (messages[3].getNoteNumber(), 67);

    // Delivered again and run as a block: the device's notes retrigger the voice like the
    // host's, and nothing comes twice.
    fake.devices.deliver (noteOn (1, 64));
    // The direct merge above has already taken the first delivery, so the block needs its own.
    fake.devices.deliver (juce::MidiMessage::noteOff (1, 64));
    fake.devices.deliver (noteOn (1, 67));
    const auto after = processor.run (300, host);
    EXPECT_EQ (processor.trace(),
               (Log{"r0+0", "on50", "on64", "off", "on67", "r0+100", "on52", "r100+200"}));
    // While an input device is open, the block hands no MIDI back to the host.
    EXPECT_TRUE (after.isEmpty());

    processor.clearTrace();
    // A block without new deliveries must show rendering only; a note here would be a message
    // replayed from the other buffer.
    processor.run (32);
    EXPECT_EQ (processor.trace(), (Log{"r0+32"}));
}

TEST (MidiPorts, HostMidiIsClearedAfterTheBlockOnlyWhileADeviceIsOpen)
{
    TwoDevices fake;
    MidiTestProcessor processor (&fake.devices);
    juce::MidiBuffer host;
    host.addEvent (noteOn (1, 60), 3);

    // The counts are totals since the processor was built, not changes per step.
    struct Step
    {
        int midiIn;
        bool cleared;
        int opens;
        int deletes;
    };
    // Going from device 1 straight to device 2 deletes the first and opens the second, giving 2
    // opens and 1 delete. Choosing none then only deletes, and the last step opens a third time.
    const Step steps[] = {
        {0, false, 0, 0}, {1, true, 1, 0}, {2, true, 2, 1}, {0, false, 2, 2}, {1, true, 3, 2}};
    for (const auto& s : steps)
    {
        processor.applyStep (MidiTestProcessor::midiInIndex, s.midiIn);
        EXPECT_EQ (processor.midiPorts->isMidiInputClosed(), s.midiIn == 0);
        // run() takes the MIDI by value, so each step starts with the same host note and the
        // result shows what that block alone did to it.
        EXPECT_EQ (processor.run (10, host).isEmpty(), s.cleared) << "Midi In " << s.midiIn;
        EXPECT_EQ (fake.devices.inputOpens, s.opens) << "Midi In " << s.midiIn;
        EXPECT_EQ (fake.devices.inputDeletes, s.deletes) << "Midi In " << s.midiIn;
        EXPECT_EQ (fake.devices.stops, s.deletes) << "every deleted device was stopped first";
        EXPECT_EQ (fake.devices.openInputIndex(), s.midiIn - 1);
    }
    EXPECT_FALSE (fake.devices.offMessageThread);
}

TEST (MidiPorts, AFailedOpenPostsTheErrorAndLeavesTheInputClosed)
{
    TwoDevices fake;
    // Index 1 is "Pads", which "Midi In" reaches at step 2; step 1 still opens normally.
    fake.devices.failingInputs = {1};
    MidiTestProcessor processor (&fake.devices);

    processor.applyStep (MidiTestProcessor::midiInIndex, 1);
    ASSERT_FALSE (processor.midiPorts->isMidiInputClosed());
    EXPECT_TRUE (processor.errors.empty());

    // The open device is closed first; the failed one leaves nothing open.
    processor.applyStep (MidiTestProcessor::midiInIndex, 2);
    EXPECT_EQ (processor.errors, (std::vector<juce::String>{openFailedText}));
    EXPECT_TRUE (processor.midiPorts->isMidiInputClosed());
    EXPECT_EQ (fake.devices.openInputIndex(), -1);
    EXPECT_EQ (fake.devices.inputDeletes, 1);
    // The parameter keeps the step the user chose although nothing is open, so its value does not
    // tell whether a device is in use; isMidiInputClosed() does.
    EXPECT_EQ (processor.getParameterPort (MidiTestProcessor::midiInIndex)->getStep(), 2);
    EXPECT_FALSE (fake.devices.deliver (noteOn (1, 60)));

    juce::MidiBuffer host;
    host.addEvent (noteOn (1, 60), 3);
    // After a failed open the host's MIDI stays in the buffer, just as when no device is chosen.
    EXPECT_FALSE (processor.run (10, host).isEmpty());
}

TEST (MidiPorts, DevicesChangeOnlyOnTheMessageThreadAndTheAudioThreadSeesTheResult)
{
    TwoDevices fake;
    MidiTestProcessor processor (&fake.devices);

    // A block applies "Midi In" on the audio thread; the device is not touched there.
    processor.setParameterFromEditor (MidiTestProcessor::midiInIndex, 0.5f, false);
    // This thread is the message thread and waits in join(), so no timer callback can run before
    // the checks. That is what makes the zero open count reliable.
    std::thread audioThread ([&] { processor.run (64); });
    audioThread.join();
    EXPECT_EQ (fake.devices.inputOpens, 0);
    EXPECT_TRUE (processor.midiPorts->isMidiInputClosed());

    // The add-on's timer opens it on the message thread.
    EXPECT_TRUE (dispatchMessagesUntil ([&] { return fake.devices.inputOpens > 0; }));
    EXPECT_EQ (fake.devices.openInputIndex(), 0);
    EXPECT_TRUE (fake.devices.isStarted());
    EXPECT_FALSE (processor.midiPorts->isMidiInputClosed());
    EXPECT_FALSE (fake.devices.offMessageThread);

    // A change away and back before the timer runs still reopens the device.
    processor.midiPorts->selectMidiInput (0);
    processor.midiPorts->selectMidiInput (1);
    processor.midiPorts->serviceDevices();
    // The selection ends where it began, yet the device is closed and opened once more: the add-on
    // must notice that a choice was made, not just compare the old index with the new one.
    EXPECT_EQ (fake.devices.inputOpens, 2);
    EXPECT_EQ (fake.devices.inputDeletes, 1);
    EXPECT_EQ (fake.devices.openInputIndex(), 0);
}

TEST (MidiPorts, MessagesLeftAtACloseDoNotReplayAtTheNextOpen)
{
    TwoDevices fake;
    MidiTestProcessor processor (&fake.devices);
    processor.applyStep (MidiTestProcessor::midiInIndex, 1);
    // No block runs before the close, so note 60 is still waiting in the callback when the input
    // goes away.
    fake.devices.deliver (noteOn (1, 60));
    processor.applyStep (MidiTestProcessor::midiInIndex, 0);
    processor.run (8);
    processor.applyStep (MidiTestProcessor::midiInIndex, 1);
    fake.devices.deliver (noteOn (1, 62));
    // Drops what the block with the closed input recorded, so the trace holds just the block after
    // the reopening. A replayed note 60 would show up in it ahead of note 62.
    processor.clearTrace();
    processor.run (8);
    EXPECT_EQ (processor.trace(), (Log{"r0+0", "on62", "r0+8"}));
}

TEST (MidiPorts, DestructionStopsAndDeletesTheOpenDevices)
{
    // The fakes live outside the inner scope, so their counters can still be read once the
    // processor is gone.
    TwoDevices fake;
    {
        MidiTestProcessor processor (&fake.devices, true);
        processor.applyStep (MidiTestProcessor::midiInIndex, 1);
        processor.applyStep (MidiTestProcessor::midiOutIndex, 1);
    }
    // One stop for two devices: only inputs are started and stopped, an output is simply deleted.
    EXPECT_EQ (fake.devices.stops, 1);
    EXPECT_EQ (fake.devices.inputDeletes, 1);
    EXPECT_EQ (fake.devices.outputDeletes, 1);
    EXPECT_FALSE (fake.devices.offMessageThread);
}

TEST (MidiPorts, WithoutDevicesMidiInHasOneStepAndNothingIsOpened)
{
    FakeMidiDevices none;
    MidiTestProcessor processor (&none);
    EXPECT_EQ (processor.getParameterPort (MidiTestProcessor::midiInIndex)->steps, 1);
    // With a single step, every value from 0 to 1 has to land on none.
    for (float value : {1.0f, 0.5f, 0.0f, 0.99f})
        processor.apply (MidiTestProcessor::midiInIndex, value);
    // Selects an input directly, past the parameter, which could not express step 1 here. A
    // selection beyond the list must not open anything either.
    processor.midiPorts->selectMidiInput (1);
    processor.midiPorts->serviceDevices();
    EXPECT_EQ (none.inputOpens, 0);
    EXPECT_TRUE (processor.midiPorts->isMidiInputClosed());
}

TEST (MidiPorts, WithoutAnAlsaSequencerJuceListsNoDevices)
{
    // Where the sequencer exists, JUCE may list real ports, and the empty lists expected below
    // would depend on the machine.
    if (juce::File ("/dev/snd/seq").exists())
        GTEST_SKIP() << "this machine has an ALSA sequencer";

    qn::JuceMidiDeviceProvider provider;
    EXPECT_TRUE (provider.getInputNames().isEmpty());
    EXPECT_TRUE (provider.getOutputNames().isEmpty());
    qn::MidiInputCallback callback;
    EXPECT_TRUE (provider.openInput (0, callback) == nullptr);

    MidiTestProcessor processor (nullptr);
    EXPECT_EQ (processor.getParameterPort (MidiTestProcessor::midiInIndex)->steps, 1);
    EXPECT_TRUE (processor.midiPorts->getMidiInputNames().isEmpty());
    // The highest value still means none with one step, so no open is tried and no error is
    // posted.
    processor.apply (MidiTestProcessor::midiInIndex, 1.0f);
    EXPECT_TRUE (processor.midiPorts->isMidiInputClosed());
    EXPECT_TRUE (processor.errors.empty());
}

TEST (MidiPorts, MidiOutputSendsToTheHostUntilADeviceIsOpen)
{
    TwoDevices fake;
    MidiTestProcessor processor (&fake.devices, true);
    auto& midiPorts = *processor.midiPorts;
    EXPECT_EQ (midiPorts.getMidiOutChannel(), 1);
    // Output channel steps count from 0 for channel 1, so step 3 is channel 4; on the input side
    // step 3 would be channel 3.
    processor.applyStep (MidiTestProcessor::midiOutChannelIndex, 3);
    EXPECT_EQ (midiPorts.getMidiOutChannel(), 4);

    juce::MidiBuffer host;
    midiPorts.sendMidiOut (host, noteOn (4, 60), 7);
    std::vector<int> positions;
    EXPECT_EQ (messagesOf (host, &positions).size(), 1u);
    EXPECT_EQ (positions, (std::vector<int>{7}));

    processor.applyStep (MidiTestProcessor::midiOutIndex, 1);
    EXPECT_FALSE (midiPorts.isMidiOutputClosed());
    // With the output open, the message goes to the device and the host buffer keeps its single
    // event. The position 9 has no effect there, since sendMessageNow() receives only the message.
    midiPorts.sendMidiOut (host, noteOn (4, 61), 9);
    EXPECT_EQ (host.getNumEvents(), 1);
    ASSERT_EQ (fake.devices.sentToOutput.size(), 1u);
    EXPECT_EQ (fake.devices.sentToOutput[0].getNoteNumber(), 61);

    processor.applyStep (MidiTestProcessor::midiOutIndex, 0);
    EXPECT_TRUE (midiPorts.isMidiOutputClosed());
    EXPECT_EQ (fake.devices.outputDeletes, 1);

    // The failure is set up only now, so the same output that opened before fails on the second
    // try; it must end up closed with exactly one error posted.
    fake.devices.failingOutputs = {0};
    processor.applyStep (MidiTestProcessor::midiOutIndex, 1);
    EXPECT_TRUE (midiPorts.isMidiOutputClosed());
    EXPECT_EQ (processor.errors, (std::vector<juce::String>{openFailedText}));
    EXPECT_FALSE (fake.devices.offMessageThread);
}

} // namespace
