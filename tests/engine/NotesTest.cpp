// Notes and voices: note events at exact samples, chunk splitting at them, the MIDI rules and
// the four voice modes.
#include "EngineTestSupport.h"
#include "TestProcessor.h"

#include "graph/AudioMath.h"

#include <gtest/gtest.h>

namespace
{

using enginetest::midiOf;
using testplugin::TestProcessor;
using testplugin::VoiceCall;

// A compact trace of the voices: "r0+188" a span of 188 at 0, "on60/100/1/-1", "off-1/0",
// "all", "fade", each prefixed with the voice number when there are several voices.
std::vector<std::string> trace (const TestProcessor& processor, bool withVoice = false)
{
    // Tests compare the whole list with expected strings, so one comparison pins the calls, their
    // arguments and their order, and a stray extra call fails it too.
    std::vector<std::string> lines;
    for (const auto& c : processor.voiceCalls)
    {
        std::string line = withVoice ? std::to_string (c.voice) + ":" : "";
        switch (c.kind)
        {
            case VoiceCall::render:
                line += "r" + std::to_string (c.a) + "+" + std::to_string (c.b);
                break;
            case VoiceCall::noteOn:
                // In the expected traces the third field is 1 where a voice starts and 0 where a
                // mono note takes over a sounding one. The fourth is the previous note's number,
                // or -1 for none.
                line += "on" + std::to_string (c.a) + "/" + std::to_string (c.b) + "/" +
                        std::to_string (c.c) + "/" + std::to_string (c.d);
                break;
            case VoiceCall::noteOff:
                line += "off" + std::to_string (c.a) + "/" + std::to_string (c.b);
                break;
            case VoiceCall::allNotesOff:
                line += "all";
                break;
            case VoiceCall::fadeOut:
                line += "fade";
                break;
        }
        lines.push_back (line);
    }
    return lines;
}

// Takes the MIDI by value because processBlock wants a buffer it may modify, and callers pass
// temporaries or const cases. A length of 0 is allowed and stands for an empty host block.
void run (TestProcessor& processor, int samples, juce::MidiBuffer midi)
{
    juce::AudioBuffer<float> buffer (2, samples);
    buffer.clear();
    processor.processBlock (buffer, midi);
}

using Trace = std::vector<std::string>;

TEST (Notes, SplitChunksAtNoteEventsInTheSingleVoiceMode)
{
    const auto on = [] (int note, int velocity)
    { return juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity); };
    struct Case
    {
        const char* name;
        int samples;
        juce::MidiBuffer midi;
        Trace expected;
    };
    // Spans end at 512-sample chunks and at note events. In the first case the note at 700 cuts
    // the second chunk: 512 + 188 = 700, then 324 more reach 1024. An event at sample 0 still
    // yields the empty span "r0+0" before it, but a second event at the same sample adds no
    // further span. Controller 123 counts as a release on channel 9 too, while controller 7 and
    // the pitch wheel leave the span whole.
    const Case cases[] = {
        {"note at 700",
         1024,
         midiOf ({{on (60, 100), 700}}),
         {"r0+512", "r512+188", "on60/100/1/-1", "r700+324"}},
        {"note at 0", 100, midiOf ({{on (61, 90), 0}}), {"r0+0", "on61/90/1/-1", "r0+100"}},
        {"two at one sample",
         100,
         midiOf ({{on (60, 1), 40}, {juce::MidiMessage::noteOff (1, 60), 40}}),
         {"r0+40", "on60/1/1/-1", "off-1/0", "r40+60"}},
        {"velocity 0 is off", 10, midiOf ({{on (60, 0), 5}}), {"r0+5", "off-1/0", "r5+5"}},
        {"controller 123",
         10,
         midiOf ({{juce::MidiMessage::controllerEvent (9, 123, 0), 3}}),
         {"r0+3", "off-1/0", "r3+7"}},
        {"other messages",
         10,
         midiOf ({{juce::MidiMessage::controllerEvent (1, 7, 100), 3},
                  {juce::MidiMessage::pitchWheel (1, 100), 4}}),
         {"r0+10"}},
    };

    for (const auto& c : cases)
    {
        TestProcessor processor;
        processor.prepareToPlay (44100.0, 4096);
        // Clearing after the preparation keeps whatever was recorded during set-up out of the
        // trace, which must hold the block's calls alone.
        processor.clearRecords();
        run (processor, c.samples, c.midi);
        EXPECT_EQ (trace (processor), c.expected) << c.name;
    }
}

TEST (Notes, EachSpanStartsAtItsOwnPosition)
{
    TestProcessor processor;
    processor.prepareToPlay (48000.0, 4096);
    processor.clearRecords();
    run (processor, 1024, midiOf ({{juce::MidiMessage::noteOn (1, 60, 0.5f), 700}}));

    // Quarter notes per sample at 120 beats a minute: 120 / (48000 * 60) = 1/24000. The spans at
    // 0, 512 and 700 should therefore start at 0, about 0.02133 and about 0.02917.
    const double perSample = 120.0 / (48000.0 * 60.0);
    std::vector<double> starts;
    for (const auto& call : processor.voiceCalls)
        if (call.kind == VoiceCall::render)
            starts.push_back (call.ppq);
    ASSERT_EQ (starts.size(), 3u);
    EXPECT_NEAR (starts[0], 0.0, 1e-12);
    EXPECT_NEAR (starts[1], 512 * perSample, 1e-12);
    EXPECT_NEAR (starts[2], 700 * perSample, 1e-12);
    // After the block the position has moved by the whole 1024 samples, so splitting at the note
    // neither loses time nor counts any twice.
    EXPECT_NEAR (processor.math->getPpqPosition(), 1024 * perSample, 1e-12);
}

TEST (Notes, TheNoteFilterPassesOneNoteButNeverBlocksAllNotesOff)
{
    TestProcessor processor;
    processor.setNoteFilter (60);
    processor.clearRecords();
    // The filtered note 61 at sample 1 does not even split the span, so the first one runs to
    // sample 2. Controller 123 carries no note to match against the filter and still gets through
    // at 3.
    run (processor, 10,
         midiOf ({{juce::MidiMessage::noteOn (1, 61, (juce::uint8) 100), 1},
                  {juce::MidiMessage::noteOff (1, 60), 2},
                  {juce::MidiMessage::controllerEvent (1, 123, 0), 3},
                  {juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 4}}));
    EXPECT_EQ (trace (processor),
               (Trace{"r0+2", "off-1/0", "r2+1", "off-1/0", "r3+1", "on60/100/1/-1", "r4+6"}));
}

TEST (Notes, HostOffsetsOutsideTheBlockArePinnedAndStayInOrder)
{
    TestProcessor processor;
    processor.clearRecords();
    // With 10 samples the valid positions are 0 to 9: -30 is pinned to 0, and both 10 and 5000 to
    // 9. Notes 52 and 53 then share a sample and must keep the order in which they were added.
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 50, (juce::uint8) 10), -30);
    midi.addEvent (juce::MidiMessage::noteOn (1, 51, (juce::uint8) 11), 4);
    midi.addEvent (juce::MidiMessage::noteOn (1, 52, (juce::uint8) 12), 10);
    midi.addEvent (juce::MidiMessage::noteOn (1, 53, (juce::uint8) 13), 5000);
    run (processor, 10, midi);
    EXPECT_EQ (trace (processor), (Trace{"r0+0", "on50/10/1/-1", "r0+4", "on51/11/1/-1", "r4+5",
                                         "on52/12/1/-1", "on53/13/1/-1", "r9+1"}));
}

TEST (Notes, DataBytesAreSevenBits)
{
    TestProcessor processor;
    processor.clearRecords();
    // The raw bytes have their top bit set. Keeping the low seven bits turns 0xbc into 0x3c, which
    // is note 60, and 0xff into velocity 127.
    const juce::uint8 noteOn[] = {0x90, 0xbc, 0xff};
    juce::MidiBuffer midi;
    midi.addEvent (noteOn, 3, 2);
    run (processor, 4, midi);
    EXPECT_EQ (trace (processor), (Trace{"r0+2", "on60/127/1/-1", "r2+2"}));
}

TEST (Notes, AnEmptyBlockKeepsItsNotesForTheNextBlock)
{
    TestProcessor processor;
    processor.clearRecords();
    // The note sits at sample 7 of a block without samples, so nothing can be rendered or played
    // yet. It comes out at sample 0 of the next block, ahead of that block's own note at 3; its
    // old offset of 7 is not carried over.
    run (processor, 0, midiOf ({{juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 7}}));
    EXPECT_TRUE (processor.voiceCalls.empty());
    run (processor, 8, midiOf ({{juce::MidiMessage::noteOn (1, 62, (juce::uint8) 100), 3}}));
    EXPECT_EQ (trace (processor),
               (Trace{"r0+0", "on60/100/1/-1", "r0+3", "on62/100/1/-1", "r3+5"}));
}

TEST (Notes, AFullNoteQueueDropsTheRest)
{
    TestProcessor processor;
    processor.clearRecords();
    juce::MidiBuffer midi;
    // All events share one sample, so they must be in the queue together. The 100 beyond its
    // capacity are lost without disturbing those already queued.
    for (int i = 0; i < qn::NoteEventQueue::capacity + 100; ++i)
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 1);
    run (processor, 4, midi);
    int ons = 0;
    for (const auto& call : processor.voiceCalls)
        ons += call.kind == VoiceCall::noteOn ? 1 : 0;
    EXPECT_EQ (ons, qn::NoteEventQueue::capacity);
}

// The pooled modes, driven note by note through the note operations.
struct Modes : ::testing::Test
{
    // Builds an event at sample 0. The pooled tests call the note operations directly, without a
    // block, so the order of the calls is what matters.
    static qn::NoteEvent on (int note, int velocity = 100)
    {
        return {0, note, qn::noteEventOn, velocity};
    }
    static qn::NoteEvent off (int note) { return {0, note, qn::noteEventOff, 0}; }
};

TEST_F (Modes, PolyStealsByReleaseAgeAndReportsPolyphony)
{
    // Three voices with a polyphony of two: the third voice is the spare that lets a new note
    // start while a releasing one fades.
    TestProcessor processor (qn::voiceModePoly, 3, 2);
    processor.clearRecords();

    processor.noteOn (on (60));
    processor.noteOn (on (62));
    processor.noteOn (on (64)); // two sound already
    EXPECT_EQ (
        processor.statusTexts,
        (std::vector<juce::String>{"Unable to play note. Maximum polyphony has been reached."}));

    processor.noteOff (on (62)); // one sounds, one releases
    processor.noteOn (on (65));  // the releasing voice fades, a free one starts
    EXPECT_EQ (processor.statusTexts.back(),
               "Releasing note faded out. Maximum polyphony has been reached.");

    processor.noteOff (off (60));
    processor.noteOff (off (65));
    processor.noteOn (on (67)); // nothing free: the fading voice is cut
    EXPECT_EQ (processor.statusTexts.back(),
               "Releasing note cut off. Maximum polyphony has been reached.");

    // Voices 2 and 1 take 60 and 62, and 64 is refused. Once 62 releases, 65 fades voice 1 and
    // starts on voice 0. After 60 and 65 release, 67 finds no free voice and restarts voice 1, the
    // one released longest ago. The previous note for 65 is 62, since the refused 64 does not
    // count.
    EXPECT_EQ (trace (processor, true),
               (Trace{"2:on60/100/1/-1", "1:on62/100/1/60", "1:off-1/0", "1:fade",
                      "0:on65/100/1/62", "2:off-1/0", "0:off-1/0", "1:on67/100/1/65"}));
}

TEST_F (Modes, PolyReleasesEveryVoiceOfTheNoteAndFinishedVoicesReturn)
{
    TestProcessor processor (qn::voiceModePoly, 2, 2);
    processor.clearRecords();
    processor.noteOn (on (60));
    processor.noteOn (on (60));
    // The same note sounds on both voices, and a single note-off has to release both, or one would
    // hang.
    processor.noteOff (off (60));
    EXPECT_EQ (trace (processor, true),
               (Trace{"1:on60/100/1/-1", "0:on60/100/1/60", "1:off-1/0", "0:off-1/0"}));

    // A voice marked as finished goes back to the free ones when a block is rendered, hence the
    // run before the next note. Without that return, note 70 would have to steal and would leave a
    // status text.
    processor.voice (0).finished = true;
    processor.voice (1).finished = true;
    processor.clearRecords();
    run (processor, 4, {});
    processor.noteOn (on (70));
    EXPECT_EQ (trace (processor, true).back(), "0:on70/100/1/60");
    EXPECT_TRUE (processor.statusTexts.empty());
}

TEST_F (Modes, MonoLegatoContinuesAndReturnsToHeldNotes)
{
    TestProcessor processor (qn::voiceModeMonoLegato, 1, 1);
    processor.clearRecords();
    processor.noteOn (on (60, 90));
    processor.noteOn (on (64, 80));
    processor.noteOff (off (64)); // back to 60 with its velocity
    processor.noteOff (off (60)); // nothing held: released
    processor.noteOn (on (67));
    // Going back to 60 reaches the voice as "off60/90", a change of pitch with the velocity 60 was
    // played with, not as a new note. Note 67 still gets 64 as its previous note, because that
    // return is not counted as a note start.
    EXPECT_EQ (trace (processor),
               (Trace{"on60/90/1/-1", "on64/80/0/-1", "off60/90", "off-1/0", "on67/100/1/64"}));
    EXPECT_EQ (processor.statusTexts.back(),
               "Releasing note cut off. Maximum polyphony has been reached.");
}

TEST_F (Modes, MonoPassesNoPreviousNoteAndNoVelocity)
{
    TestProcessor processor (qn::voiceModeMono, 1, 1);
    processor.clearRecords();
    processor.noteOn (on (60, 90));
    processor.noteOn (on (64, 80));
    // In the legato mode a release can hand the voice a note to return to. Here both releases
    // arrive as "off-1/0", and 67 gets -1 as its previous note where the legato test expects 64.
    processor.noteOff (off (60)); // the last held is still the sounding note
    processor.noteOff (off (64));
    processor.noteOn (on (67));
    EXPECT_EQ (trace (processor),
               (Trace{"on60/90/1/-1", "on64/80/0/-1", "off-1/0", "off-1/0", "on67/100/1/-1"}));
}

TEST_F (Modes, AllNotesOffReleasesEveryActiveVoice)
{
    TestProcessor processor (qn::voiceModePoly, 2, 2);
    processor.clearRecords();
    processor.noteOn (on (60));
    processor.noteOn (on (61));
    // Each active voice gets its own "all" call in the order the voices were started, 1 before 0,
    // and no ordinary note-off.
    processor.allNotesOff();
    EXPECT_EQ (trace (processor, true),
               (Trace{"1:on60/100/1/-1", "0:on61/100/1/60", "1:all", "0:all"}));
}

} // namespace
