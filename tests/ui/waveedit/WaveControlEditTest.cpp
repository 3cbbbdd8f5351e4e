// The point editor with editing switched on: creating, dragging, re-typing and deleting
// points, the full wave, drags that end without their release, and the rubber band.
#include "WaveControlFixture.h"

#include "ui/waveedit/ResizeHandle.h"
#include "ui/waveedit/Selection.h"

namespace
{

using Call = uitest::FakeControlHost::ParameterCall;
using waveedit_test::WaveControlTest;

// Editing is on by default, but no control exists until a test calls build(). Options such as the
// locks must therefore be set before that call, and press(), dragTo() and release() may only be
// used after it.
class WaveEditTest : public WaveControlTest
{
protected:
    WaveEditTest() { options.editable = true; }

    // A reference into the live record, so it shows the current state after each gesture. A test
    // that wants to compare with an earlier state has to copy the shape first.
    const qn::WaveShape& wave0() const { return data->shapes[0]; }

    void press (juce::Point<int> at, juce::ModifierKeys mods = left)
    {
        control->mouseDown (mouse (at, mods));
        // Kept for the later drag and release events, which carry the press position besides their
        // own. When both are equal, mouse() builds an event that doesn't count as moved.
        pressedAt = at;
    }
    void dragTo (juce::Point<int> at, juce::ModifierKeys mods = left)
    {
        control->mouseDrag (mouse (at, mods, pressedAt));
    }
    void release (juce::Point<int> at, juce::ModifierKeys mods = left)
    {
        control->mouseUp (mouse (at, mods, pressedAt));
    }

    juce::Point<int> pressedAt;
};

// Replaces the fixture's default before build(). The tick delivers any status text that was
// posted, so the empty log means that nothing was sent, not that it is still pending.
TEST_F (WaveEditTest, WithEditingOffPressesDoNothingAndTheStatusStaysQuiet)
{
    options.editable = false;
    auto& c = build();
    c.mouseEnter (mouse ({100, 79}));
    press ({100, 79});
    release ({100, 79});
    c.mouseDoubleClick (mouse ({100, 79}, left, {}, 2));
    c.mouseExit (mouse ({100, 79}));
    host.tick();
    EXPECT_TRUE (status.entries.empty());
    EXPECT_EQ (wave0().type[0], 0);
    EXPECT_TRUE (host.calls.empty());
}

// Follows one point from press to undo entry. Pixel 100 gives step 100 * 8192 / 375 = 2184.5,
// truncated to 2184, and row 79 gives level 0.5.
TEST_F (WaveEditTest, APressOnEmptySpaceCreatesAPointAndDragsIt)
{
    auto& c = build();
    c.mouseEnter (mouse ({100, 79}));
    EXPECT_EQ (lastStatus(), "Wave editing help.");

    press ({100, 79});
    EXPECT_EQ (wave0().type[0], 1);
    EXPECT_EQ (wave0().x[0], 2184);
    EXPECT_FLOAT_EQ (wave0().y[0], 0.5f);
    EXPECT_TRUE (c.isDragging());
    EXPECT_EQ (host.platform.hides, 1);
    const int x = data->xParameterIds[0][0];
    const int y = data->yParameterIds[0][0];
    const int type = data->typeParameterIds[0][0];
    // The whole list is compared, so this fixes the order x, y, type, the begin and end around
    // each change, and that entering the control and pressing cause no other parameter call.
    EXPECT_EQ (host.calls, (std::vector<Call>{{Call::begin, x, 0},
                                              {Call::setStep, x, 2184},
                                              {Call::end, x, 0},
                                              {Call::begin, y, 0},
                                              {Call::setValue, y, 0.5f},
                                              {Call::end, y, 0},
                                              {Call::begin, type, 0},
                                              {Call::setStep, type, 1},
                                              {Call::end, type, 0}}));

    dragTo ({150, 40});
    EXPECT_EQ (wave0().x[0], 3276);
    EXPECT_FLOAT_EQ (wave0().y[0], qn::WaveGeometry::levelAt (40));
    uitest::snapshot (c); // the drag posted the readout; a paint adds nothing
    EXPECT_EQ (lastStatus(), "x: 3276, y: 0.79");

    // Counted after the drag, so the one additional entry must come from the release. That entry
    // holds the wave as it is after the edit.
    const auto undoBefore = data->undoStacks[0].size();
    release ({150, 40});
    EXPECT_FALSE (c.isDragging());
    EXPECT_EQ (host.platform.restores, 1);
    EXPECT_EQ (data->undoStacks[0].size(), undoBefore + 1);
    EXPECT_TRUE (data->undoStacks[0].back().equals (wave0()));
    EXPECT_EQ (lastStatus(), "");
    ASSERT_FALSE (host.platform.warps.empty());
    // Back onto the point: its pixel position, truncated.
    EXPECT_EQ (host.platform.warps.back(), juce::Point<int> (149, 39));

    // Ctrl makes a corner point in the next free slot.
    press ({300, 100}, left | juce::ModifierKeys::ctrlModifier);
    EXPECT_EQ (wave0().type[1], 3);
    release ({300, 100});
}

// The forty points lie at columns 0 to 178 near the top, far from the press at (300, 140). The
// press therefore can't grab one of them and has to ask for a new slot.
TEST_F (WaveEditTest, TheFortyFirstPointIsRefused)
{
    build();
    for (int slot = 0; slot < qn::wavePointSlots; ++slot)
        setPoint (0, slot, 100 * slot, 0.9f, 1);
    // A copy, since wave0() would change along with the record and the comparison below would
    // prove nothing.
    const qn::WaveShape full = wave0();
    host.calls.clear();
    press ({300, 140});
    EXPECT_EQ (lastStatus(),
               "Unable to create new point. Maximum number of points has been reached. "
               "You can create up to 40 points per wave.");
    EXPECT_TRUE (wave0().equals (full));
    EXPECT_TRUE (host.calls.empty());
    EXPECT_FALSE (control->isDragging());
}

// Covers both sides of the hop distance: 49 pixels past the neighbour the point is still held one
// step before it, at 4095, and 51 pixels past it lands one step behind it, at 4097.
TEST_F (WaveEditTest, ADraggedPointStopsAtItsNeighbourOrHopsOverIt)
{
    build();
    setPoint (0, 0, 2000, 0.5f, 1); // pixel (91, 79)
    setPoint (0, 1, 4096, 0.5f, 1); // pixel (187, 79)
    press ({91, 79});
    ASSERT_TRUE (control->isDragging());
    EXPECT_EQ (control->getHoverPoint(), 0);

    dragTo ({187 + 49, 79});
    EXPECT_EQ (wave0().x[0], 4095);
    dragTo ({187 + 51, 79});
    EXPECT_EQ (wave0().x[0], 4097);

    // The next eight drag events are swallowed; the last puts the pointer back on the point.
    const auto warps = host.platform.warps.size();
    // While these events are swallowed the point stays at 4097, although the pointer is far to the
    // right. Step 4097 lies in column 187, which is where the warp goes. The ninth event moves the
    // point normally again.
    for (int i = 0; i < 8; ++i)
        dragTo ({300 + i, 79});
    EXPECT_EQ (wave0().x[0], 4097);
    ASSERT_EQ (host.platform.warps.size(), warps + 1);
    EXPECT_EQ (host.platform.warps.back(), juce::Point<int> (187, 79));
    dragTo ({300, 79});
    EXPECT_EQ (wave0().x[0], qn::WaveGeometry::stepAt (300));
    release ({300, 79});
}

// X snaps down in steps of 128: column 188 is step 4106 and becomes 4096, while column 187 is step
// 4085 and becomes 3968. The level goes down to a twentieth, so row 81 with about 0.485 gives
// 0.45.
TEST_F (WaveEditTest, ShiftSnapsToTheGridAndThePointerStaysNearTheView)
{
    build();
    setPoint (0, 0, 2000, 0.5f, 1);
    press ({91, 79});
    // Shift is set on the fake platform only; the drag events themselves carry just the left
    // button. The snapping thus depends on the platform's current modifiers, not on those of the
    // event.
    host.platform.modifiers = left | juce::ModifierKeys::shiftModifier;
    dragTo ({188, 80});
    EXPECT_EQ (wave0().x[0], 4096);
    dragTo ({187, 81});
    EXPECT_EQ (wave0().x[0], 3968);
    EXPECT_FLOAT_EQ (wave0().y[0],
                     qn::WaveGeometry::roundDownToTwentieth (qn::WaveGeometry::levelAt (81)));

    host.platform.modifiers = left;
    const auto warps = host.platform.warps.size();
    // Column 600 is far beyond the 375 columns of the view. The pointer is put back to 425, 50
    // pixels past the right edge, and the point's step is held at the last one, 8191.
    dragTo ({600, 79});
    ASSERT_EQ (host.platform.warps.size(), warps + 1);
    EXPECT_EQ (host.platform.warps.back(), juce::Point<int> (425, 79));
    EXPECT_EQ (wave0().x[0], 8191);
    release ({425, 79});
}

// The drag goes to column 200, but only the level follows. The readout has to show the kept step
// 8191 and not the step under the pointer.
TEST_F (WaveEditTest, ALockedEndPointShowsItsFixedPositionWhileItsLevelFollows)
{
    options.lockSlot1 = true;
    auto& c = build();
    setPoint (0, 1, 8191, 0.5f, 3); // pixel (374, 79)
    host.calls.clear();
    press ({374, 79});
    dragTo ({200, 40});
    EXPECT_EQ (wave0().x[1], 8191);
    EXPECT_FLOAT_EQ (wave0().y[1], qn::WaveGeometry::levelAt (40));
    uitest::snapshot (c);
    EXPECT_EQ (lastStatus(), "x: 8191, y: 0.79");
    // An unchanged x in the record isn't enough: no call of any kind, not even a begin and end
    // pair, may reach the locked point's x parameter.
    for (const auto& call : host.calls)
        EXPECT_NE (call.index, data->xParameterIds[0][1]);
    release ({200, 40});
}

// A drag can end by release, by focus loss or by a drag event without a button. Whichever comes
// first restores the pointer and adds the undo entry; those that follow must do neither, or the
// counts would go up twice.
TEST_F (WaveEditTest, ADragWithoutItsReleaseEndsOnceOnFocusLossOrAReleasedButton)
{
    auto& c = build();
    setPoint (0, 0, 2000, 0.5f, 1);
    press ({91, 79});
    dragTo ({120, 60});
    const auto undo = data->undoStacks[0].size();
    c.focusLost (juce::Component::focusChangedByMouseClick);
    EXPECT_FALSE (c.isDragging());
    EXPECT_EQ (host.platform.restores, 1);
    EXPECT_EQ (data->undoStacks[0].size(), undo + 1);
    release ({120, 60}); // arrives late: nothing more
    c.focusLost (juce::Component::focusChangedDirectly);
    EXPECT_EQ (host.platform.restores, 1);
    EXPECT_EQ (data->undoStacks[0].size(), undo + 1);

    // The release happened where the control could not see it.
    press ({120, 60});
    ASSERT_TRUE (c.isDragging());
    // The next drag event still claims the left button, but the platform reports none. The control
    // ends the drag without applying that event, so the point stays at the step of column 120.
    host.platform.modifiers = {};
    dragTo ({200, 60});
    EXPECT_FALSE (c.isDragging());
    EXPECT_EQ (host.platform.restores, 2);
    EXPECT_EQ (wave0().x[0], qn::WaveGeometry::stepAt (120));
}

// Each right press advances the type from 3 to 1, 2 and back to 3, without passing 0, which would
// empty the slot. A locked point keeps its type and sends no parameter call.
TEST_F (WaveEditTest, TheRightButtonCyclesTypesOfPointsAndSparesLockedOnes)
{
    options.lockSlot0 = true;
    auto& c = build();
    setPoint (0, 0, 0, 0.5f, 3);    // pixel (0, 79), locked
    setPoint (0, 2, 4096, 0.5f, 3); // pixel (187, 79)
    press ({187, 79}, right);
    EXPECT_EQ (wave0().type[2], 1);
    press ({187, 79}, right);
    EXPECT_EQ (wave0().type[2], 2);
    press ({187, 79}, right);
    EXPECT_EQ (wave0().type[2], 3);
    host.calls.clear();
    press ({0, 79}, right);
    EXPECT_EQ (wave0().type[0], 3);
    EXPECT_TRUE (host.calls.empty());
    EXPECT_EQ (c.getSelection(), nullptr);
}

// Plays the full sequence of a double click, so the second press first grabs the point again. Its
// drag must be over by the time the slot is emptied, hence the check of isDragging() at the end.
TEST_F (WaveEditTest, ADoubleClickOnAPointDeletesIt)
{
    auto& c = build();
    setPoint (0, 4, 4096, 0.5f, 2);
    press ({187, 79});
    release ({187, 79});
    c.mouseDown (mouse ({187, 79}, left, {}, 2)); // the second press of the double click
    c.mouseUp (mouse ({187, 79}, left, {}, 2));
    c.mouseDoubleClick (mouse ({187, 79}, left, {}, 2));
    EXPECT_EQ (wave0().type[4], 0);
    EXPECT_FALSE (c.isDragging());
}

class RubberBandTest : public WaveEditTest
{
protected:
    // Two points inside the band that a press at (101, 102) starts, out of the press's reach:
    // the band begins at (96, 95).
    void SetUp() override
    {
        build();
        setPoint (0, 5, xAt (96), levelAt (95), 1);
        setPoint (0, 9, xAt (98), levelAt (95), 1);
        setPoint (0, 2, xAt (250), levelAt (40), 1);
    }

    // Jumps the animation to its final bounds instead of waiting for it. The animator reports the
    // end by an asynchronous change message, so the queue must be dispatched before the control
    // can react.
    void flyInEnds()
    {
        juce::Desktop::getInstance().getAnimator().cancelAnimation (control->getSelection(), true);
        uitest::dispatchPendingMessages();
    }

    uitest::EventLog selectionEvents{host.editorDispatcher(),
                                     {qn::evSelectionShown, qn::evSelectionCleared}};
};

// Both points at (96, 95) and (98, 95) lie inside this band, so it is dropped for its size and not
// for being empty. One pixel wider, 10 by 9, already selects, as the next test shows.
TEST_F (RubberBandTest, ABandOfNineByNineIsAClick)
{
    press ({101, 102}, left | juce::ModifierKeys::shiftModifier);
    ASSERT_NE (control->getSelection(), nullptr);
    EXPECT_EQ (control->getSelection()->getBounds(), juce::Rectangle<int> (96, 95, 1, 1));
    dragTo ({101, 102});
    EXPECT_EQ (control->getSelection()->getBounds(), juce::Rectangle<int> (96, 95, 9, 9));
    release ({101, 102});
    EXPECT_EQ (control->getSelection(), nullptr);
    EXPECT_TRUE (control->getSelectedPoints().empty());
}

TEST_F (RubberBandTest, ABandAroundTwoPointsSelectsThemAndFliesAroundThem)
{
    press ({101, 102}, left | juce::ModifierKeys::altModifier);
    dragTo ({102, 102});
    EXPECT_EQ (control->getSelection()->getBounds(), juce::Rectangle<int> (96, 95, 10, 9));
    release ({102, 102});
    ASSERT_NE (control->getSelection(), nullptr);
    EXPECT_EQ (control->getSelectedPoints(), (std::vector<int>{5, 9}));
    // Offsets are measured from the selection's top left point: 98 - 96 = 2 across and 95 - 95 = 0
    // down.
    EXPECT_EQ (data->selectionOffsetX[0][9], 2);
    EXPECT_EQ (data->selectionOffsetY[0][9], 0);
    host.tick();
    EXPECT_TRUE (selectionEvents.entries.empty()); // not before the fly-in ends

    flyInEnds();
    auto* frame = control->getSelection();
    ASSERT_NE (frame, nullptr);
    // Twelve pixels around the points on each side: x is 96 - 12 = 84, y is 95 - 12 = 83, the
    // width 2 + 24 = 26 and the height 0 + 24 = 24.
    EXPECT_EQ (frame->getBounds(), juce::Rectangle<int> (84, 83, 26, 24));
    EXPECT_EQ (frame->getOrigin(), juce::Point<int> (96, 95));
    EXPECT_EQ (frame->getScale(), juce::Point<float> (1.0f, 1.0f));
    EXPECT_TRUE (frame->getHandle (qn::SelectionGeometry::topLeft).isVisible());
    host.tick();
    EXPECT_EQ (selectionEvents.ids(), (std::vector<int>{qn::evSelectionShown}));
}

TEST_F (RubberBandTest, ASelectionRemovedDuringItsFlyInLeavesNothingBehind)
{
    press ({101, 102}, left | juce::ModifierKeys::shiftModifier);
    dragTo ({111, 108});
    release ({111, 108});
    ASSERT_NE (control->getSelection(), nullptr);
    // Makes sure that the selection is still in flight; otherwise the change of the used wave
    // below would test an ordinary removal.
    ASSERT_TRUE (juce::Desktop::getInstance().getAnimator().isAnimating (control->getSelection()));
    control->parameterStepChanged (waveedit_test::usedWaveIndex, 3);
    EXPECT_EQ (control->getSelection(), nullptr);
    uitest::dispatchPendingMessages(); // the animator's notice finds no listener of ours
    host.tick();
    // The shown event is sent only when the fly-in ends, so a selection removed before that
    // reports just its clearing.
    EXPECT_EQ (selectionEvents.ids(), (std::vector<int>{qn::evSelectionCleared}));
}

// The band encloses only the point at (250, 40). It is well above the size of a click, so here it
// is the single point that makes it disappear.
TEST_F (RubberBandTest, ABandAroundOnePointDisappears)
{
    press ({240, 30}, left | juce::ModifierKeys::shiftModifier);
    dragTo ({260, 50});
    release ({260, 50});
    EXPECT_EQ (control->getSelection(), nullptr);
}

} // namespace
