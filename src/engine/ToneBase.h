// The voice interface that the notes layer starts, stops and renders.
#pragma once

#include "graph/AudioNode.h"

namespace qn
{

// A node of the processor's tree; renders into ports of the shared arena.
class ToneBase : public AudioNode
{
public:
    explicit ToneBase (AudioNode* parent);
    ~ToneBase() override;

    // start: 1 begins anew, 0 continues; previousNote -1 when there is none.
    virtual void noteOn (int note, int velocity, int start, int previousNote);
    // note: the note to return to, -1 for none.
    virtual void noteOff (int note, int velocity);
    virtual void allNotesOff();
    virtual void fadeOut();
    virtual bool isFinished() = 0;
    virtual void render (int count) = 0;

    int getNote() const { return note; }

protected:
    int note = 0;
};

} // namespace qn
