// WaveControl: construction, the binding to the parameters and the responder.
#include "ui/waveedit/WaveControl.h"

#include "messaging/EventIds.h"
#include "ui/ControlHost.h"
#include "ui/Mouse.h"
#include "ui/Platform.h"
#include "ui/waveedit/Selection.h"
#include "ui/waveedit/WaveControlPopup.h"
#include "ui/waveedit/WaveGeometry.h"

#include <algorithm>

namespace qn
{

// The initialisers of pointEditor read locks, and curveColour reads the base's editor. Members
// initialise in declaration order, so locks must stay declared ahead of pointEditor in the class.
WaveControl::WaveControl (const Options& settings)
    : AudioControl (settings.editor, settings.firstParameterIndex)
    , options (settings)
    , data (settings.waveEditData)
    , locks{settings.lockSlot0, settings.lockSlot1}
    , curveColour (settings.curveColour.value_or (editor.getResources().palette.highlight))
    , history (settings.waveEditData)
    , random ((uint32_t) (juce::Time::currentTimeMillis() / 1000))
    , pointEditor (settings.waveEditData,
                   {settings.vertical, settings.simpleGrid, locks,
                    WaveReadout{settings.inOutReadout, settings.vertical, settings.valueRangeLow,
                                settings.valueRangeHigh}},
                   *this)
{
    if (options.vertical)
        setSize (WaveGeometry::height, WaveGeometry::width);
    else
        setSize (WaveGeometry::width, WaveGeometry::height);
    setWantsKeyboardFocus (true);
    mouse = std::make_unique<Mouse> (*this, editor.getPlatform());
    // A view that is not editable leaves pointImages null.
    if (options.editable)
        pointImages = std::make_unique<WavePointImages> (editor.getResources().palette);
    buildIndexLookup();
    forgetStaleHistory();

    // The options decide what the control hears: a simple-grid view gets neither wave commands nor
    // the value-grid toggle, and one without a wave also gets no render notices.
    if (options.showWave)
    {
        if (!options.simpleGrid)
            subscribe (evWaveCommand);
        subscribe (evWaveRendered);
    }
    if (options.inputLeftScope != nullptr)
        for (const int id :
             {evScopeBlock, evToggleScopeTrace1, evToggleScopeTrace2, evToggleScopeLeft,
              evToggleScopeRight, evToggleScopeFreeze, evToggleScopeMode})
            subscribe (id);
    if (options.showWave && !options.simpleGrid)
        subscribe (evToggleValueGrid);
    // Ids 38 and 39 are taken and ignored: no part of the program posts them.
    for (const int id :
         {38, 39, evProgramLoaded, evAudioReleased, evAudioPrepared, evDeleteSelection})
        subscribe (id);
}

WaveControl::~WaveControl()
{
    // An open drag and the selection frame are ended here, while the members they use still exist.
    pointEditor.endDrag();
    removeSelection();
}

// Turns the id tables inside out, so that a parameter index leads straight to its wave and slot
// without a search. Each table is indexed by id: with a largest id of 120 it has 121 entries, and
// entries no slot claims keep a negative wave.
void WaveControl::buildIndexLookup()
{
    // Starting from 0 gives every table at least one entry, even if all ids are negative.
    int largest = 0;
    for (int wave = 0; wave < waveCount; ++wave)
        for (int slot = 0; slot < wavePointSlots; ++slot)
            largest =
                std::max ({largest, data.xParameterIds[wave][slot], data.yParameterIds[wave][slot],
                           data.typeParameterIds[wave][slot]});
    xSlots.assign ((size_t) largest + 1, {});
    ySlots.assign ((size_t) largest + 1, {});
    typeSlots.assign ((size_t) largest + 1, {});

    // The first slot of an id wins, in wave and slot order, as a search through the tables
    // would find it.
    const auto note = [] (std::vector<SlotOfIndex>& table, int index, int wave, int slot)
    {
        // Negative ids are skipped, since they cannot index the table.
        if (index >= 0 && table[(size_t) index].wave < 0)
            table[(size_t) index] = {wave, slot};
    };
    for (int wave = 0; wave < waveCount; ++wave)
        for (int slot = 0; slot < wavePointSlots; ++slot)
        {
            note (xSlots, data.xParameterIds[wave][slot], wave, slot);
            note (ySlots, data.yParameterIds[wave][slot], wave, slot);
            note (typeSlots, data.typeParameterIds[wave][slot], wave, slot);
        }
}

namespace
{
template <typename Table>
auto lookUp (const Table& table, int index) noexcept
{
    // An index outside the table yields a default entry, whose negative wave tells the caller "not
    // one of mine".
    return index >= 0 && index < (int) table.size() ? table[(size_t) index]
                                                    : typename Table::value_type{};
}
} // namespace

WaveControl::SlotOfIndex WaveControl::xSlotOf (int index) const noexcept
{
    return lookUp (xSlots, index);
}

WaveControl::SlotOfIndex WaveControl::ySlotOf (int index) const noexcept
{
    return lookUp (ySlots, index);
}

WaveControl::SlotOfIndex WaveControl::typeSlotOf (int index) const noexcept
{
    return lookUp (typeSlots, index);
}

void WaveControl::repaintIfShown (int wave)
{
    if (wave == shownWave)
        repaint();
}

// Sorts a stepped parameter by elimination: first a point's X, then a point's type, and whatever
// is left is taken as the choice of the shown wave. Another stepped parameter bound to this
// control would therefore need its own test before the last line.
void WaveControl::parameterStepChanged (int index, int step)
{
    if (const auto x = xSlotOf (index); x.wave >= 0)
    {
        // The comparison uses the clamped step, so repeated values above the largest step cause no
        // further repaint.
        const int clamped = std::min (step, WaveGeometry::largestStep);
        int& stored = data.shapes[x.wave].x[x.slot];
        if (stored != clamped)
        {
            stored = clamped;
            repaintIfShown (x.wave);
        }
        return;
    }
    if (const auto type = typeSlotOf (index); type.wave >= 0)
    {
        int& stored = data.shapes[type.wave].type[type.slot];
        if (stored != step)
        {
            stored = step;
            repaintIfShown (type.wave);
        }
        return;
    }
    showWaveIndex (step);
}

// Stores a point's level and repaints only on a real change in the shown wave. An index that
// belongs to no level is ignored, unlike in parameterStepChanged.
void WaveControl::parameterValueChanged (int index, float value)
{
    const auto y = ySlotOf (index);
    if (y.wave < 0)
        return;
    float& stored = data.shapes[y.wave].y[y.slot];
    if (stored != value)
    {
        stored = value;
        repaintIfShown (y.wave);
    }
}

void WaveControl::showWaveIndex (int n)
{
    // "Used Wave" has 16 steps; anything else would address no wave.
    n = std::clamp (n, 0, waveCount - 1);
    if (n == shownWave)
        return;
    // The selection holds slot numbers without their wave, so it has to go before another wave is
    // shown; otherwise the same numbers would point at other points.
    removeSelection();
    shownWave = n;
    repaint();
}

// Sends the step to the parameter as a gesture and leaves data.shapes alone; parameterStepChanged
// is what stores it there.
void WaveControl::setPointX (int wave, int slot, int step)
{
    if (isSlotLocked (slot))
        return;
    editor.setStepAsGesture (data.xParameterIds[wave][slot], step);
}

// No lock test here: a lock pins a slot's X and type, while its level stays free.
void WaveControl::setPointY (int wave, int slot, float level)
{
    editor.setValueAsGesture (data.yParameterIds[wave][slot], level);
}

void WaveControl::setPointType (int wave, int slot, int type)
{
    if (isSlotLocked (slot))
        return;
    editor.setStepAsGesture (data.typeParameterIds[wave][slot], type);
}

Platform& WaveControl::getPlatform() const noexcept
{
    return editor.getPlatform();
}

// Hiding the view ends a drag and the selection; showing it again needs no work.
void WaveControl::visibilityChanged()
{
    if (isVisible())
        return;
    pointEditor.endDrag();
    removeSelection();
}

// The plain form carries no wave, the other passes the edited wave along. The evDeleteSelection
// case in respond accepts both kinds of event.
void WaveControl::postSelectionEvent (int id)
{
    if (plainSelectionEvents)
        postAction (id);
    else
        postInt (id, getEditWave());
}

// Needs at least one trace and at least one channel: with the input shown but left and right both
// off, nothing is visible.
bool WaveControl::scopeVisible() const noexcept
{
    return (data.scopeShowInput || data.scopeShowOutput) &&
           (data.scopeShowLeft || data.scopeShowRight);
}

void WaveControl::respond (const Event& event)
{
    // This filter precedes every case: an int event addressed to wave 3 is dropped while wave 2 is
    // shown, whereas unaddressed events and other types pass.
    if (event.type == eventTypeInt && event.isAddressed() && event.getAddress() != shownWave)
        return;

    switch (event.id)
    {
        case evWaveRendered:
            repaint();
            break;
        case evScopeBlock:
            // Blocks cost no repaint while no trace would be drawn.
            if (scopeVisible())
                repaint();
            break;
        case evProgramLoaded:
            removeSelection();
            clearUndoRedo();
            break;
        case evWaveCommand:
        {
            const int command = event.getValue();
            // Commands 4 to 7, 24 and 25 leave the frame standing. Command 5, a fine move left,
            // thus shifts the selected points, while command 9 drops the frame before the wave is
            // cleared.
            const bool keepsSelection =
                (command >= waveCommandLeft && command <= waveCommandRightFine) ||
                command == waveCommandUndo || command == waveCommandRedo;
            // This must precede runCommand, because an empty selection makes a command act on the
            // whole wave.
            if (!keepsSelection)
                removeSelection();
            runCommand (command);
            break;
        }
        case evToggleValueGrid:
            data.valueGrid = !data.valueGrid;
            repaint();
            break;
        case evToggleScopeFreeze:
            toggleScopeFreeze();
            break;
        case evToggleScopeTrace1:
            data.scopeShowInput = !data.scopeShowInput;
            repaint();
            break;
        case evToggleScopeTrace2:
            data.scopeShowOutput = !data.scopeShowOutput;
            repaint();
            break;
        case evToggleScopeLeft:
            data.scopeShowLeft = !data.scopeShowLeft;
            repaint();
            break;
        case evToggleScopeRight:
            data.scopeShowRight = !data.scopeShowRight;
            repaint();
            break;
        case evToggleScopeMode:
            data.scopeFixed = !data.scopeFixed;
            break;
        case evDeleteSelection:
            // An action names no wave and always applies; an int event must also carry the address
            // of the edited wave.
            if (event.type == eventTypeAction ||
                (event.type == eventTypeInt && event.getAddress() == getEditWave()))
                deleteSelectedPoints();
            break;
        case evAudioReleased:
            audioReleased = true;
            repaint();
            break;
        case evAudioPrepared:
            audioReleased = false;
            repaint();
            break;
        default:
            break;
    }
}

void WaveControl::toggleScopeFreeze()
{
    data.scopeFrozen = !data.scopeFrozen;
    // The flag has already flipped, so the event reports the new state.
    postAction (data.scopeFrozen ? evScopeFrozen : evScopeUnfrozen);
}

} // namespace qn
