// The point editor of the wave view: hovering, creating, dragging and deleting points with the
// mouse, as a state machine over the wave-edit record that knows nothing of components.
#pragma once

#include "dsp/WaveEditData.h"
#include "ui/waveedit/WaveCommands.h"
#include "ui/waveedit/WavePointDrag.h"
#include "ui/waveedit/WaveReadout.h"

#include <juce_graphics/juce_graphics.h>

namespace qn
{

// Works in the view's time (t) and value (v) coordinates; a vertical view swaps them with its
// x and y, which only matters where the pointer is put back. Every change of a point leaves
// through the view, which sends it as a parameter and so updates the record. Message thread
// only.
class WavePointEditor
{
public:
    // What the editor asks of the view that shows it.
    class View
    {
    public:
        virtual ~View() = default;
        // A point's X, level or type through its parameter, in a gesture of its own.
        virtual void setPointX (int wave, int slot, int step) = 0;
        virtual void setPointY (int wave, int slot, float level) = 0;
        virtual void setPointType (int wave, int slot, int type) = 0;
        virtual void pushUndoSnapshot (int wave) = 0;
        virtual void showStatus (const juce::String& text) = 0;
        // The hover, the drag or a point changed: the view draws itself again.
        virtual void pointsChanged() = 0;
        virtual void hidePointer() = 0;
        // Shows the pointer again when it is hidden.
        virtual void restorePointer() = 0;
        virtual void warpPointer (juce::Point<int> screenPosition) = 0;
        // The selection frame, which the view keeps.
        virtual bool hasSelection() const = 0;
        virtual void removeSelection() = 0;
        // A rubber band starts at a point of the view (its own x and y).
        virtual void beginRubberBand (juce::Point<int> position) = 0;
    };

    struct Settings
    {
        bool vertical = false;
        // No triplet grid and no value grid.
        bool simpleGrid = false;
        WaveSlotLocks locks;
        WaveReadout readout;
    };

    // One mouse event as the editor reads it.
    struct Pointer
    {
        juce::Point<int> position;     // in the view's own pixels (x, y)
        juce::Point<int> screenOrigin; // the screen position of the view's top left
        bool shift = false;
        bool ctrl = false;
        bool alt = false;
        int clicks = 1;
    };

    // The readout of the dragged point, drawn as a crosshair and posted as status text.
    struct Readout
    {
        bool shown = false;
        int step = 0;
        float level = 0.0f;
    };

    WavePointEditor (WaveEditData& data, const Settings& settings, View& view) noexcept;

    // The mouse moved without a point in hand: the hovered point of the shown wave.
    void hover (const Pointer& pointer, int shownWave);
    // The mouse left the view.
    void leave();
    // Every press, before it is handled: a double click counts only after two left presses.
    void notePress (bool leftButton) noexcept;
    // A left press: grabs the point under it, or makes one in empty space (a corner point with
    // Ctrl), or starts a rubber band (Shift in empty space, or Alt anywhere), or only removes
    // the selection.
    void pressLeft (const Pointer& pointer, int shownWave);
    // One drag step of the point in hand, with the mouse buttons and Shift as they are now
    // (not as the event saw them).
    void drag (const Pointer& pointer, bool buttonHeld, bool shiftHeld);
    // The point in hand is put down: the pointer back onto it, an undo snapshot, readout off.
    void endDrag();
    // A double click on a point grabbed by the press deletes it.
    void doubleClick (const Pointer& pointer, int shownWave);

    // The wave the mouse edits; it follows the shown wave on every hover.
    int getEditWave() const noexcept { return editWave; }
    void setEditWave (int wave) noexcept { editWave = wave; }
    // The slot under the mouse, or the one in hand; -1 none.
    int getHoverPoint() const noexcept { return hoverPoint; }
    bool isDragging() const noexcept { return dragging; }
    const Readout& getReadout() const noexcept { return readout; }

    // The time and value coordinates of a point of the view.
    juce::Point<int> viewCoordinates (juce::Point<int> position) const noexcept;
    // Where a point lies in the view's own pixels.
    juce::Point<int> pointPosition (int wave, int slot) const noexcept;

private:
    enum class Press
    {
        none,
        created,
        grabbed
    };

    bool createPoint (int wave, juce::Point<int> tv, int type);
    void beginDrag (const Pointer& pointer);
    void warpTo (juce::Point<int> local);

    WaveEditData& data;
    const Settings settings;
    View& view;

    int editWave = 0;
    int hoverPoint = -1;
    bool dragging = false;
    Press press = Press::none;
    Readout readout;
    int lastTime = 0;
    int lastValue = 0;
    int skipCounter = 0;
    juce::Point<int> screenOrigin;
    bool previousPressWasLeft = false;
    bool pressWasLeft = false;

    JUCE_DECLARE_NON_COPYABLE (WavePointEditor)
};

} // namespace qn
