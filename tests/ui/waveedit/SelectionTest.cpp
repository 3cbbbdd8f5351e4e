// The selection frame on an editable wave view: fitting it around the points, moving and
// scaling the points with it, its handles and texts, and ending it without deleting itself
// inside its own mouse callback.
#include "WaveControlFixture.h"

#include "ui/waveedit/ResizeHandle.h"
#include "ui/waveedit/Selection.h"

namespace
{

using waveedit_test::WaveControlTest;

class SelectionTest : public WaveControlTest
{
protected:
    // Points at the pixels (100, 50) and (200, 90): the frame is (88, 38, 124, 64).
    void SetUp() override
    {
        options.editable = true;
        build();
        setPoint (0, 3, xAt (100), levelAt (50), 1);
        setPoint (0, 8, xAt (200), levelAt (90), 2);
        control->selectAll (0);
        frame = control->getSelection();
        ASSERT_NE (frame, nullptr);
    }

    // A press, drag and release on a component of the frame, with the pointer moved by the
    // offset.
    void dragOn (juce::Component& target, juce::Point<int> offset, int modifiers = 0)
    {
        const juce::ModifierKeys mods (modifiers | left);
        const auto start = target.localPointToGlobal (juce::Point<int> (4, 4));
        target.mouseDown (uitest::mouseEvent (target, start, mods));
        const auto end = start + offset;
        target.mouseDrag (uitest::mouseEvent (target, end, mods, start));
        target.mouseUp (uitest::mouseEvent (target, end, mods, start));
    }

    juce::Point<int> pixelOf (int slot) const
    {
        return {qn::WaveGeometry::timePixelOfPoint (data->shapes[0].x[slot]),
                qn::WaveGeometry::valuePixelOfPoint (data->shapes[0].y[slot])};
    }

    // A point mapped from the frame lands on its pixel or, as X steps and levels are
    // truncated on the way back, one pixel before it.
    testing::AssertionResult landsAt (int slot, juce::Point<int> expected) const
    {
        const auto at = pixelOf (slot);
        const auto d = expected - at;
        if (d.x >= 0 && d.x <= 1 && d.y >= 0 && d.y <= 1)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "slot " << slot << " at " << at.toString();
    }

    qn::Selection* frame = nullptr;
    uitest::EventLog selectionEvents{host.editorDispatcher(),
                                     {qn::evSelectionShown, qn::evSelectionCleared}};
};

TEST_F (SelectionTest, SelectAllFitsTheFrameTwelvePixelsAroundThePoints)
{
    EXPECT_EQ (frame->getBounds(), juce::Rectangle<int> (88, 38, 124, 64));
    EXPECT_EQ (frame->getOrigin(), juce::Point<int> (100, 50));
    EXPECT_EQ (frame->getInnerSize(), juce::Point<int> (100, 40));
    EXPECT_EQ (frame->getLimits(), juce::Rectangle<int> (-12, -1, 398, 160));
    EXPECT_EQ (control->getSelectedPoints(), (std::vector<int>{3, 8}));
    EXPECT_EQ (frame->getHandle (qn::SelectionGeometry::bottomRight).getBounds(),
               juce::Rectangle<int> (115, 55, 9, 9));
    host.tick();
    EXPECT_EQ (selectionEvents.ids(), (std::vector<int>{qn::evSelectionShown}));
}

TEST_F (SelectionTest, MovingTheFrameMovesItsPoints)
{
    dragOn (*frame, {20, -10});
    EXPECT_EQ (frame->getBounds(), juce::Rectangle<int> (108, 28, 124, 64));
    EXPECT_TRUE (landsAt (3, {120, 40}));
    EXPECT_TRUE (landsAt (8, {220, 80}));
    EXPECT_EQ (host.platform.hides, host.platform.restores);

    // Past the limits the frame stops at their edge.
    dragOn (*frame, {0, -100});
    EXPECT_EQ (frame->getY(), -1);
    EXPECT_TRUE (landsAt (3, {pixelOf (3).x, 11}));
}

TEST_F (SelectionTest, AltMovesOnlyVertically)
{
    dragOn (*frame, {30, 12}, juce::ModifierKeys::altModifier);
    EXPECT_EQ (frame->getBounds(), juce::Rectangle<int> (88, 50, 124, 64));
    EXPECT_TRUE (landsAt (3, {100, 62}));
}

TEST_F (SelectionTest, AHandleScalesThePoints)
{
    // The right handle, 100 pixels further: the inner width doubles.
    dragOn (frame->getHandle (qn::SelectionGeometry::right), {100, 0});
    EXPECT_EQ (frame->getBounds(), juce::Rectangle<int> (88, 38, 224, 64));
    EXPECT_FLOAT_EQ (frame->getScale().x, 2.0f);
    EXPECT_TRUE (landsAt (3, {100, 50}));
    EXPECT_TRUE (landsAt (8, {300, 90}));
}

TEST_F (SelectionTest, TheFrameAndItsHandlesPostTheirHelpTexts)
{
    frame->mouseEnter (uitest::mouseAt (*frame, {30, 30}));
    EXPECT_EQ (lastStatus(), "Move the selection.");
    frame->mouseExit (uitest::mouseAt (*frame, {30, 30}));
    EXPECT_EQ (lastStatus(), "");
    auto& handle = frame->getHandle (qn::SelectionGeometry::top);
    handle.mouseEnter (uitest::mouseAt (handle, {4, 4}));
    EXPECT_EQ (lastStatus(), "Resize the selection.");
    EXPECT_TRUE (handle.isHovered());
    handle.mouseExit (uitest::mouseAt (handle, {4, 4}));
    EXPECT_FALSE (handle.isHovered());
}

TEST_F (SelectionTest, APlainClickKeepsItAndAShiftClickEndsItAfterTheClick)
{
    dragOn (*frame, {0, 0});
    uitest::dispatchPendingMessages();
    EXPECT_EQ (control->getSelection(), frame);

    dragOn (*frame, {0, 0}, juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (control->getSelection(), frame); // still alive inside its own release
    uitest::dispatchPendingMessages();
    EXPECT_EQ (control->getSelection(), nullptr);
    EXPECT_TRUE (control->getSelectedPoints().empty());
    host.tick();
    EXPECT_EQ (selectionEvents.ids(),
               (std::vector<int>{qn::evSelectionShown, qn::evSelectionCleared}));
}

TEST_F (SelectionTest, AnAltClickOnAHandleEndsItToo)
{
    dragOn (frame->getHandle (qn::SelectionGeometry::left), {0, 0},
            juce::ModifierKeys::altModifier);
    uitest::dispatchPendingMessages();
    EXPECT_EQ (control->getSelection(), nullptr);
}

TEST_F (SelectionTest, DeleteEmptiesTheSelectedSlots)
{
    EXPECT_TRUE (control->keyPressed (juce::KeyPress (juce::KeyPress::deleteKey)));
    EXPECT_EQ (data->shapes[0].type[3], 0);
    EXPECT_EQ (data->shapes[0].type[8], 0);
    EXPECT_EQ (control->getSelection(), nullptr);
}

TEST_F (SelectionTest, ArrowKeysMoveTheSelectionAndRefitTheFrame)
{
    const int x3 = data->shapes[0].x[3];
    control->keyPressed (juce::KeyPress (juce::KeyPress::rightKey));
    EXPECT_EQ (data->shapes[0].x[3], x3 + 512);
    EXPECT_EQ (frame->getX(), pixelOf (3).x - 12);
}

TEST_F (SelectionTest, TheFrameIsTranslucentWithABlackLine)
{
    const auto image = uitest::snapshot (*frame);
    // Row 15 is clear of the handles.
    EXPECT_TRUE (uitest::isNear (image.getPixelAt (4, 15), juce::Colours::black));
    EXPECT_TRUE (uitest::isNear (image.getPixelAt (40, 15), juce::Colour (0x1edcdcdc), 2));
    EXPECT_EQ (image.getPixelAt (2, 15).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (3, 3), juce::Colours::white); // inside the top left handle
}

} // namespace
