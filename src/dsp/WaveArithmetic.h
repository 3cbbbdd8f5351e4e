// The arithmetic of a wave's curve and tables on plain buffers: control points, the
// B-spline curve, the mip chain and the cubic table.
#pragma once

#include <cstdint>

namespace qn
{

struct WaveArithmetic
{
    // Samples of the curve: one cycle on a grid of 32768.
    static constexpr int curveSize = 32768;
    // Mip levels, 8192 values halved down to 4.
    static constexpr int levelCount = 12;
    static constexpr int mipChainSize = 16380;
    // Values per mip value in the cubic table.
    static constexpr int cubicFactor = 32;
    static constexpr int cubicTableSize = cubicFactor * mipChainSize;
    // Largest control-point count: 40 slots of type 3, three end-level points, six wrap points.
    static constexpr int maxControlPoints = 129;

    static constexpr int levelSize (int level) noexcept { return 8192 >> level; }
    static constexpr int levelOffset (int level) noexcept { return 16384 - (16384 >> level); }

    // Inserts copies copies of (position, level) after the entries at positions <= position;
    // returns the new count.
    static int insertControlPoint (int32_t* pointX, float* pointY, int count, int32_t position,
                                   float level, int copies) noexcept;

    // Brings a list of count sorted entries into the shape that the spline is sampled from
    // (flat, two-point and cyclic cases); returns the new count. Needs room for
    // maxControlPoints entries.
    static int shapeControlPoints (int32_t* pointX, float* pointY, int count, bool cyclic) noexcept;

    // How sampleSpline steps through a cubic segment: value by value of u, or, where the
    // processor has AVX2, in runs of u four values at a time, with the same samples.
    enum class SplineLoop
    {
        serial,
        fastest
    };

    // Samples the uniform cubic B-spline through the count entries into curve (curveSize
    // values). Samples that no segment reaches keep their content; a list shaped cyclic from
    // at least one point reaches every sample.
    static void sampleSpline (const int32_t* pointX, const float* pointY, int count, float* curve,
                              SplineLoop loop = SplineLoop::fastest) noexcept;

    // Averages the curve into level 0 of mipChain and halves it into levels 1..11.
    static void renderMipChain (const float* curve, float* mipChain) noexcept;

    // Expands every level of mipChain 32-fold into cubicTable with periodic Catmull-Rom
    // segments.
    static void renderCubicTable (const float* mipChain, float* cubicTable) noexcept;

    // The 32 values d + e (c + e (b + a e)), e = k / 32, rounded to float.
    static void evaluateSegment (float* destination, double a, double b, double c,
                                 double d) noexcept;
};

} // namespace qn
