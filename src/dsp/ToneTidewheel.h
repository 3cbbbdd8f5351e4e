// The product's voice: the oscillator's curve applied to the input by the volume shaper.
#pragma once

#include "engine/ToneBase.h"

#include <memory>

namespace qn
{

class GaincarverModulation;
class Osc;

// Always active; note-offs leave the sound alone, note-ons restart the curve.
class ToneTidewheel : public ToneBase
{
public:
    explicit ToneTidewheel (AudioNode* parent);
    ~ToneTidewheel() override;

    void noteOn (int note, int velocity, int start, int previousNote) override;
    bool isFinished() override;
    void render (int count) override;
    // Renders from and into the given channels instead of the arena's audio ports.
    void render (int count, const float* inLeft, const float* inRight, float* outLeft,
                 float* outRight);

    Osc* getOsc() const { return osc.get(); }

    static constexpr int interpolationMode = 2;

private:
    std::unique_ptr<Osc> osc;
    std::unique_ptr<GaincarverModulation> modulation;
};

} // namespace qn
