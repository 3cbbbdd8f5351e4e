// Event kinds, their accessors and defaults, the queued cells and the event-id table.
#include "messaging/QueuedEvent.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace
{

using namespace qn;

// Reads the public fields directly; the accessors, whose neutral answers differ, have their own
// test.
TEST (Event, DefaultKindsHaveIdNoneAndTheirFieldDefaults)
{
    const ActionEvent action;
    const IntEvent integer;
    const MidiLearnEvent learn;
    const StringEvent text;

    EXPECT_EQ (action.type, eventTypeAction);
    EXPECT_EQ (integer.type, eventTypeInt);
    EXPECT_EQ (learn.type, eventTypeMidiLearn);
    EXPECT_EQ (text.type, eventTypeString);
    // The casts give the braced list one element type; with four different pointer types it could
    // not be deduced.
    for (const Event* e : {(const Event*) &action, (const Event*) &integer, (const Event*) &learn,
                           (const Event*) &text})
        EXPECT_EQ (e->id, evNone);

    EXPECT_EQ (integer.value, 0);
    EXPECT_EQ (integer.address, 0);
    EXPECT_FALSE (integer.addressed);

    EXPECT_EQ (learn.component, nullptr);
    EXPECT_EQ (learn.placement.getFlags(), juce::Justification::top);
    // Pins the number as well as the name, since the accessor tests compare placements as plain
    // flags.
    EXPECT_EQ (learn.placement.getFlags(), 8);
    // In these fields -1 stands for nothing set, which keeps it apart from 0, a valid controller
    // number and value in MIDI.
    EXPECT_EQ (learn.controller, -1);
    EXPECT_EQ (learn.controllerValue, -1);
    EXPECT_EQ (learn.parameter, -1);

    EXPECT_TRUE (text.text.isEmpty());
}

// Read through the base, a kind answers its own fields and the base's neutral defaults for
// the rest; the base's defaults differ from the MIDI-learn field defaults.
TEST (Event, AccessorsAnswerOwnFieldsAndNeutralDefaults)
{
    // Declared before the events, so it outlives the one that holds its address.
    juce::Label label;
    const ActionEvent action (9);
    const IntEvent integer (16, 5, 7, true);
    const MidiLearnEvent learn (96, &label, juce::Justification (2), 11, 64, 16);
    const MidiLearnEvent defaultLearn;
    const StringEvent text (evStatusText, "hello");

    // One row for each event, with the answer expected from every accessor, so a kind that
    // overrides one too many or too few shows up.
    struct Expected
    {
        const Event* event;
        int value;
        bool addressed;
        int address;
        juce::String text;
        juce::Component* component;
        int placement;
        int controller;
        int controllerValue;
        int parameter;
    };
    // Placement 1 is the base's answer and 8 the default of a MIDI-learn event. The defaultLearn
    // row therefore expects 8, -1, -1, -1 where the action row expects 1, 0, 0, 0, while both
    // answer 0 for value and address.
    const Expected cases[] = {
        {&action, 0, false, 0, {}, nullptr, 1, 0, 0, 0},
        {&integer, 5, true, 7, {}, nullptr, 1, 0, 0, 0},
        {&learn, 0, false, 0, {}, &label, 2, 11, 64, 16},
        {&defaultLearn, 0, false, 0, {}, nullptr, 8, -1, -1, -1},
        {&text, 0, false, 0, "hello", nullptr, 1, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        // Adds the event's id to a failure message, because all rows share the same expectation
        // lines. The default event shows up as evNone, which is 3.
        SCOPED_TRACE (c.event->id);
        EXPECT_EQ (c.event->getValue(), c.value);
        EXPECT_EQ (c.event->isAddressed(), c.addressed);
        EXPECT_EQ (c.event->getAddress(), c.address);
        EXPECT_EQ (c.event->getText(), c.text);
        EXPECT_EQ (c.event->getComponent(), c.component);
        EXPECT_EQ (c.event->getPlacement().getFlags(), c.placement);
        EXPECT_EQ (c.event->getController(), c.controller);
        EXPECT_EQ (c.event->getControllerValue(), c.controllerValue);
        EXPECT_EQ (c.event->getParameter(), c.parameter);
    }
}

TEST (Event, CopiesAreIndependentValues)
{
    // Held by pointer so that the source can be destroyed before the copy is read; a copy that
    // merely referred to the source's text would fail here.
    auto source = std::make_unique<StringEvent> (evErrorMessage, juce::String ("Title\nMessage"));
    const StringEvent copy (*source);
    source.reset();
    EXPECT_EQ (copy.id, evErrorMessage);
    EXPECT_EQ (copy.getText(), "Title\nMessage");

    IntEvent assigned;
    // Assignment has to carry the id along with the fields: the target starts as evNone,
    // unaddressed, and ends as 82 with value 7 for address 3.
    assigned = IntEvent (82, 7, 3, true);
    EXPECT_EQ (assigned.id, 82);
    EXPECT_EQ (assigned.getValue(), 7);
    EXPECT_EQ (assigned.getAddress(), 3);
    EXPECT_TRUE (assigned.isAddressed());
}

// A cell wraps an event by value together with the forward flag, and its type has to match the
// kind inside, since the base cell alone must tell which kind it is.
TEST (QueuedEvent, CellsHoldTheirKindAndForwardFlag)
{
    const QueuedActionEvent defaultAction;
    const QueuedIntEvent defaultInt;
    const QueuedMidiLearnEvent defaultLearn;
    const QueuedStringEvent defaultString;
    EXPECT_EQ (defaultAction.type, eventTypeAction);
    EXPECT_EQ (defaultInt.type, eventTypeInt);
    EXPECT_EQ (defaultLearn.type, eventTypeMidiLearn);
    EXPECT_EQ (defaultString.type, eventTypeString);
    // Read through the base cell, as code that handles cells of mixed kinds would; forwarding has
    // to be asked for explicitly.
    for (const QueuedEvent* cell :
         {(const QueuedEvent*) &defaultAction, (const QueuedEvent*) &defaultInt,
          (const QueuedEvent*) &defaultLearn, (const QueuedEvent*) &defaultString})
        EXPECT_FALSE (cell->forward);
    EXPECT_EQ (defaultString.event.id, evNone);
    EXPECT_EQ (defaultLearn.event.controller, -1);

    const QueuedIntEvent cell (IntEvent (16, 4), true);
    EXPECT_TRUE (cell.forward);
    EXPECT_EQ (cell.event.id, 16);
    EXPECT_EQ (cell.event.value, 4);

    QueuedStringEvent copied;
    // Assigns over a default cell from a temporary, so the flag and the text both have to be
    // copied out before the temporary ends.
    copied = QueuedStringEvent (StringEvent (evOpenUrl, "https://example.org"), true);
    EXPECT_TRUE (copied.forward);
    EXPECT_EQ (copied.event.getText(), "https://example.org");
}

// Fixes the ids as plain numbers, so inserting or reordering an id cannot silently shift the ones
// after it.
TEST (EventIds, TableHasItsNumbers)
{
    // Rows are in ascending order, which makes a duplicate easy to spot. Two ids are bases of
    // ranges: evSelectWave + 15 is 104 + 15 = 119, directly below evSelectLoopLength at 120, whose
    // own range is checked up to 123. A seventeenth wave would collide with the first loop length.
    const std::pair<int, int> table[] = {
        {evWaveRendered, 1},
        {evScopeBlock, 2},
        {evNone, 3},
        {evStatusText, 4},
        {evErrorMessage, 5},
        {evProgramName, 6},
        {evProgramLoaded, 7},
        {evProgramModified, 9},
        {evWaveCommand, 16},
        {evToggleValueGrid, 22},
        {evToggleScopeFreeze, 30},
        {evScopeFrozen, 31},
        {evScopeUnfrozen, 32},
        {evToggleScopeTrace1, 33},
        {evToggleScopeTrace2, 34},
        {evToggleScopeLeft, 35},
        {evToggleScopeRight, 36},
        {evToggleScopeMode, 37},
        {evSelectionShown, 40},
        {evDeleteSelection, 41},
        {evSelectionCleared, 42},
        {evAudioReleased, 43},
        {evAudioPrepared, 44},
        {evDragDropped, 82},
        {evDragHoverOn, 84},
        {evDragHoverOff, 85},
        {evEnableControls, 88},
        {evDisableControls, 89},
        {evToggleMidiLearn, 90},
        {evMidiLearned, 91},
        {evMidiUnmapped, 92},
        {evMidiMapping, 93},
        {evMidiLearnOn, 94},
        {evMidiLearnOff, 95},
        {evMidiLearnTarget, 96},
        {evMidiLearnRelease, 97},
        {evSelectWave, 104},
        {evSelectWave + 15, 119},
        {evSelectLoopLength, 120},
        {evSelectLoopLength + 3, 123},
        {evShowAdvanced, 143},
        {evHideAdvanced, 144},
        {evVisitMakerSite, 145},
        {evVisitPartnerSite, 146},
        {evOpenUrl, 147},
    };
    // A failure prints both numbers but not the name, so look the expected number up in the table.
    for (const auto& [id, number] : table)
        EXPECT_EQ (id, number);
}

} // namespace
