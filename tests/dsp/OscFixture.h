// A root node with one oscillator wired to the arena's ports as the product's voice wires it,
// and wave 0's mip chain and the cubic table filled so that every value is its own index.
#pragma once

#include "dsp/Osc.h"
#include "graph/AllPorts.h"
#include "graph/AudioMath.h"
#include "graph/AudioNode.h"

#include <gtest/gtest.h>

#include <memory>

namespace osctest
{

class OscFixture : public ::testing::Test
{
protected:
    OscFixture()
    {
        auto& p = *root.ports;
        osc = std::make_unique<qn::Osc> (&root, &p.interpolation, nullptr, nullptr, &p.oscOutput,
                                         &p.syncDivision, &p.freeRate, &p.oscMode, nullptr, nullptr,
                                         nullptr);
        p.interpolation.setStep (2);
        p.syncDivision.setStep (6);
        p.oscMode.setStep (qn::oscModeSynced);
        auto& wave = p.waves[0];
        wave.curve.perSample = true;
        for (int i = 0; i < 16380; ++i)
            wave.mipChain.data[i] = (float) i;
        for (int i = 0; i < 524160; ++i)
            p.cubicTable.data[i] = (float) i;
        root.math->setSampleRate (44100.0);
    }

    qn::AllPorts& ports() { return *root.ports; }
    qn::AudioMath& math() { return *root.math; }
    const float* out() const { return root.ports->oscOutput.data; }

    // A wave whose curve, mip chain and cubic table all hold the constant v.
    void fillConstant (float v)
    {
        auto& wave = ports().waves[0];
        std::fill (std::begin (wave.curve.data), std::end (wave.curve.data), v);
        std::fill (std::begin (wave.mipChain.data), std::end (wave.mipChain.data), v);
        auto& cubic = ports().cubicTable;
        std::fill (std::begin (cubic.data), std::end (cubic.data), v);
    }

    qn::AudioNode root{nullptr};
    std::unique_ptr<qn::Osc> osc;
};

} // namespace osctest
