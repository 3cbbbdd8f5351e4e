/*
 * Turns a block's MIDI into queued note events, then plays them by rendering audio in spans that
 * end exactly where the next event falls. processMidi fills the queue first; processChunk then
 * drains it, calling renderVoices for the sound before an event and noteOn, noteOff or allNotesOff
 * at the event itself. Voices travel between the pools: free to active, active to releasing,
 * perhaps on to fading, and back to free once renderVoices sees them finished. A voice taken from
 * a pool must be filed in another at once, since the pools are the only record here of where it
 * is.
 */
#include "engine/AudioProcessorNotesBase.h"

#include "engine/AudioProcessorMixin.h"
#include "engine/ToneBase.h"
#include "graph/AudioMath.h"

#include <algorithm>

namespace qn
{

// The three status texts are built once here, so a note refused or stolen on the audio thread
// posts a ready string.
AudioProcessorNotesBase::AudioProcessorNotesBase()
    : polyphonyText ("Unable to play note. Maximum polyphony has been reached.")
    , fadedText ("Releasing note faded out. Maximum polyphony has been reached.")
    , cutText ("Releasing note cut off. Maximum polyphony has been reached.")
{
    // Together with the size check in noteOn, this keeps push_back on the held notes from
    // allocating on the audio thread.
    heldNotes.reserve (maxHeldNotes);
}

AudioProcessorNotesBase::~AudioProcessorNotesBase()
{
    // The timer stops before the state below is emptied. Clearing the pools deletes no voice, as
    // they hold plain pointers to voices owned by the derived processor.
    stopIdleTimer();
    heldNotes.clear();
    freeVoices.clear();
    releasingVoices.clear();
    fadingVoices.clear();
    activeVoices.clear();
    noteEvents.clear();
    notesListener.reset();
}

//==============================================================================
void AudioProcessorNotesBase::processMidi (juce::MidiBuffer& midi)
{
    AudioProcessorBase::processMidi (midi);

    // Hosts may hand offsets outside the block: they are pinned to its first and last sample.
    const int lastSample = juce::jmax (0, getBlockSamples() - 1);

    for (const auto metadata : midi)
    {
        // Every message handled below has three bytes, and data[1] and data[2] are read without
        // further checks.
        if (metadata.numBytes < 3)
            continue;

        const auto* data = metadata.data;
        // Dropping the low four bits discards the channel, so all sixteen channels play the same
        // voices.
        const int status = data[0] & 0xf0;
        const int at = juce::jlimit (0, lastSample, metadata.samplePosition);
        // Data bytes carry seven bits; a host's stray high bit never makes a note above 127.
        const int note = data[1] & 0x7f;
        const int velocity = data[2] & 0x7f;
        const bool passes = noteFilter == -1 || noteFilter == note;

        // By MIDI convention a note on with velocity 0 is a note off, so both forms queue the same
        // event.
        if (status == 0x80 || (status == 0x90 && velocity == 0))
        {
            if (passes)
                queueNote ({at, note, noteEventOff, 0});
        }
        else if (status == 0x90)
        {
            if (passes)
                queueNote ({at, note, noteEventOn, velocity});
        }
        else if (status == 0xb0 && note == 123)
        {
            // Controller 123 is all notes off. It skips the note filter, because it names no
            // single note.
            queueNote ({at, 0, noteEventAllOff, 0});
        }
    }
}

void AudioProcessorNotesBase::queueNote (NoteEvent event) noexcept
{
    noteEvents.push (event);
}

void AudioProcessorNotesBase::processChunk (juce::AudioBuffer<float>& buffer,
                                            juce::MidiBuffer& midi, int offset, int count)
{
    // pos is how far this chunk has been rendered, counted from the chunk's start like the event
    // offsets. With count 64 and events at 10, 10 and 40, the spans are 0-10, 10-40 and 40-64, and
    // both events at 10 are handled between the first two.
    int pos = 0;

    while (!noteEvents.isEmpty() && noteEvents.front().sampleOffset < count)
    {
        // An event that lies before pos is handled at pos, so a span never has a negative length.
        // It may be empty, for instance when an event sits on sample 0.
        const int at = juce::jmax (pos, noteEvents.front().sampleOffset);
        renderVoices (buffer, midi, offset + pos, at - pos);

        while (!noteEvents.isEmpty() && noteEvents.front().sampleOffset <= at)
        {
            // Copied before the pop, because the queue's front is a different event afterwards.
            const auto event = noteEvents.front();
            noteEvents.pop();
            if (event.type == noteEventOn)
                noteOn (event);
            else if (event.type == noteEventOff)
                noteOff (event);
            else
                allNotesOff();
        }

        // Moves the shared position on to the start of the next span, so that span's voices don't
        // compute from the chunk's start again.
        math->advance (at - pos);
        pos = at;
    }

    renderVoices (buffer, midi, offset + pos, count - pos);
    // Undoes the advances made in the loop, which add up to pos: in the example above 10 + 30,
    // then -40. The caller gets math back at the position it had on entry.
    if (pos > 0)
        math->advance (-pos);

    // What is still queued lies at or past count, and the next chunk measures offsets from its own
    // start.
    noteEvents.shift (count);
}

void AudioProcessorNotesBase::renderVoices (juce::AudioBuffer<float>& buffer,
                                            juce::MidiBuffer& midi, int offset, int count) noexcept
{
    // The listener brackets everything else: its preRender comes before the voices' hook and its
    // postRender after postRenderVoices, so it sees the span's finished buffer.
    if (notesListener != nullptr)
        notesListener->preRender (buffer, offset, count);
    preRenderVoices (count);

    for (size_t i = 0; i < activeVoices.size();)
    {
        auto* voice = activeVoices[i].second;
        renderVoice (voice, buffer, offset, count);
        if (voice->isFinished())
        {
            // Erasing keeps the entries in ascending note order, which fileActive's binary search
            // needs. The next voice slides into slot i, so i stays put.
            activeVoices.erase (activeVoices.begin() + (std::ptrdiff_t) i);
            freeVoices.push_back (voice);
        }
        else
        {
            ++i;
        }
    }

    for (auto* pool : {&releasingVoices, &fadingVoices})
    {
        for (size_t i = 0; i < pool->size();)
        {
            auto* voice = (*pool)[i];
            renderVoice (voice, buffer, offset, count);
            if (voice->isFinished())
            {
                // An ordered erase again, not a swap with the last entry: stealing relies on the
                // oldest voice being at the front.
                pool->erase (pool->begin() + (std::ptrdiff_t) i);
                freeVoices.push_back (voice);
            }
            else
            {
                ++i;
            }
        }
    }

    postRenderVoices (buffer, midi, offset, count);
    if (notesListener != nullptr)
        notesListener->postRender (buffer, midi, offset, count);
}

void AudioProcessorNotesBase::preRenderVoices (int) {}

void AudioProcessorNotesBase::postRenderVoices (juce::AudioBuffer<float>&, juce::MidiBuffer&, int,
                                                int)
{
}

//==============================================================================
void AudioProcessorNotesBase::noteOn (const NoteEvent& event) noexcept
{
    // Comes before any allocation, so a note that is then refused is reported as well.
    if (notesListener != nullptr)
        notesListener->scopeModeChanged();

    const int active = (int) activeVoices.size();
    const int releasing = (int) releasingVoices.size();
    const int fading = (int) fadingVoices.size();

    if (voiceMode == voiceModeSingle)
    {
        for (auto& entry : activeVoices)
            entry.second->noteOn (event.note, event.velocity, 1, -1);
        return;
    }

    if (voiceMode == voiceModePoly)
    {
        // Only releasing or fading voices are ever stolen. When held notes alone fill the limit,
        // the new note is dropped and the sounding ones go on.
        if (active >= maxVoices)
        {
            postStatus (polyphonyText);
            return;
        }
        auto* voice = chooseVoice (active + releasing, releasing + fading + active);
        if (voice == nullptr)
            return;
        fileActive (event.note, voice);
        // The previous note is passed before lastNote is overwritten on the next line.
        voice->noteOn (event.note, event.velocity, 1, lastNote);
        lastNote = event.note;
        return;
    }

    // The two mono modes.
    if (active == 1)
    {
        // The sounding voice takes the new note with 0 as third argument, where a newly chosen
        // voice gets 1. Its key in activeVoices stays that of the first note, which does no harm
        // as the mono modes never look a voice up by key.
        activeVoices.front().second->noteOn (event.note, event.velocity, 0, -1);
        lastNote = event.note;
        if ((int) heldNotes.size() < maxHeldNotes)
            heldNotes.push_back ({event.note, event.type, event.velocity});
        return;
    }

    // No voice is active, so entries left over from an earlier all notes off are stale and would
    // otherwise be returned to later.
    heldNotes.clear();
    heldNotes.push_back ({event.note, event.type, event.velocity});
    auto* voice = chooseVoice (releasing, fading + releasing);
    if (voice == nullptr)
        return;
    fileActive (event.note, voice);
    voice->noteOn (event.note, event.velocity, 1, voiceMode == voiceModeMonoLegato ? lastNote : -1);
    lastNote = event.note;
}

// Picks the voice for a new note and takes it out of its pool; the caller must file it. `sounding`
// is held against the playing limit maxVoices, `limitSounding`, which adds the fading voices,
// against voiceCount. With maxVoices 8, voiceCount 10, 5 active, 3 releasing and 1 fading, 8
// reaches the limit but 9 is below 10: the oldest releasing voice starts to fade and a free one
// plays. At the next note the sums are 8 and 10, so the oldest fading voice is cut and reused.
// Null means the pool it turned to was empty.
ToneBase* AudioProcessorNotesBase::chooseVoice (int sounding, int limitSounding) noexcept
{
    if (sounding < maxVoices)
        return takeBack (freeVoices);

    // Above the limit, the oldest releasing voice goes straight to the free pool without a fade.
    // It lands at the back, where takeBack looks first.
    if (sounding > maxVoices)
        if (auto* oldest = takeFront (releasingVoices))
            freeVoices.push_back (oldest);

    if (limitSounding < voiceCount)
    {
        if (auto* oldest = takeFront (releasingVoices))
        {
            fadingVoices.push_back (oldest);
            oldest->fadeOut();
        }
        postStatus (fadedText);
        return takeBack (freeVoices);
    }

    auto* voice = fadingVoices.empty() ? takeFront (releasingVoices) : takeFront (fadingVoices);
    postStatus (cutText);
    return voice;
}

void AudioProcessorNotesBase::noteOff (const NoteEvent& event) noexcept
{
    if (voiceMode == voiceModeSingle)
    {
        for (auto& entry : activeVoices)
            entry.second->noteOff (-1, 0);
        return;
    }

    if (voiceMode == voiceModePoly)
    {
        // The same note can be active more than once, so the loop runs through all entries and
        // releases every match.
        for (auto it = activeVoices.begin(); it != activeVoices.end();)
        {
            if (it->first != event.note)
            {
                ++it;
                continue;
            }
            auto* voice = it->second;
            it = activeVoices.erase (it);
            releasingVoices.push_back (voice);
            voice->noteOff (-1, 0);
        }
        return;
    }

    // Removes only the oldest entry of this note. A note that was never stored, because the list
    // was full, simply isn't found.
    const auto held = std::find_if (heldNotes.begin(), heldNotes.end(),
                                    [&] (const HeldNote& h) { return h.note == event.note; });
    if (held != heldNotes.end())
        heldNotes.erase (held);

    if (heldNotes.empty())
    {
        releaseAllActive (false);
        return;
    }

    // The newest key still held is the one to go back to. With 60 and then 64 held, releasing 64
    // leaves 60 at the back while lastNote is 64, so the voice gets 60 as its target, with 60's
    // velocity in legato mode and 0 in mono.
    const auto& last = heldNotes.back();
    int target = last.note;
    int second = voiceMode == voiceModeMonoLegato ? last.velocity : 0;
    if (last.note == lastNote)
    {
        target = -1;
        second = 0;
    }
    for (auto& entry : activeVoices)
        entry.second->noteOff (target, second);
}

void AudioProcessorNotesBase::allNotesOff() noexcept
{
    if (voiceMode == voiceModeSingle)
    {
        for (auto& entry : activeVoices)
            entry.second->noteOff (-1, 0);
        return;
    }
    // The held notes stay listed, but no active voice is left to follow them, and the next mono
    // note on clears them.
    releaseAllActive (true);
}

void AudioProcessorNotesBase::releaseAllActive (bool allOff) noexcept
{
    for (auto& entry : activeVoices)
    {
        // Voices enter the releasing pool in ascending note order, so among those released
        // together the lowest note counts as oldest and is stolen first.
        releasingVoices.push_back (entry.second);
        if (allOff)
            entry.second->allNotesOff();
        else
            entry.second->noteOff (-1, 0);
    }
    activeVoices.clear();
}

void AudioProcessorNotesBase::fileActive (int note, ToneBase* voice) noexcept
{
    // upper_bound lands behind entries of the same note: filing 60 into 60, 64 gives 60, 60, 64
    // with the new one second. That keeps arrival order within a note.
    const auto after = std::upper_bound (activeVoices.begin(), activeVoices.end(), note,
                                         [] (int n, const std::pair<int, ToneBase*>& entry)
                                         { return n < entry.first; });
    activeVoices.insert (after, {note, voice});
}

ToneBase* AudioProcessorNotesBase::takeFront (std::vector<ToneBase*>& pool) noexcept
{
    if (pool.empty())
        return nullptr;
    auto* voice = pool.front();
    pool.erase (pool.begin());
    return voice;
}

ToneBase* AudioProcessorNotesBase::takeBack (std::vector<ToneBase*>& pool) noexcept
{
    if (pool.empty())
        return nullptr;
    auto* voice = pool.back();
    pool.pop_back();
    return voice;
}

//==============================================================================
void AudioProcessorNotesBase::addVoice (ToneBase* voice)
{
    // In single mode the voice is active from the start, because noteOn never takes one from the
    // free pool there. voiceMode must therefore be set before voices are added. The key is not
    // looked at in that mode.
    if (voiceMode == voiceModeSingle)
        fileActive (64, voice);
    else
        freeVoices.push_back (voice);

    // Each pool can then hold every voice, so no move between them ever reallocates.
    const auto voices =
        activeVoices.size() + freeVoices.size() + releasingVoices.size() + fadingVoices.size();
    for (auto* pool : {&freeVoices, &releasingVoices, &fadingVoices})
        pool->reserve (voices);
    activeVoices.reserve (voices);
}

void AudioProcessorNotesBase::setNoteFilter (int note)
{
    noteFilter = note;
}

void AudioProcessorNotesBase::setNotesListener (std::unique_ptr<AudioProcessorMixin> listener)
{
    // The move destroys the previous listener; a null one switches the notifications off.
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED
    notesListener = std::move (listener);
}

} // namespace qn
