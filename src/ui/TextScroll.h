// The arithmetic of a scrolling text: when it moves, how far, where it rests and where it is
// drawn.
#pragma once

namespace qn
{

// Plain state, no component. A single-line text scrolls left 3 pixels per tick, a multi-line
// one up half a pixel; positive offsets are a pause at the start, offsets beyond the end a
// pause at the end.
struct TextScroll
{
    bool singleLine = false;
    int lineWidth = 0;  // single line: text width + 5
    int textHeight = 0; // multi-line: height of the wrapped text
    int offset = 0;
    float verticalOffset = 0.0f;
    bool overflows = false;

    // A new layout: the text's size against the view's, and the offsets back at the start.
    void restart (int textWidthOrHeight, int viewWidth, int viewHeight);
    // One tick; false when the text fits and nothing moves.
    bool step (int viewWidth, int viewHeight);

    int drawX (int viewWidth) const;
    int drawY (int viewHeight) const;
};

} // namespace qn
