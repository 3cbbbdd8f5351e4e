// Drag-to-change controls: the drag arithmetic, the press-drag-release choreography with its
// pointer warps, the wheel, Ctrl-click, the knob's frames and labels, and the formatters.
#include "UiTestSupport.h"

#include "ui/ButtonWithParameter.h"
#include "ui/Knob.h"
#include "ui/MidiMapClient.h"
#include "ui/ParamDisplay.h"

namespace
{

using Call = uitest::FakeControlHost::ParameterCall;
using uitest::frameMarker;
using uitest::mouseEvent;

constexpr int mixIndex = 11;
// The skin's knob strip has square frames of this size.
constexpr int frameSize = qn::skinLayout (qn::skinKnobStrip).width;

// A knob as the product's "Mix": the skin's strip, the placeholder while disabled, reset to 0.5,
// a drop target.
struct MixKnob : qn::Knob
{
    explicit MixKnob (uitest::FakeControlHost& host)
        : qn::Knob (host, mixIndex, host.resources.skin[qn::skinKnobStrip],
                    host.resources.skin[qn::skinPlaceholder], 0.5f, true)
    {
    }
};

class DragTest : public uitest::UiTest
{
protected:
    // Members are built before this body runs, so the knob is complete when the host gets its
    // address.
    DragTest()
    {
        knob.setTopLeftPosition (100, 100);
        host.registerControl (&knob);
    }

    // The press point that drags are measured from. A test that needs another place has to change
    // it before calling down.
    juce::Point<int> press{200, 500};

    // The fake platform's pointer and the event agree on the position, so it does not matter which
    // of them the control reads.
    void down (juce::ModifierKeys mods = {})
    {
        host.platform.pointer = press;
        knob.mouseDown (mouseEvent (knob, press, mods, press));
    }
    // A drag event whose pointer stands dy pixels above the press point.
    void dragUp (int dy, juce::ModifierKeys realtime = juce::ModifierKeys::leftButtonModifier)
    {
        // The buttons and Shift go into the platform as well as the event, for the same reason as
        // the pointer. Screen y grows downwards, so a positive dy is subtracted and a negative one
        // drags down.
        host.platform.modifiers = realtime;
        const juce::Point<int> at (press.x, press.y - dy);
        host.platform.pointer = at;
        knob.mouseDrag (mouseEvent (knob, at, realtime, press));
    }
    // Releases where the last drag left the fake pointer, with no buttons or keys held.
    void up() { knob.mouseUp (mouseEvent (knob, host.platform.pointer, {}, press)); }

    // Keeps only the values sent for the knob's own parameter, in order. Gesture begins and ends
    // are left out, as are calls for other indexes.
    std::vector<float> valuesSent() const
    {
        std::vector<float> values;
        for (const auto& call : host.calls)
            if (call.kind == Call::setValue && call.index == mixIndex)
                values.push_back (call.value);
        return values;
    }

    MixKnob knob{host};
};

// The table fixes 0.005 per pixel, so 20 pixels make 0.1, and a twentieth of that, 0.00025, with
// Shift. Results stay within 0 to 1: 0.9 + 40 * 0.005 would be 1.1 and gives 1.0.
TEST (ValueDragTest, UpwardDragsAddTheSensitivityPerPixel)
{
    struct Case
    {
        float from;
        bool shift;
        int dy;
        float expected;
    };
    const std::vector<Case> cases{{0.3f, false, 20, 0.4f},  {0.3f, true, 20, 0.305f},
                                  {0.3f, false, -20, 0.2f}, {0.9f, false, 40, 1.0f},
                                  {0.1f, false, -40, 0.0f}, {0.5f, true, -200, 0.45f}};
    for (const auto& c : cases)
    {
        qn::ValueDrag drag;
        drag.begin ({0, 500}, juce::Rectangle<int> (0, 0, 1280, 1024), c.from);
        if (c.shift)
        {
            // The drag begins in normal mode, so the first move with Shift only changes the mode
            // and asks for a warp. Its 5 pixels are not counted: the next move of 20 gives 0.3 +
            // 20 * 0.00025 = 0.305.
            EXPECT_TRUE (drag.move (true, 5, 495, c.from).warp); // switches to fine mode only
        }
        const auto step = drag.move (c.shift, c.dy, 500 - c.dy, c.from);
        // A move may carry no value, so this has to hold before the value is read.
        ASSERT_TRUE (step.value.has_value());
        EXPECT_NEAR (*step.value, c.expected, 1e-6f) << c.from << " by " << c.dy;
    }
}

// The step is delta times 5 times the sensitivity, or times 25 with Ctrl. For a delta of 0.1 that
// is 0.1 * 5 * 0.005 = 0.0025, with Shift 0.000125 and with Ctrl 0.0125. No begin is needed first.
TEST (ValueDragTest, TheWheelStepsByFiveOrTwentyFiveTimesTheSensitivity)
{
    qn::ValueDrag drag;
    EXPECT_NEAR (drag.wheel (0.5f, 0.1f, false, false), 0.5025f, 1e-6f);
    EXPECT_NEAR (drag.wheel (0.5f, 0.1f, false, true), 0.500125f, 1e-6f);
    EXPECT_NEAR (drag.wheel (0.5f, 0.1f, true, false), 0.5125f, 1e-6f);
    // A step of 1.0 * 25 * 0.005 = 0.125 overshoots either end, and the result is exactly the
    // bound.
    EXPECT_EQ (drag.wheel (0.999f, 1.0f, true, false), 1.0f);
    EXPECT_EQ (drag.wheel (0.001f, -1.0f, true, false), 0.0f);
}

TEST_F (DragTest, TwentyPixelsUpFromPointThreeGivePointFour)
{
    // Gives the knob its starting value as a host change would. Nothing is sent back for it, as
    // the exact count of three calls shows.
    knob.parameterValueChanged (mixIndex, 0.3f);
    down();
    dragUp (20);
    up();

    ASSERT_EQ (host.calls.size(), 3u);
    // The value must lie between a begin and an end for the same parameter, which lets a host
    // record the drag as one gesture.
    EXPECT_EQ (host.calls[0], (Call{Call::begin, mixIndex, 0.0f}));
    EXPECT_EQ (host.calls[1].kind, Call::setValue);
    EXPECT_NEAR (host.calls[1].value, 0.4f, 1e-6f);
    EXPECT_EQ (host.calls[2], (Call{Call::end, mixIndex, 0.0f}));

    // Hidden on the press, back where the press began on the release.
    EXPECT_GE (host.platform.hides, 1);
    EXPECT_EQ (host.platform.restores, 1);
    // The only warp is the one on release. Within the drag nothing called for re-anchoring.
    EXPECT_EQ (host.platform.warps, (std::vector<juce::Point<int>>{press}));
}

TEST_F (DragTest, WithShiftFromTheStartTheDragWarpsOnceAndGoesFine)
{
    knob.parameterValueChanged (mixIndex, 0.3f);
    down (juce::ModifierKeys::shiftModifier);
    const auto shiftLeft = juce::ModifierKeys (juce::ModifierKeys::shiftModifier |
                                               juce::ModifierKeys::leftButtonModifier);
    dragUp (3, shiftLeft); // fine mode begins: nothing but the warp
    // The warp puts the pointer back at the press point, and the next move is measured from there
    // again.
    EXPECT_EQ (host.platform.warps.size(), 1u);
    EXPECT_TRUE (valuesSent().empty());

    dragUp (20, shiftLeft);
    ASSERT_EQ (valuesSent().size(), 1u);
    EXPECT_NEAR (valuesSent()[0], 0.305f, 1e-6f);
    // Shift was held throughout, so the mode does not change again and no second warp follows.
    EXPECT_EQ (host.platform.warps.size(), 1u);
}

TEST_F (DragTest, ShiftPressedOrReleasedMidDragKeepsTheValueAndWarps)
{
    knob.parameterValueChanged (mixIndex, 0.3f);
    down();
    dragUp (20);
    const auto shiftLeft = juce::ModifierKeys (juce::ModifierKeys::shiftModifier |
                                               juce::ModifierKeys::leftButtonModifier);
    // Each change of mode costs one warp and sends no value, so the value stays at the 0.4 of the
    // first move. Without re-anchoring, the 25 pixels would suddenly count at the other
    // sensitivity and the value would jump.
    dragUp (25, shiftLeft);
    dragUp (25);
    EXPECT_EQ (valuesSent().size(), 1u);
    EXPECT_EQ (host.platform.warps.size(), 2u);
}

TEST_F (DragTest, PastTheTopTheValueStaysAtOneAndTheFirstMoveDownLowersIt)
{
    knob.parameterValueChanged (mixIndex, 0.9f);
    down();
    // 0.9 + 40 * 0.005 is 1.1, held at 1.0. The drag then starts afresh from 1.0 at the press
    // point.
    dragUp (40);
    EXPECT_EQ (valuesSent().back(), 1.0f);
    EXPECT_EQ (host.platform.warps.size(), 1u); // re-anchored at the bound
    dragUp (60);                                // still pushing up: no new value
    EXPECT_EQ (valuesSent().size(), 1u);
    // Two pixels below the anchor give 1.0 - 2 * 0.005 = 0.99 at once. Without the re-anchoring
    // the overshoot would have to be dragged back first.
    dragUp (-2);
    EXPECT_NEAR (valuesSent().back(), 0.99f, 1e-6f);
}

TEST_F (DragTest, NearTheBottomOfTheDisplayThePointerJumpsBackAndTheValueGoesOn)
{
    host.platform.display = juce::Rectangle<int> (0, 0, 1280, 1024);
    knob.parameterValueChanged (mixIndex, 0.5f);
    // Close enough to the bottom that 16 pixels reach the edge zone, which starts at 1024 - 10 =
    // 1014.
    press = {200, 1000};
    down();
    dragUp (-16); // y = 1016: inside the bottom 10 pixels
    EXPECT_EQ (host.platform.warps.size(), 1u);
    // The move that hits the edge still counts: 0.5 - 16 * 0.005 = 0.42. The warp comes in
    // addition to the value.
    EXPECT_NEAR (valuesSent().back(), 0.42f, 1e-6f);
    // Measured from the press point again but starting at 0.42, so 4 pixels give 0.40. Against the
    // old start of 0.5 they would give 0.48.
    dragUp (-4);
    EXPECT_NEAR (valuesSent().back(), 0.40f, 1e-6f);
}

TEST_F (DragTest, ADisplayBelowAnotherDoesNotMakeEveryEventAnEdge)
{
    // Its rows are 1024..2047: with the display's height as the limit every event would warp.
    host.platform.display = juce::Rectangle<int> (0, 1024, 1280, 1024);
    knob.parameterValueChanged (mixIndex, 0.3f);
    press = {200, 1500};
    down();
    dragUp (10);
    dragUp (20);
    // Both moves stay well inside rows 1024 to 2047, so the limits have to come from the display's
    // own top and bottom.
    EXPECT_TRUE (host.platform.warps.empty());
    EXPECT_NEAR (valuesSent().back(), 0.4f, 1e-6f);

    // These 476 pixels also carry the value far past 1.0. Reaching the edge and the bound in one
    // move still makes a single warp.
    dragUp (1500 - 1024); // the display's top row
    EXPECT_EQ (host.platform.warps.size(), 1u);
}

TEST_F (DragTest, WithNoDisplayKnownTheEdgesNeverWarp)
{
    // Without a display there are no limits to compare with, so even a press at y = 0 drags on
    // normally.
    host.platform.display.reset();
    knob.parameterValueChanged (mixIndex, 0.3f);
    press = {200, 0};
    down();
    dragUp (-10);
    // Counted from the press point, not from the previous move: 0.3 - 20 * 0.005 = 0.2.
    dragUp (-20);
    EXPECT_TRUE (host.platform.warps.empty());
    EXPECT_NEAR (valuesSent().back(), 0.2f, 1e-6f);
}

// The buttons are judged on each drag event. With only the middle one held the move is ignored,
// while the right one drags like the left.
TEST_F (DragTest, ADragWithTheMiddleButtonAloneChangesNothing)
{
    knob.parameterValueChanged (mixIndex, 0.3f);
    down();
    dragUp (20, juce::ModifierKeys::middleButtonModifier);
    EXPECT_TRUE (valuesSent().empty());
    dragUp (20, juce::ModifierKeys::rightButtonModifier);
    EXPECT_EQ (valuesSent().size(), 1u);
}

TEST_F (DragTest, CtrlClickResetsAndTheDragStartsFromTheResetValue)
{
    knob.parameterValueChanged (mixIndex, 0.9f);
    down (juce::ModifierKeys::ctrlModifier);
    // The reset value is sent on the press itself, before any movement.
    EXPECT_EQ (valuesSent(), (std::vector<float>{0.5f}));
    dragUp (20);
    // 0.5 + 0.1, not 0.9 + 0.1: the drag's start has to be taken after the reset.
    EXPECT_NEAR (valuesSent().back(), 0.6f, 1e-6f);
    up();
    EXPECT_EQ (host.calls.back(), (Call{Call::end, mixIndex, 0.0f}));
}

// A plain click hid the pointer too, so the release has to restore it and put it back, and the
// begin needs its matching end even though no value was sent.
TEST_F (DragTest, AReleaseWithoutADragStillWarpsBackAndEndsTheGesture)
{
    knob.parameterValueChanged (mixIndex, 0.3f);
    down();
    up();
    EXPECT_EQ (host.platform.warps, (std::vector<juce::Point<int>>{press}));
    EXPECT_EQ (host.platform.restores, 1);
    ASSERT_EQ (host.calls.size(), 2u);
    EXPECT_EQ (host.calls[1].kind, Call::end);
}

// JUCE leaves its button down when the release went to a window that is not JUCE's: the knob
// learns of it at the next drag event or press, or not at all when its editor closes first.
TEST_F (DragTest, APressWhoseReleaseNeverComesStillEndsItsGestureOnce)
{
    const struct
    {
        const char* what;
        bool pressAgain; // else a drag event that finds no button down
        int restores;
    } cases[] = {
        {"the next press", true, 0},
        {"a drag event with no button down", false, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        host.calls.clear();
        host.platform = {};
        knob.parameterValueChanged (mixIndex, 0.3f);
        down();
        dragUp (20);
        if (c.pressAgain)
            down();
        else
            dragUp (30, {});
        EXPECT_EQ (host.platform.restores, c.restores);
        EXPECT_TRUE (host.platform.warps.empty());
        ASSERT_EQ (host.calls.size(), 3u + (c.restores == 0 ? 1u : 0u));
        EXPECT_EQ (host.calls[2], (Call{Call::end, mixIndex, 0.0f}));
        EXPECT_EQ (valuesSent().size(), 1u);

        // The release that comes late, or the one after the new press, ends what is open only.
        up();
        up();
        int begins = 0, ends = 0;
        for (const auto& call : host.calls)
        {
            begins += call.kind == Call::begin ? 1 : 0;
            ends += call.kind == Call::end ? 1 : 0;
        }
        EXPECT_EQ (begins, ends);
    }
}

TEST_F (DragTest, AKnobThatGoesInTheMiddleOfADragEndsItsGestureAndShowsThePointer)
{
    {
        qn::Knob closing (host, 12, host.resources.skin[qn::skinKnobStrip], {}, 0.5f, false);
        closing.parameterValueChanged (12, 0.5f);
        host.platform.pointer = press;
        closing.mouseDown (mouseEvent (closing, press, {}, press));
        host.platform.pointer = {press.x, press.y - 10};
        closing.mouseDrag (mouseEvent (closing, host.platform.pointer, {}, press));
    }
    ASSERT_EQ (host.calls.size(), 3u);
    EXPECT_EQ (host.calls[2], (Call{Call::end, 12, 0.0f}));
    EXPECT_EQ (host.platform.restores, 1);
    EXPECT_TRUE (host.platform.warps.empty());
}

TEST_F (DragTest, AReleaseOrDragWithoutAPressSendsNothingAndLeavesThePointer)
{
    knob.parameterValueChanged (mixIndex, 0.3f);
    dragUp (20);
    up();
    EXPECT_TRUE (host.calls.empty());
    EXPECT_TRUE (host.platform.warps.empty());
    EXPECT_EQ (host.platform.restores, 0);
}

TEST_F (DragTest, TheWheelChangesTheValueWithoutAGesture)
{
    knob.parameterValueChanged (mixIndex, 0.5f);
    juce::MouseWheelDetails wheel{};
    wheel.deltaY = 0.1f;
    knob.mouseWheelMove (mouseEvent (knob, press), wheel);
    knob.mouseWheelMove (mouseEvent (knob, press, juce::ModifierKeys::ctrlModifier), wheel);
    // Exactly two calls, both of them values, so the wheel opens no gesture.
    ASSERT_EQ (host.calls.size(), 2u);
    EXPECT_NEAR (host.calls[0].value, 0.5025f, 1e-6f);
    // The second step builds on the first one's result, and Ctrl makes it five times as large.
    EXPECT_NEAR (host.calls[1].value, 0.5025f + 0.0125f, 1e-6f);
}

TEST_F (DragTest, BeforeItsFirstValueTheKnobStartsFromTheCache)
{
    host.cache[mixIndex] = {false, 0, 0.7f};
    juce::MouseWheelDetails wheel{};
    wheel.deltaY = 0.1f;
    knob.mouseWheelMove (mouseEvent (knob, press), wheel);
    ASSERT_EQ (valuesSent().size(), 1u);
    EXPECT_NEAR (valuesSent()[0], 0.7025f, 1e-6f);

    qn::Knob fresh (host, 12, host.resources.skin[qn::skinKnobStrip], {}, 0.5f, false);
    host.cache[12] = {false, 0, 0.25f};
    host.platform.pointer = press;
    fresh.mouseDown (mouseEvent (fresh, press, {}, press));
    host.platform.pointer = {press.x, press.y - 10};
    fresh.mouseDrag (mouseEvent (fresh, host.platform.pointer, {}, press));
    ASSERT_EQ (host.calls.back().index, 12);
    EXPECT_NEAR (host.calls.back().value, 0.3f, 1e-6f);
}

// Followers receive the same value as the control, while the relative index moves by the same
// amount from its own current value.
TEST_F (DragTest, FollowersAndTheRelativeIndexMoveWithTheControl)
{
    knob.followers = {20, 21};
    knob.altFollowers = {30};
    knob.relativeIndex = 40;
    host.processorValues[40] = 0.9f;
    knob.parameterValueChanged (mixIndex, 0.3f);

    knob.setValueFromMouse (0.4f, true);
    std::vector<std::pair<int, float>> sent;
    for (const auto& call : host.calls)
        sent.emplace_back (call.index, call.value);
    // The order counts as well: the relative parameter, the knob's own, then the followers and
    // last the alternative ones.
    ASSERT_EQ (sent.size(), 5u);
    EXPECT_EQ (sent[0].first, 40);
    EXPECT_NEAR (sent[0].second, 1.0f, 1e-6f); // 0.4 - 0.3 + 0.9, clamped
    EXPECT_EQ (sent[1], (std::pair<int, float> (mixIndex, 0.4f)));
    EXPECT_EQ (sent[2], (std::pair<int, float> (20, 0.4f)));
    EXPECT_EQ (sent[3], (std::pair<int, float> (21, 0.4f)));
    EXPECT_EQ (sent[4], (std::pair<int, float> (30, 0.4f)));
}

class KnobTest : public uitest::UiTest
{
protected:
    MixKnob knob{host};
};

TEST_F (KnobTest, IsSizedFromItsStripAndShowsTheFrameOfItsValue)
{
    EXPECT_EQ (knob.getFrameSize(), frameSize);
    EXPECT_EQ (knob.getFrameCount(), 181);
    EXPECT_EQ (knob.getWidth(), 176);
    EXPECT_EQ (knob.getHeight(), 186);

    const std::vector<std::pair<float, int>> table{{0.0f, 0},   {0.5f, 90},  {0.999f, 179},
                                                   {1.0f, 180}, {0.25f, 45}, {0.001f, 0}};
    for (const auto& [value, frame] : table)
    {
        knob.parameterValueChanged (mixIndex, value);
        EXPECT_EQ (knob.getFrameOffset(), frame * frameSize) << value;
        const auto image = uitest::snapshot (knob);
        EXPECT_EQ (image.getPixelAt (6 + 80, 80), frameMarker (frame)) << value;
        EXPECT_EQ (image.getPixelAt (2, 80).getAlpha(), 0) << value; // left of the frame
    }
}

TEST_F (KnobTest, ADisabledKnobShowsItsDisabledStrip)
{
    knob.parameterValueChanged (mixIndex, 0.5f);
    knob.setEnabled (false);
    const auto image = uitest::snapshot (knob);
    // The same pixel carries a marker while the knob is enabled. Here the placeholder strip is
    // drawn, which is transparent at this point.
    EXPECT_EQ (image.getPixelAt (86, 80).getAlpha(), 0);
}

TEST_F (KnobTest, TheValueLabelFollowsTheValueOnlyWhenItChanges)
{
    knob.setValueLabel (qn::percentText);
    // The first formatter stays, as the percent text below shows.
    knob.setValueLabel (qn::twoDecimalsText); // ignored
    auto* label = knob.getValueLabel();
    ASSERT_NE (label, nullptr);
    EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (0, 176, 176, 10));
    EXPECT_TRUE (label->getText().isEmpty());

    knob.parameterValueChanged (mixIndex, 0.5f);
    EXPECT_EQ (label->getText(), "50%");
    // A text the knob would never write itself. If it survives, the label was not rewritten.
    label->setText ("touched", juce::dontSendNotification);
    knob.parameterValueChanged (mixIndex, 0.5f); // the same value rewrites nothing
    EXPECT_EQ (label->getText(), "touched");
}

TEST_F (KnobTest, LabelColoursFollowHoverAndEnablement)
{
    knob.setNameLabel ("Mix");
    knob.setValueLabel (qn::percentText);
    EXPECT_EQ (knob.getNameLabel()->getBounds(), juce::Rectangle<int> (0, frameSize, 176, 11));
    const auto& p = host.resources.palette;
    const auto colourOf = [] (qn::Label* label)
    { return label->findColour (juce::Label::textColourId); };

    juce::Component parent;
    parent.addAndMakeVisible (knob);
    struct Case
    {
        bool enabled;
        bool hovered;
        juce::Colour value;
        juce::Colour name;
    };
    for (const auto& c : {Case{true, false, p.bodyText, p.titleText},
                          Case{true, true, p.bodyTextHover, p.titleText},
                          Case{false, false, p.bodyTextDisabled, p.titleTextDisabled},
                          Case{false, true, p.accent, p.titleTextDisabled}})
    {
        parent.setEnabled (c.enabled);
        if (c.hovered)
            knob.mouseEnter (mouseEvent (knob, {100, 100}));
        else
            knob.mouseExit (mouseEvent (knob, {900, 900}));
        EXPECT_EQ (colourOf (knob.getValueLabel()), c.value) << c.enabled << c.hovered;
        EXPECT_EQ (colourOf (knob.getNameLabel()), c.name) << c.enabled << c.hovered;
    }
}

TEST_F (KnobTest, AStripThatDoesNotDecodeGivesAKnobThatDrawsNothing)
{
    const char junk[] = "no picture";
    qn::Knob empty (host, 3, {junk, (int) sizeof (junk)}, {}, 0.5f, false);
    EXPECT_EQ (empty.getFrameSize(), 0);
    EXPECT_EQ (empty.getFrameCount(), 1);
    for (const float v : {0.0f, 0.5f, 1.0f})
        empty.parameterValueChanged (3, v);
    EXPECT_EQ (empty.getFrameOffset(), 0);
    const auto image = uitest::snapshot (empty);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 0);
}

TEST_F (KnobTest, HighlightsForDropsAndLearning)
{
    // Column 2 lies left of the frame, where the knob normally draws nothing, so any alpha here
    // comes from the highlight.
    const auto overlay = [this] { return uitest::snapshot (knob).getPixelAt (2, 100); };
    EXPECT_EQ (overlay().getAlpha(), 0);

    knob.setHighlighted (true);
    EXPECT_GT (overlay().getAlpha(), 0);
    knob.setHighlighted (false);

    // Has to precede the learn event, because this is what lets the knob take part in MIDI
    // learning. The tick then delivers the event.
    knob.makeMidiMappable();
    host.getControlEditor().postAction (qn::evMidiLearnOn);
    host.tick();
    EXPECT_GT (overlay().getAlpha(), 0);
    // The learn target is also outlined in the highlight colour.
    knob.getMidiMapClient()->mouseDown (mouseEvent (knob, {0, 0}));
    // Sampled at the very edge, column 0, where the outline runs.
    const auto outline = uitest::snapshot (knob).getPixelAt (0, 100);
    EXPECT_GT (outline.getAlpha(), 0x40);
}

TEST (ValueToTextTest, PercentTruncatesAndTwoDecimalsRoundsHalfUp)
{
    // Truncation keeps 100% for a value of exactly 1.0: 0.999 shows 99%.
    const std::vector<std::pair<float, const char*>> percent{
        {0.5f, "50%"}, {0.999f, "99%"}, {1.0f, "100%"}, {0.0f, "0%"}, {0.0049f, "0%"}};
    for (const auto& [v, text] : percent)
        EXPECT_EQ (qn::percentText (v), text) << v;

    // 0.125 is exact in binary, so it is a true tie. Rounding half to even would give 0.12.
    const std::vector<std::pair<float, const char*>> decimals{
        {0.5f, "0.50"}, {0.125f, "0.13"}, {1.0f, "1.00"}, {0.0f, "0.00"}, {0.994f, "0.99"}};
    for (const auto& [v, text] : decimals)
        EXPECT_EQ (qn::twoDecimalsText (v), text) << v;
}

TEST_F (KnobTest, ParamDisplayShowsItsValueAndHoverColour)
{
    qn::ParamDisplay display (host, 5, 0.0f, qn::FontKind::value,
                              juce::Justification::centredBottom, juce::Colour (0xff111111u),
                              juce::Colour (0xff222222u), qn::twoDecimalsText);
    display.setSize (60, 14);
    EXPECT_EQ (display.getLabel().getBounds(), display.getLocalBounds());
    display.parameterValueChanged (5, 0.125f);
    EXPECT_EQ (display.getLabel().getText(), "0.13");
    display.mouseEnter (mouseEvent (display, {1, 1}));
    EXPECT_EQ (display.getLabel().findColour (juce::Label::textColourId).getARGB(), 0xff222222u);
    display.mouseExit (mouseEvent (display, {900, 900}));
    EXPECT_EQ (display.getLabel().findColour (juce::Label::textColourId).getARGB(), 0xff111111u);

    qn::ButtonWithParameter plain (host, 6, 0.25f);
    EXPECT_EQ (plain.getResetValue(), 0.25f);
}

} // namespace
