// Frame arithmetic of the vertical image strips that buttons, menus and knobs are drawn from.
#pragma once

namespace qn
{

// The kinds of image button, by how many frames their strip holds and what a click does.
enum ButtonKind
{
    buttonKindHover = 0,       // 2 frames: normal, mouse over
    buttonKindPressed = 1,     // 3 frames: normal, mouse over, pressed
    buttonKindToggle = 2,      // 2 frames: off, on; a click toggles
    buttonKindToggleHover = 3, // 4 frames: off, off under the mouse, on, on under the mouse
};

struct FilmStrip
{
    // A menu's strip: normal, mouse over, disabled, disabled with the mouse over.
    static constexpr int menuFrames = 4;

    // A knob draws its square frame this far right of its own left edge; below the frame lie
    // its name row and its value row, which make the knob wider and taller than its frame.
    static constexpr int knobFrameX = 6;
    static constexpr int knobNameRowHeight = 11;
    static constexpr int knobValueRowHeight = 10;
    static constexpr int knobExtraWidth = 11;

    // Frames in the strip of a button kind; 2 for an unknown kind.
    static constexpr int framesOfKind (ButtonKind kind) noexcept
    {
        return kind == buttonKindPressed ? 3 : kind == buttonKindToggleHover ? 4 : 2;
    }
    // The height of one frame: rows that do not fill a whole frame at the bottom are not used.
    static int frameHeight (int stripHeight, int frames) noexcept;
    // The knob frame that shows a normalised value: trunc (value x (frames - 1)), kept within
    // the strip.
    static int frameForValue (float value, int frames) noexcept;
};

} // namespace qn
