/*
 * Supplies defaults for voices: noteOn() keeps just the note number, and the other handlers do
 * nothing.
 */
#include "engine/ToneBase.h"

namespace qn
{

ToneBase::ToneBase (AudioNode* parent)
    : AudioNode (parent)
{
}

ToneBase::~ToneBase() = default;

void ToneBase::noteOn (int newNote, int, int, int)
{
    note = newNote;
}

void ToneBase::noteOff (int, int) {}

void ToneBase::allNotesOff() {}

void ToneBase::fadeOut() {}

} // namespace qn
