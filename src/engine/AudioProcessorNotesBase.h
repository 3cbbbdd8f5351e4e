// The processor layer that queues note events at their samples, splits each chunk at them and
// hands the notes to voices in one of four allocation modes.
#pragma once

#include "engine/AudioProcessorBase.h"
#include "engine/NoteEventQueue.h"

#include <memory>
#include <utility>
#include <vector>

namespace qn
{

class ToneBase;

enum VoiceMode : int32_t
{
    voiceModePoly = 0, // one voice per note from the pools; stealing by release age
    voiceModeMonoLegato =
        1,              // one sounding voice, continued without restart, previous note passed on
    voiceModeMono = 2,  // as legato, without the previous note
    voiceModeSingle = 3 // one always-active voice receives every note
};

// The voices belong to the derived processor; the pools only point at them. Every pool has
// room for all voices given (each voice sits in exactly one), so moving voices between them
// on the audio thread allocates nothing.
class AudioProcessorNotesBase : public AudioProcessorBase
{
public:
    // [message]
    AudioProcessorNotesBase();
    ~AudioProcessorNotesBase() override;

    // [audio] The notes of a block, queued at their samples; chunks split at them.
    void processMidi (juce::MidiBuffer& midi) override;
    void processChunk (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                       int count) override;

    // [audio] Around and for every voice of a span.
    virtual void preRenderVoices (int count);
    virtual void renderVoice (ToneBase* voice, juce::AudioBuffer<float>& buffer, int offset,
                              int count) = 0;
    virtual void postRenderVoices (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi,
                                   int offset, int count);

    // [audio]
    void noteOn (const NoteEvent& event) noexcept;
    void noteOff (const NoteEvent& event) noexcept;
    void allNotesOff() noexcept;
    void renderVoices (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                       int count) noexcept;

    // [message] While the processor is built; the derived processor owns its voices.
    void addVoice (ToneBase* voice);
    // [callback lock held] -1 passes every note.
    void setNoteFilter (int note);
    int getNoteFilter() const { return noteFilter; }

    // [message] The add-on told of every span and note (the oscilloscope), owned here.
    AudioProcessorMixin* getNotesListener() const { return notesListener.get(); }
    void setNotesListener (std::unique_ptr<AudioProcessorMixin> listener);

    static constexpr int maxHeldNotes = 128;

protected:
    struct HeldNote
    {
        int note = 0;
        int type = noteEventOn;
        int velocity = 0;
    };

    int maxVoices = 1;
    int voiceCount = 1;
    std::unique_ptr<AudioProcessorMixin> notesListener;
    NoteEventQueue noteEvents;
    std::vector<std::pair<int, ToneBase*>> activeVoices; // ascending note, arrival order within one
    std::vector<ToneBase*> freeVoices;                   // taken from the back
    std::vector<ToneBase*> releasingVoices;              // oldest at the front
    std::vector<ToneBase*> fadingVoices;                 // oldest at the front
    int voiceMode = voiceModeSingle;
    int lastNote = -1;
    std::vector<HeldNote> heldNotes;
    int noteFilter = -1;

private:
    void queueNote (NoteEvent event) noexcept;
    void fileActive (int note, ToneBase* voice) noexcept;
    ToneBase* chooseVoice (int sounding, int limitSounding) noexcept;
    void releaseAllActive (bool allOff) noexcept;
    static ToneBase* takeFront (std::vector<ToneBase*>& pool) noexcept;
    static ToneBase* takeBack (std::vector<ToneBase*>& pool) noexcept;

    const juce::String polyphonyText;
    const juce::String fadedText;
    const juce::String cutText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioProcessorNotesBase)
};

} // namespace qn
