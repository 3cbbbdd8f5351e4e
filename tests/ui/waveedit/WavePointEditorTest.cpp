// The point editor's state machine without a component: what a press does where, a drag with
// its neighbour hop and confined pointer, the readout it posts, and the double click.
#include "ui/waveedit/WavePointEditor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using qn::WavePointEditor;

// Writes every change into the record, as the parameter round trip does, and logs each call.
class RecordingView : public WavePointEditor::View
{
public:
    // The record is held by reference and must outlive the view.
    explicit RecordingView (qn::WaveEditData& record)
        : data (record)
    {
    }

    void setPointX (int wave, int slot, int step) override
    {
        // The editor under test works on this same record, so its next step already sees the moved
        // point.
        data.shapes[wave].x[slot] = step;
        log ("x " + std::to_string (slot) + " " + std::to_string (step));
    }
    void setPointY (int wave, int slot, float level) override
    {
        data.shapes[wave].y[slot] = level;
        // The level is not in the log; a test that needs it has to read the record.
        log ("y " + std::to_string (slot));
    }
    void setPointType (int wave, int slot, int type) override
    {
        data.shapes[wave].type[slot] = type;
        log ("type " + std::to_string (slot) + " " + std::to_string (type));
    }
    void pushUndoSnapshot (int wave) override { log ("snapshot " + std::to_string (wave)); }
    void showStatus (const juce::String& text) override { log ("status " + text.toStdString()); }
    // Counted instead of logged, so these calls never turn up in the expected lists.
    void pointsChanged() override { ++changes; }
    void hidePointer() override { log ("hide"); }
    void restorePointer() override { log ("restore"); }
    void warpPointer (juce::Point<int> at) override
    {
        log ("warp " + std::to_string (at.x) + "," + std::to_string (at.y));
    }
    bool hasSelection() const override { return selected; }
    void removeSelection() override
    {
        // The flag stays cleared afterwards, so a test that wants a selection again has to set it
        // again.
        selected = false;
        log ("remove selection");
    }
    void beginRubberBand (juce::Point<int> at) override
    {
        log ("rubber band " + std::to_string (at.x) + "," + std::to_string (at.y));
    }

    // The calls since the last look, and a fresh log.
    std::vector<std::string> take() { return std::exchange (calls, {}); }

    bool selected = false;
    int changes = 0;

private:
    void log (std::string call) { calls.push_back (std::move (call)); }

    qn::WaveEditData& data;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

class WavePointEditorTest : public testing::Test
{
protected:
    WavePointEditorTest()
    {
        // The members below are already initialised when this body runs, so the record can be
        // filled here.
        data->assignParameterIds (24);
        put (0, 2000, 0.5f, 1); // pixel (91, 79)
        put (1, 4096, 0.5f, 1); // pixel (187, 79)
    }

    void put (int slot, int x, float level, int type)
    {
        data->shapes[0].x[slot] = x;
        data->shapes[0].y[slot] = level;
        data->shapes[0].type[slot] = type;
    }

    // Replaces the editor of an earlier call, with its drag and press state; a reference from that
    // call is dead from then on. The record and the view carry over.
    WavePointEditor& make (WavePointEditor::Settings settings = {})
    {
        editor = std::make_unique<WavePointEditor> (*data, settings, view);
        return *editor;
    }

    // The view's top left lies at (1000, 500) on the screen.
    static WavePointEditor::Pointer at (int x, int y, int clicks = 1)
    {
        // A single click without modifier keys unless a test changes the result. Screen positions
        // in the expected warps are these local ones plus (1000, 500).
        return {{x, y}, {1000, 500}, false, false, false, clicks};
    }

    // The order of these three matters: the view refers to the record and the editor to both, so
    // the editor has to be destroyed first and the record last.
    std::unique_ptr<qn::WaveEditData> data = std::make_unique<qn::WaveEditData>();
    RecordingView view{*data};
    std::unique_ptr<WavePointEditor> editor;
};

TEST_F (WavePointEditorTest, ALeftPressGrabsMakesBandsOrOnlyClearsByWhereAndWhatIsHeld)
{
    struct Case
    {
        const char* what;
        juce::Point<int> at;
        bool shift, ctrl, alt, selected;
        int clicks;
        Calls calls;
        bool dragging;
    };
    // Pixel 100 is nine away from the point at 91, too far for a hit, so it counts as empty space.
    // A new point goes into slot 2, the first free one, at 100 * 21.84 = step 2184. The snapshot
    // is expected first, before the press changes anything.
    const Case cases[] = {
        {"empty space",
         {100, 79},
         false,
         false,
         false,
         false,
         1,
         {"snapshot 0", "x 2 2184", "y 2", "type 2 1", "hide"},
         true},
        {"empty space with Ctrl: a corner point",
         {100, 79},
         false,
         true,
         false,
         false,
         1,
         {"snapshot 0", "x 2 2184", "y 2", "type 2 3", "hide"},
         true},
        {"a point", {91, 79}, false, false, false, false, 1, {"snapshot 0", "hide"}, true},
        {"empty space with Shift",
         {100, 79},
         true,
         false,
         false,
         false,
         1,
         {"snapshot 0", "remove selection", "rubber band 100,79"},
         false},
        {"a point with Alt",
         {91, 79},
         false,
         false,
         true,
         false,
         1,
         {"snapshot 0", "remove selection", "rubber band 91,79"},
         false},
        {"empty space beside a selection",
         {100, 79},
         false,
         false,
         false,
         true,
         1,
         {"snapshot 0", "remove selection"},
         false},
        {"the second press of a double click", {100, 79}, false, false, false, false, 2, {}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // An earlier round may have made a point in slot 2 at this very pixel; left there, it
        // would be grabbed and the space would not be empty.
        put (2, 0, 0.0f, 0);
        view.selected = c.selected;
        view.take();
        auto& e = make();
        auto pointer = at (c.at.x, c.at.y, c.clicks);
        pointer.shift = c.shift;
        pointer.ctrl = c.ctrl;
        pointer.alt = c.alt;
        e.pressLeft (pointer, 0);
        // Whole lists are compared, so the order of the calls is checked as well as their
        // presence.
        EXPECT_EQ (view.take(), c.calls);
        EXPECT_EQ (e.isDragging(), c.dragging);
    }
}

TEST_F (WavePointEditorTest, ADragStopsHopsSwallowsAndPutsThePointerBack)
{
    auto& e = make();
    e.pressLeft (at (91, 79), 0);
    ASSERT_EQ (e.getHoverPoint(), 0);
    view.take();

    // The neighbour in slot 1 sits at pixel 187, step 4096. With the pointer 49 pixels past it the
    // point waits one step before it, at 4095; at 51 pixels it hops to 4097, one step behind.
    e.drag (at (187 + 49, 79), true, false);
    EXPECT_EQ (data->shapes[0].x[0], 4095);
    e.drag (at (187 + 51, 79), true, false);
    EXPECT_EQ (data->shapes[0].x[0], 4097);
    view.take();

    // Eight events are swallowed after the hop; the last of them puts the pointer on the point.
    for (int i = 0; i < 7; ++i)
        e.drag (at (300, 79), true, false);
    EXPECT_TRUE (view.take().empty());
    e.drag (at (300, 79), true, false);
    // Step 4097 lies at pixel 187, which gives 1000 + 187 and 500 + 79 on the screen.
    EXPECT_EQ (view.take(), (Calls{"warp 1187,579"}));

    // Far outside the view the pointer is held at the edge.
    e.drag (at (600, 79), true, false);
    // The pointer is held at local x 425, beyond the view's last pixel, while the point itself
    // stops at the last step, 8191.
    EXPECT_EQ (view.take(), (Calls{"warp 1425,579", "x 0 8191", "status x: 8191, y: 0.50"}));

    e.endDrag();
    // A drag logs two snapshots, one at the press and one at the release. The pointer is shown
    // again and then set on the point, whose step 8191 is pixel 374.
    EXPECT_EQ (view.take(), (Calls{"restore", "snapshot 0", "warp 1374,579", "status "}));
    EXPECT_FALSE (e.isDragging());
    EXPECT_FALSE (e.getReadout().shown);
}

TEST_F (WavePointEditorTest, AVerticalViewWarpsWithSwappedCoordinates)
{
    WavePointEditor::Settings settings;
    settings.vertical = true;
    auto& e = make (settings);
    // The point at time pixel 91 and value pixel 79 lies at x 79, y 91 of a vertical view.
    e.pressLeft (at (79, 91), 0);
    ASSERT_TRUE (e.isDragging());
    view.take();
    e.drag (at (79, -80), true, false);
    const auto calls = view.take();
    // A fatal check, as front() on an empty list would be undefined.
    ASSERT_FALSE (calls.empty());
    // The time axis runs down the screen here. The pointer at y -80 is held at -50, which is 500 -
    // 50 = 450, and x stays 1000 + 79.
    EXPECT_EQ (calls.front(), "warp 1079,450");
    // Slot 1 has time pixel 187 and value pixel 79, returned as x 79, y 187.
    EXPECT_EQ (e.pointPosition (0, 1), juce::Point<int> (79, 187));
}

TEST_F (WavePointEditorTest, TheReadoutIsPostedByEveryDragStepThatMovesThePoint)
{
    WavePointEditor::Settings settings;
    settings.readout.inOut = true;
    auto& e = make (settings);
    e.pressLeft (at (91, 79), 0);
    view.take();

    e.drag (at (120, 79), true, false);
    // Pixel 120 is step 120 * 21.84 = 2621, and 2621 / 8191 gives the 0.32. The pointer stayed at
    // height 79, so no y call is expected.
    EXPECT_EQ (view.take(), (Calls{"x 0 2621", "status In: 0.32, Out: 0.50"}));
    EXPECT_TRUE (e.getReadout().shown);
    EXPECT_EQ (e.getReadout().step, 2621);

    // A release elsewhere: the next step ends the drag instead of moving the point.
    e.drag (at (140, 79), false, false);
    EXPECT_FALSE (e.isDragging());
    EXPECT_EQ (data->shapes[0].x[0], 2621);
}

TEST_F (WavePointEditorTest, ADoubleClickDeletesOnlyAPointThePressGrabbed)
{
    struct Case
    {
        const char* what;
        juce::Point<int> at;
        bool previousLeft, selected, locked;
        bool deleted;
    };
    const Case cases[] = {
        {"a grabbed point", {91, 79}, true, false, false, true},
        {"after a right press", {91, 79}, false, false, false, false},
        {"with a selection", {91, 79}, true, true, false, false},
        {"a locked point", {91, 79}, true, false, true, false},
        {"a point the press made", {300, 30}, true, false, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A round may have deleted slot 0 or filled slot 2, so both are put back before the next
        // one.
        put (0, 2000, 0.5f, 1);
        put (2, 0, 0.0f, 0);
        // No selection during the press, whatever the case says: with one, the press would only
        // clear it and grab nothing. The case's own value is set after the drag has ended.
        view.selected = false;
        WavePointEditor::Settings settings;
        settings.locks.slot0 = c.locked;
        auto& e = make (settings);
        // A double click consists of two presses, and the editor is told of both. This first one
        // may have been a right press, which must rule out the deletion.
        e.notePress (c.previousLeft);
        e.notePress (true);
        e.pressLeft (at (c.at.x, c.at.y), 0);
        e.endDrag();
        view.selected = c.selected;
        view.take();

        e.doubleClick (at (c.at.x, c.at.y, 2), 0);
        // The press at (300, 30) hits nothing and makes a point in slot 2, the first free one; the
        // other cases act on slot 0.
        const int slot = c.at.x == 91 ? 0 : 2;
        // Type 0 marks an empty slot, so this reads as "the point is gone".
        EXPECT_EQ (data->shapes[0].type[slot] == 0, c.deleted);
        // A refused double click must not touch the view at all, not even with a snapshot.
        EXPECT_EQ (view.take().empty(), !c.deleted);
    }
}

} // namespace
