/*
 * Turns the tempo, free rate or note into cycles per second and keeps the phase of the cycle.
 * getRate picks the rate by mode and, in the synced and free timed modes, also overwrites phase
 * from the position held in math. The other modes keep the running phase, so there the caller has
 * to move it on after each span.
 */
#include "dsp/OscSync.h"

#include "graph/AudioMath.h"

#include <algorithm>
#include <cmath>

namespace qn
{

OscSync::OscSync (AudioNode* parent, ValuePort* division, ValuePort* freeRate, ValuePort* mode,
                  ValuePort* altMode, ValuePort* pitchOffset, ValuePort* fineTune)
    : AudioNode (parent)
    , divisionPort (division)
    , freeRatePort (freeRate)
    , modePort (mode)
    , altModePort (altMode)
    , pitchOffsetPort (pitchOffset)
    , fineTunePort (fineTune)
{
}

OscSync::~OscSync() = default;

double OscSync::reducePhase (double p) noexcept
{
    // Wraps to about 0 to 1: 1.25 gives 0.25, -0.25 gives 0.75. An offset of exactly 0.5 would
    // leave 1.0 unwrapped, as the tie rounds to even.
    return p - std::nearbyint (p - 0.499999985);
}

int OscSync::getMode() const noexcept
{
    if (useModePort)
        return modePort->getStep();
    return altModePort != nullptr && altModePort->getStep() == 1 ? oscModeFreeTimed : oscModeSynced;
}

double OscSync::getRate() noexcept
{
    double rate = 0.0;
    switch (getMode())
    {
        case oscModeSynced:
        {
            const int d = getDivision();
            rate = getBeatRate (d);
            setPhaseFromBeats (d);
            break;
        }
        case oscModeRetriggered:
        case oscModeOneShot:
            rate = getBeatRate (getDivision());
            break;
        case oscModeFreeTimed:
            rate = (double) (getFreeRate() * pitchRatio);
            setPhaseFromSeconds (rate);
            break;
        case oscModeFree:
        case oscModeFreeOneShot:
            rate = (double) (getFreeRate() * pitchRatio);
            break;
        case oscModeNote:
            rate = (double) (getNotePitch() * pitchRatio);
            break;
        default:
            break;
    }
    phase = reducePhase (phase);
    return rate;
}

int OscSync::getDivision() const noexcept
{
    const int step = divisionPort->getStep();
    return step >= 0 && step < (int) divisionTable.size() ? divisionTable[(size_t) step] : 0;
}

double OscSync::getBeatRate (int division) const noexcept
{
    // A cycle lasts division / 32 beats, so 32 at 120 bpm gives 2 Hz.
    return math->bpm / (division * 1.875);
}

float OscSync::getFreeRate() const noexcept
{
    // Base 0 gives 0.02 Hz and base 1 about 5243 Hz, over 18 octaves.
    return std::pow (2.0f, 18.0f * freeRatePort->base) * 0.02f;
}

float OscSync::getNotePitch() const noexcept
{
    int index = note;
    // Base 0 to 1 spans -36 to +36 semitones, cut toward zero.
    if (pitchOffsetPort != nullptr)
        index = note - (int) ((2.0f * pitchOffsetPort->base - 1.0f) * -36.0f);
    index = std::clamp (index, 0, 127);
    float hz = math->noteHz[index];
    // Values 0 to 1 span one semitone down to one up, since 0.5 / 6 is 1/12 octave.
    if (fineTunePort != nullptr)
        hz *= std::pow (2.0f, (fineTunePort->getValue() - 0.5f) / 6.0f);
    return hz;
}

void OscSync::setPhaseFromBeats (int division) noexcept
{
    phase = math->ppqPosition * 32.0 / division;
}

void OscSync::setPhaseFromSeconds (double rate) noexcept
{
    phase = math->seconds * rate;
}

void OscSync::advance (int count) noexcept
{
    // The sum stays unwrapped until the next getRate, which reduces it or replaces it by mode.
    phase += getRate() / math->sampleRate * count;
}

void OscSync::reset (int newNote, float newPhase) noexcept
{
    note = newNote;
    phase = newPhase;
    finished = false;
}

} // namespace qn
