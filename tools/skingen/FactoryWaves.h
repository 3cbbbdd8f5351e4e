// The 16 waves of the default bank as the plug-in renders them: each wave's published table
// of 8192 levels from -1 to 1.
#pragma once

#include "dsp/WaveShape.h"

#include <array>
#include <cstddef>
#include <vector>

namespace qn::skingen
{

class FactoryWaves
{
public:
    // Loads program 0 of the embedded default bank into the wave points and renders every wave.
    FactoryWaves();

    // Wave 0..15.
    const std::vector<float>& table (int wave) const { return tables[(std::size_t) wave]; }

private:
    std::array<std::vector<float>, waveCount> tables;
};

} // namespace qn::skingen
