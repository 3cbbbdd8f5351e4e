/*
 * Runs an oscillator, then a modulation stage wired to the oscillator's output port and the audio
 * input. The oscillator has to render first in each span, or the modulation would work on the
 * previous span's curve. A note-on goes to the oscillator alone.
 */
#include "dsp/ToneTidewheel.h"

#include "dsp/GaincarverModulation.h"
#include "dsp/Osc.h"
#include "graph/AllPorts.h"

namespace qn
{

ToneTidewheel::ToneTidewheel (AudioNode* parent)
    : ToneBase (parent)
{
    ports->interpolation.setStep (interpolationMode);
    osc = std::make_unique<Osc> (this, &ports->interpolation, nullptr, nullptr, &ports->oscOutput,
                                 &ports->syncDivision, &ports->freeRate, &ports->oscMode, nullptr,
                                 nullptr, nullptr);
    modulation = std::make_unique<GaincarverModulation> (this, &ports->audioIn, &ports->oscOutput,
                                                         &ports->mix.smoothed, &ports->audioOut);
}

// Defined here because unique_ptr needs Osc and GaincarverModulation as complete types to delete
// them. The modulation goes first, in reverse order of construction.
ToneTidewheel::~ToneTidewheel()
{
    modulation.reset();
    osc.reset();
}

void ToneTidewheel::noteOn (int newNote, int velocity, int, int)
{
    note = newNote;
    osc->noteOn (newNote, velocity, 0.0f);
}

bool ToneTidewheel::isFinished()
{
    return false;
}

void ToneTidewheel::render (int count)
{
    osc->render (count);
    modulation->process (count);
}

void ToneTidewheel::render (int count, const float* inLeft, const float* inRight, float* outLeft,
                            float* outRight)
{
    osc->render (count);
    modulation->process (count, inLeft, inRight, outLeft, outRight);
}

} // namespace qn
