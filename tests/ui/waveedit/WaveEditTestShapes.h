// Small wave shapes for the wave editor's tests.
#pragma once

#include "dsp/WaveShape.h"

#include <initializer_list>

namespace waveedit_test
{

struct Point
{
    int slot;
    int x;
    float level;
    int type;
};

// A shape with only the given slots filled.
inline qn::WaveShape shapeWith (std::initializer_list<Point> points)
{
    qn::WaveShape shape;
    for (const auto& p : points)
    {
        shape.x[p.slot] = p.x;
        shape.y[p.slot] = p.level;
        shape.type[p.slot] = p.type;
    }
    return shape;
}

} // namespace waveedit_test
