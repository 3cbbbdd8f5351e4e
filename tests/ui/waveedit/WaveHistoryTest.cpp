// The per-wave undo and redo histories, their reset after a program load, and the clipboard.
#include "ui/waveedit/WaveHistory.h"
#include "WaveEditTestShapes.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using waveedit_test::shapeWith;

// Drives a history that keeps its stacks in a separate WaveEditData object, which the fixture owns
// and creates first because the history refers to it. A test edits a shape in the data, records it
// with pushSnapshot, and then steps back and forth. undo and redo only return a shape, so the
// caller has to store it back before the next snapshot. Program loads reach the history through a
// counter in the same data.
class WaveHistoryTest : public testing::Test
{
protected:
    std::unique_ptr<qn::WaveEditData> data = std::make_unique<qn::WaveEditData>();
    qn::WaveHistory history{*data};
};

TEST_F (WaveHistoryTest, UndoAndRedoWalkThroughTheSnapshotsOfOneWave)
{
    const qn::WaveShape a = shapeWith ({{0, 100, 0.5f, 1}});
    const qn::WaveShape b = shapeWith ({{0, 612, 0.5f, 1}});
    const qn::WaveShape c = shapeWith ({{0, 1124, 0.5f, 1}});

    // The top of the undo stack is the current shape, so the first state must be recorded before
    // any edit; otherwise there is nothing to go back to.
    data->shapes[2] = a;
    history.pushSnapshot (2);
    data->shapes[2] = b;
    history.pushSnapshot (2);
    history.pushSnapshot (2); // equal to the top: not recorded twice
    data->shapes[2] = c;
    history.pushSnapshot (2);
    EXPECT_EQ (data->undoStacks[2].size(), 3u);

    // With a, b and c recorded, undo takes c off for redo and returns b, the new top.
    auto undone = history.undo (2);
    ASSERT_TRUE (undone.has_value());
    EXPECT_TRUE (undone->equals (b));
    data->shapes[2] = *undone;
    undone = history.undo (2);
    ASSERT_TRUE (undone.has_value());
    EXPECT_TRUE (undone->equals (a));
    data->shapes[2] = *undone;
    EXPECT_FALSE (history.undo (2).has_value()); // a stays the last snapshot
    EXPECT_FALSE (history.canUndo (2));

    auto redone = history.redo (2);
    ASSERT_TRUE (redone.has_value());
    EXPECT_TRUE (redone->equals (b));
    data->shapes[2] = *redone;
    redone = history.redo (2);
    ASSERT_TRUE (redone.has_value());
    EXPECT_TRUE (redone->equals (c));
    EXPECT_FALSE (history.redo (2).has_value());
    EXPECT_TRUE (history.canUndo (2));
}

TEST_F (WaveHistoryTest, ASnapshotThatChangesNothingKeepsTheRedoStack)
{
    data->shapes[0] = shapeWith ({{0, 100, 0.5f, 1}});
    history.pushSnapshot (0);
    data->shapes[0] = shapeWith ({{0, 200, 0.5f, 1}});
    history.pushSnapshot (0);
    // Writing the result back makes the shape equal to the top of the undo stack, which the
    // unchanged snapshot below depends on.
    data->shapes[0] = *history.undo (0);
    ASSERT_TRUE (history.canRedo (0));

    history.pushSnapshot (0); // the shape is the top of the undo stack
    EXPECT_TRUE (history.canRedo (0));

    // A change of level alone makes the shape differ, so it is recorded and the undone future is
    // dropped.
    data->shapes[0].y[0] = 0.9f; // a real edit
    history.pushSnapshot (0);
    EXPECT_FALSE (history.canRedo (0));
}

TEST_F (WaveHistoryTest, HistoriesBelongToTheirWave)
{
    data->shapes[1] = shapeWith ({{0, 100, 0.5f, 1}});
    history.pushSnapshot (1);
    data->shapes[1] = shapeWith ({{0, 200, 0.5f, 1}});
    history.pushSnapshot (1);

    // Undo on a wave with no snapshots returns nothing and leaves wave 1 alone.
    EXPECT_FALSE (history.undo (0).has_value());
    EXPECT_FALSE (history.undo (5).has_value());
    EXPECT_FALSE (history.redo (0).has_value());
    EXPECT_TRUE (history.undo (1).has_value());
    EXPECT_FALSE (history.redo (0).has_value());
    EXPECT_TRUE (history.canRedo (1));
}

TEST_F (WaveHistoryTest, AProgramLoadSinceTheLastRecordEmptiesEveryHistory)
{
    // Two snapshots and one undo leave an entry on both stacks of each wave, so the emptiness
    // checks further down cover undo and redo alike.
    for (int wave : {0, 15})
    {
        history.pushSnapshot (wave);
        data->shapes[wave].type[0] = 1;
        history.pushSnapshot (wave);
        data->shapes[wave] = *history.undo (wave);
    }
    // With the load counter unchanged since the history last saw it, nothing is cleared and the
    // answer is false.
    EXPECT_FALSE (history.forgetAfterProgramLoad());
    EXPECT_TRUE (history.canUndo (15) || history.canRedo (15));

    data->programLoads.fetch_add (1); // a load made while no editor was open
    EXPECT_TRUE (history.forgetAfterProgramLoad());
    for (int wave = 0; wave < qn::waveCount; ++wave)
    {
        EXPECT_TRUE (data->undoStacks[wave].empty()) << wave;
        EXPECT_TRUE (data->redoStacks[wave].empty()) << wave;
    }
    EXPECT_FALSE (history.forgetAfterProgramLoad()); // once per load
}

TEST_F (WaveHistoryTest, TheClipboardHoldsOneCopiedWave)
{
    EXPECT_FALSE (history.pasted().has_value());
    data->shapes[3] = shapeWith ({{7, 4000, 0.25f, 2}});
    history.copy (3);
    // Editing the source after the copy shows that the clipboard holds its own values: x stays
    // 4000, not 1.
    data->shapes[3].x[7] = 1;
    const auto pasted = history.pasted();
    ASSERT_TRUE (pasted.has_value());
    EXPECT_EQ (pasted->x[7], 4000);
    history.clearAll(); // a program load keeps the clipboard
    EXPECT_TRUE (history.pasted().has_value());
}

} // namespace
