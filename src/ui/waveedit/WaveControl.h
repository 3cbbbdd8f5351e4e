// The wave view and editor: the shown wave's curve over the oscilloscope traces, the wave
// commands with their per-wave undo history, and, when built editable, the point editor with
// its grid, handles, selection frame and popup menu.
#pragma once

#include "dsp/WaveEditData.h"
#include "ui/AudioControl.h"
#include "ui/waveedit/WaveCommands.h"
#include "ui/waveedit/WaveDisplaySnapshot.h"
#include "ui/waveedit/WaveHistory.h"
#include "ui/waveedit/WavePointEditor.h"
#include "ui/waveedit/WavePointImages.h"
#include "ui/waveedit/WaveRandom.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>
#include <vector>

namespace qn
{

class Mouse;
class OscilloscopeData;
class Platform;
class Selection;
class WaveControlPopup;

// Edits the editor-side copy of the waves (WaveEditData) and changes the plug-in only through
// the wave-point parameters: every change goes out as its own gesture and comes back through
// the control's parameter callbacks, which keep the copy up to date. The control is registered
// under "Used Wave" and all 1920 point parameters. Message thread only.
class WaveControl : public AudioControl, public juce::Component, private WavePointEditor::View
{
public:
    static constexpr int selectionHandleSize = 7;
    static constexpr int selectionHandleBoxSize = 9;
    static constexpr int selectionPointMargin = 8;
    // A rubber band of this size or less on both axes counts as a click.
    static constexpr int minimumRubberBand = 9;
    static constexpr int flyInMilliseconds = 200;

    struct Options
    {
        Options (ControlHost& editorHost, WaveEditData& data)
            : editor (editorHost)
            , waveEditData (data)
        {
        }

        ControlHost& editor;
        WaveEditData& waveEditData;
        // The control's own parameter index: the X of wave 1's first slot.
        int firstParameterIndex = 24;

        // The product sets the index, the four scopes and editable (off) and keeps the defaults
        // of everything else: the other fields are for views of other layouts (a vertical pan
        // curve, a transfer curve, a spectrum, locked end points, a bypass in the menu).

        // The values shown for level 0 and level 1 in the drag readout.
        float valueRangeLow = 0.0f;
        float valueRangeHigh = 1.0f;
        // The curve, and the base of the output trace; the palette's highlight when not given.
        std::optional<juce::Colour> curveColour;
        // Time runs downwards and level across.
        bool vertical = false;
        bool showSpectrum = false;
        // The sources of the four traces; no oscilloscope without the first.
        const OscilloscopeData* inputLeftScope = nullptr;
        const OscilloscopeData* inputRightScope = nullptr;
        const OscilloscopeData* outputLeftScope = nullptr;
        const OscilloscopeData* outputRightScope = nullptr;
        // Slot 0 stays at X 0, slot 1 at X 8191: their X and type never change here.
        bool lockSlot0 = false;
        bool lockSlot1 = false;
        // Drawn at the top left when not empty.
        juce::String label;
        // Draw the curve; take wave commands, undo and redo.
        bool showWave = true;
        // Mouse editing, the popup menu, the grid and the point handles.
        bool editable = false;
        // The readout as a transfer curve (input and output value), no time tools in the menu.
        bool inOutReadout = false;
        // All traces over the full height; otherwise left above, right below.
        bool overlayScope = true;
        // No triplet grid, no value grid, no evWaveCommand subscription.
        bool simpleGrid = false;
        // The parameter the menu's "Bypass" toggles; -1 for none.
        int bypassParameterIndex = -1;
    };

    explicit WaveControl (const Options& options);
    ~WaveControl() override;

    // Post evSelectionShown and evSelectionCleared as action events instead of int events
    // carrying the edited wave.
    void setPlainSelectionEvents (bool plain) noexcept { plainSelectionEvents = plain; }

    // X and Type steps of any wave point; any other index is "Used Wave".
    void parameterStepChanged (int index, int step) override;
    // Y values of any wave point; other indices are ignored.
    void parameterValueChanged (int index, float value) override;
    void respond (const Event& event) override;

    // Shows wave n (0..15); a change removes the selection.
    void showWaveIndex (int n);
    int getShownWave() const noexcept { return shownWave; }
    int getEditWave() const noexcept { return pointEditor.getEditWave(); }

    // A point's X, level or type through its parameter, in a gesture of its own. The X and type
    // of a locked slot never change.
    void setPointX (int wave, int slot, int step) override;
    void setPointY (int wave, int slot, float level) override;
    void setPointType (int wave, int slot, int type) override;
    bool isSlotLocked (int slot) const noexcept { return locks.isLocked (slot); }

    // Wave commands 0..25 on the shown wave, between two undo snapshots (none after 24, 25).
    void runCommand (int command);
    void pushUndoSnapshot (int wave) override;
    void clearUndoRedo();
    void undo (int wave);
    void redo (int wave);
    void copyWave (int wave);
    void pasteWave (int wave);
    void mirrorValues (int wave);
    void mirrorTime (int wave);
    void randomize (int wave);
    // Asks for a file and writes the shown wave to it raw; the product's menu never offers it.
    void exportWave();
    // Writes the wave to a file; a failure is reported to the user and changes nothing else.
    void exportWaveTo (const juce::File& chosen);
    void toggleScopeFreeze();
    // Runs the action of a popup menu item on the shown wave; 0 and unknown ids do nothing. The
    // product never opens the menu (its view is not editable), nor offers Bypass and Export.
    void runMenuItem (int id);

    // The slot of the nearest point within reach of (t, v) on the wave; -1 none.
    int findPointAt (int wave, int t, int v) const noexcept;

    // Selection of several points in a frame.
    void selectAll (int wave);
    void removeSelection() override;
    // Removes the selection once the current event has been handled; for the frame's own
    // mouse callbacks, which must not delete the frame under themselves.
    void removeSelectionLater();
    void deleteSelectedPoints();
    void fitSelectionFrame (bool moveFrame);
    void applySelectionFrame();
    Selection* getSelection() const noexcept { return selection.get(); }
    const std::vector<int>& getSelectedPoints() const noexcept { return selectedPoints; }
    juce::Rectangle<int> selectionLimits() const noexcept;

    int getHoverPoint() const noexcept { return pointEditor.getHoverPoint(); }
    bool isDragging() const noexcept { return pointEditor.isDragging(); }
    bool isAudioReleased() const noexcept { return audioReleased; }
    Platform& getPlatform() const noexcept;

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void visibilityChanged() override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    // A drag whose release never comes (the window lost the focus) ends here.
    void focusLost (FocusChangeType cause) override;

    // Tells the control of every move and resize of the selection frame.
    class SelectionListener : public juce::ComponentListener
    {
    public:
        explicit SelectionListener (WaveControl& control) noexcept
            : owner (control)
        {
        }
        void componentMovedOrResized (juce::Component&, bool, bool) override
        {
            owner.applySelectionFrame();
        }

    private:
        WaveControl& owner;
    };

    // Finishes a rubber band once the frame's fly-in animation has ended.
    class AnimationListener : public juce::ChangeListener
    {
    public:
        explicit AnimationListener (WaveControl& control) noexcept
            : owner (control)
        {
        }
        void changeListenerCallback (juce::ChangeBroadcaster*) override;

    private:
        WaveControl& owner;
    };

private:
    // The slot a parameter index addresses.
    struct SlotOfIndex
    {
        int wave = -1;
        int slot = -1;
    };

    void buildIndexLookup();
    SlotOfIndex xSlotOf (int index) const noexcept;
    SlotOfIndex ySlotOf (int index) const noexcept;
    SlotOfIndex typeSlotOf (int index) const noexcept;
    void repaintIfShown (int wave);
    void postSelectionEvent (int id);
    bool scopeVisible() const noexcept;
    // The time and value coordinates of an event: x and y, swapped when vertical.
    juce::Point<int> viewCoordinates (const juce::MouseEvent& event) const noexcept;
    // Where a point lies in the component's pixels.
    juce::Point<int> pointPosition (int wave, int slot) const noexcept;
    WavePointEditor::Pointer pointerOf (const juce::MouseEvent& event) const noexcept;

    // Commands.
    // Sends every X, level and type of the target that differs from the wave's shape, slot by
    // slot, skipping the X and type of locked slots.
    void applyShape (int wave, const WaveShape& target);
    void forgetStaleHistory();

    // Painting.
    void drawScope (juce::Graphics& g);
    void drawTrace (juce::Graphics& g, float centre, float amplitude,
                    const WaveDisplaySnapshot::Trace& trace);
    void drawScopeMirrored (juce::Graphics& g);
    void drawMirroredTrace (juce::Graphics& g, const WaveDisplaySnapshot::Trace& left,
                            const WaveDisplaySnapshot::Trace& right);
    void drawGrid (juce::Graphics& g);
    void drawSpectrum (juce::Graphics& g, int wave);
    void drawReadout (juce::Graphics& g);
    void drawCurve (juce::Graphics& g, int wave);
    void drawPointHandles (juce::Graphics& g, int wave);
    void refreshSnapshot();

    // The mouse: what the point editor asks of the view, the rubber band and the right button.
    void showStatus (const juce::String& text) override;
    void pointsChanged() override;
    void hidePointer() override;
    void restorePointer() override;
    void warpPointer (juce::Point<int> screenPosition) override;
    bool hasSelection() const override { return selection != nullptr; }
    void beginRubberBand (juce::Point<int> position) override;
    void finishRubberBand();
    void finishFlyIn();
    void rightButtonPressed (const juce::MouseEvent& event);
    // Records each slot's pixel offset from the top left of the box around the slots' points;
    // returns that box.
    juce::Rectangle<int> recordSelectionOffsets (const std::vector<int>& slots);

    // The popup menu.
    void showPopupMenu (const juce::MouseEvent& event);
    // An edit of the wave between two undo snapshots, so that undo returns to the shape before.
    void betweenSnapshots (int wave, void (WaveControl::*edit) (int));

    const Options options;
    WaveEditData& data;
    const WaveSlotLocks locks;
    const juce::Colour curveColour;
    WaveHistory history;
    WaveRandom random;
    WaveDisplaySnapshot snapshot;
    std::unique_ptr<WavePointImages> pointImages;
    std::vector<SlotOfIndex> xSlots;
    std::vector<SlotOfIndex> ySlots;
    std::vector<SlotOfIndex> typeSlots;

    WavePointEditor pointEditor;

    bool plainSelectionEvents = false;
    int shownWave = 0;
    bool audioReleased = false;
    bool bypassed = false;

    std::unique_ptr<Mouse> mouse;
    std::unique_ptr<Selection> selection;
    std::vector<int> selectedPoints;
    juce::Point<int> rubberBandOrigin;

    std::unique_ptr<WaveControlPopup> popup;
    std::unique_ptr<juce::FileChooser> fileChooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveControl)
};

} // namespace qn
