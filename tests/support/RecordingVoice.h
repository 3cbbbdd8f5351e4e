// A voice that records what the notes layer tells it, for the tests of the processor core.
#pragma once

#include "engine/ToneBase.h"

#include <atomic>
#include <vector>

namespace testsupport
{

// One call of the notes layer on a voice, or one span rendered.
struct VoiceCall
{
    enum Kind
    {
        noteOn,
        noteOff,
        allNotesOff,
        fadeOut,
        render
    };

    Kind kind = render;
    int voice = 0;
    int a = 0;        // note, or the offset of a rendered span
    int b = 0;        // velocity, or the length of a rendered span
    int c = 0;        // start flag
    int d = 0;        // previous note
    double ppq = 0.0; // song position when a span is rendered
};

// Appends to a log whose storage is reserved up front, so that recording allocates nothing on
// the audio thread; once the storage is full it records no more.
inline void recordCall (std::vector<VoiceCall>& log, const VoiceCall& call)
{
    if (log.size() < log.capacity())
        log.push_back (call);
}

// Records every call into the log it is given; note-ons are also counted without limit.
class RecordingVoice : public qn::ToneBase
{
public:
    RecordingVoice (qn::AudioNode& parentNode, std::vector<VoiceCall>& callLog, int voiceNumber)
        : ToneBase (&parentNode)
        , log (callLog)
        , number (voiceNumber)
    {
    }

    void noteOn (int newNote, int velocity, int start, int previousNote) override
    {
        ToneBase::noteOn (newNote, velocity, start, previousNote);
        ++noteOns;
        recordCall (log, {VoiceCall::noteOn, number, newNote, velocity, start, previousNote, 0.0});
    }
    void noteOff (int newNote, int velocity) override
    {
        recordCall (log, {VoiceCall::noteOff, number, newNote, velocity, 0, 0, 0.0});
    }
    void allNotesOff() override { recordCall (log, {VoiceCall::allNotesOff, number}); }
    void fadeOut() override { recordCall (log, {VoiceCall::fadeOut, number}); }
    bool isFinished() override { return finished; }
    void render (int) override {}

    int getNumber() const { return number; }

    bool finished = false;
    std::atomic<int> noteOns{0};

private:
    std::vector<VoiceCall>& log;
    const int number;
};

} // namespace testsupport
