// WaveControl: the right button, which re-types a point or opens the popup menu, and the
// menu's actions.
#include "ui/waveedit/WaveControl.h"

#include "ui/ControlHost.h"
#include "ui/EditorLookAndFeel.h"
#include "ui/waveedit/WaveControlPopup.h"

namespace qn
{

// Turns a right press into a point edit or a menu, and a chosen menu id into a call on the
// control. A press on a point ends in setPointType; a press elsewhere copies the current switches
// and history state into a WaveControlPopup::State and shows the popup. The popup's callback then
// leads to runMenuItem, which either flips a display flag in the shared wave data or calls an
// editing method.
void WaveControl::rightButtonPressed (const juce::MouseEvent& event)
{
    const auto tv = viewCoordinates (event);
    const int slot = findPointAt (shownWave, tv.x, tv.y);
    if (slot >= 0)
    {
        // A press on a locked slot ends here; it doesn't fall through to the menu.
        if (isSlotLocked (slot))
            return;
        pushUndoSnapshot (shownWave);
        // Cycles 1, 2, 3 and back to 1: type 3 gives 3 % 3 + 1 = 1. The result is never 0, the
        // type that empties a slot.
        setPointType (shownWave, slot, data.shapes[shownWave].type[slot] % 3 + 1);
        return;
    }
    showPopupMenu (event);
}

void WaveControl::showPopupMenu (const juce::MouseEvent& event)
{
    const WaveShape& shape = data.shapes[shownWave];
    int points = 0;
    for (const int type : shape.type)
        points += type > 0 ? 1 : 0;
    // Must stay ahead of the canUndo and canRedo queries below, which would otherwise describe the
    // history as it was before this call.
    forgetStaleHistory();

    WaveControlPopup::State state;
    state.simpleGrid = options.simpleGrid;
    state.transferReadout = options.inOutReadout;
    state.vertical = options.vertical;
    state.pointCount = points;
    state.canUndo = history.canUndo (shownWave);
    state.canRedo = history.canRedo (shownWave);
    state.clipboardValid = data.clipboardValid;
    state.triplets = data.tripletGrid;
    state.snap = data.snapToGrid;
    state.hasOscilloscope = options.inputLeftScope != nullptr;
    state.leftShown = data.scopeShowLeft;
    state.rightShown = data.scopeShowRight;
    state.frozen = data.scopeFrozen;

    const auto screen = localPointToGlobal (event.getMouseDownPosition()).roundToInt();
    // The popup is held by a member because it has to outlive this call; opening a new one
    // destroys the previous one.
    popup = std::make_unique<WaveControlPopup> (editor.getEditorLookAndFeel());
    // The choice may arrive after the control is gone; the SafePointer is null by then and the id
    // is dropped.
    const juce::Component::SafePointer<WaveControl> self (this);
    popup->show (state, screen, *this,
                 [self] (int id)
                 {
                     if (self != nullptr)
                         self->runMenuItem (id);
                 });
}

void WaveControl::betweenSnapshots (int wave, void (WaveControl::*edit) (int))
{
    pushUndoSnapshot (wave);
    (this->*edit) (wave);
    pushUndoSnapshot (wave);
}

void WaveControl::runMenuItem (int id)
{
    // Read when the item is chosen, not when the menu opened, so the action applies to the wave
    // shown at that moment.
    const int wave = shownWave;
    switch (id)
    {
        case WaveControlPopup::itemSelectAll:
            selectAll (wave);
            break;
        case WaveControlPopup::itemMirrorValues:
            betweenSnapshots (wave, &WaveControl::mirrorValues);
            break;
        case WaveControlPopup::itemMirrorTime:
            betweenSnapshots (wave, &WaveControl::mirrorTime);
            break;
        case WaveControlPopup::itemRandomize:
            betweenSnapshots (wave, &WaveControl::randomize);
            break;
        case WaveControlPopup::itemUndo:
            pushUndoSnapshot (wave);
            undo (wave);
            break;
        case WaveControlPopup::itemRedo:
            pushUndoSnapshot (wave);
            redo (wave);
            break;
        case WaveControlPopup::itemCopy:
            copyWave (wave);
            break;
        case WaveControlPopup::itemPaste:
            betweenSnapshots (wave, &WaveControl::pasteWave);
            break;
        case WaveControlPopup::itemTriplets:
            data.tripletGrid = !data.tripletGrid;
            repaint();
            break;
        case WaveControlPopup::itemSnap:
            // Needs no repaint, unlike the triplet switch: drawGrid doesn't read this flag.
            data.snapToGrid = !data.snapToGrid;
            break;
        case WaveControlPopup::itemBypass:
            // Sends the opposite of the current state to the parameter; the bypassed field itself
            // isn't written here.
            if (options.bypassParameterIndex >= 0)
                editor.setStepAsGesture (options.bypassParameterIndex, bypassed ? 0 : 1);
            break;
        case WaveControlPopup::itemShowLeft:
            data.scopeShowLeft = !data.scopeShowLeft;
            repaint();
            break;
        case WaveControlPopup::itemShowRight:
            data.scopeShowRight = !data.scopeShowRight;
            repaint();
            break;
        case WaveControlPopup::itemFreeze:
            toggleScopeFreeze();
            break;
        case WaveControlPopup::itemExport:
            exportWave();
            break;
        default:
            break;
    }
}

} // namespace qn
