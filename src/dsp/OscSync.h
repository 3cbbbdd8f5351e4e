// The oscillator's timing: where the cycle position comes from and how fast it moves.
#pragma once

#include "graph/AudioNode.h"
#include "graph/Port.h"

#include <array>

namespace qn
{

// The step of the mode port.
enum OscMode : int
{
    oscModeSynced = 0,      // host tempo, phase taken from the beat position
    oscModeRetriggered = 1, // host tempo, phase runs on, a note restarts it
    oscModeOneShot = 2,     // as retriggered, one cycle per note
    oscModeFreeTimed = 3,   // free rate, phase taken from the running time
    oscModeFree = 4,        // free rate, phase runs on
    oscModeFreeOneShot = 5, // free rate, one cycle per note
    oscModeNote = 6         // the note's frequency
};

// 128th notes per cycle for each step of the division port (step 13 is 392, not 384).
constexpr std::array<int, 18> divisionTable{1,  2,   4,   8,   16,  24,  32,   48,   64,
                                            96, 128, 192, 256, 392, 512, 1024, 2048, 4096};

class OscSync : public AudioNode
{
public:
    OscSync (AudioNode* parent, ValuePort* division, ValuePort* freeRate, ValuePort* mode,
             ValuePort* altMode, ValuePort* pitchOffset, ValuePort* fineTune);
    ~OscSync() override;

    // Rate of the current mode in cycles per second. Sets the phase in the locked modes and
    // always leaves it reduced to [0, 1); calling it twice for one span gives the same result.
    double getRate() noexcept;

    int getDivision() const noexcept;
    double getBeatRate (int division) const noexcept;
    float getFreeRate() const noexcept;
    float getNotePitch() const noexcept;

    void setPhaseFromBeats (int division) noexcept;
    void setPhaseFromSeconds (double rate) noexcept;
    void advance (int count) noexcept;
    void reset (int newNote, float newPhase) noexcept;

    // The mode in force: the mode port's step, or the alternative mode mapped onto 0 or 3.
    int getMode() const noexcept;

    double getPhase() const { return phase; }
    bool isFinished() const { return finished; }
    int getNote() const { return note; }
    float getPitchRatio() const { return pitchRatio; }

    // Reduces a phase to its fractional part by rounding (phase - 0.499999985) to the nearest
    // integer; a phase a hair below an integer can come out a hair below 0.
    static double reducePhase (double phase) noexcept;

protected:
    ValuePort* const divisionPort;
    ValuePort* const freeRatePort;
    ValuePort* const modePort;
    ValuePort* const altModePort;
    ValuePort* const pitchOffsetPort;
    ValuePort* const fineTunePort;
    bool useModePort = true;
    int note = 0;
    double phase = 0.0;
    float pitchRatio = 1.0f;
    bool finished = false;
};

} // namespace qn
