// The handles of the wave editor's points: one image per point type and the hover and drag
// marks drawn over them, painted once from the palette.
#pragma once

#include "ui/EditorResources.h"

namespace qn
{

// The shapes tell the types apart (a round handle for a soft point, a diamond for a firmer
// one, a square for a corner) and the accent marks the point under the mouse.
class WavePointImages
{
public:
    static constexpr int size = 17;
    // The marks are one pixel taller, so they also underline the handle.
    static constexpr int markHeight = 18;

    explicit WavePointImages (const Palette& palette);

    // The handle of a point of type 1..3.
    const juce::Image& handle (int type) const noexcept;
    const juce::Image& hover() const noexcept { return hoverMark; }
    const juce::Image& dragged() const noexcept { return draggedMark; }

private:
    juce::Image handles[3];
    juce::Image hoverMark;
    juce::Image draggedMark;
};

} // namespace qn
