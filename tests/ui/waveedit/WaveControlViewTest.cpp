// The wave view as the product builds it: its size, the binding to "Used Wave" and the point
// parameters, the responder, and what a paint draws from known tables and capture records.
#include "WaveControlFixture.h"

#include "ui/waveedit/WaveColours.h"

#include <cmath>

namespace
{

using uitest::argb;
using uitest::snapshot;
using waveedit_test::WaveControlTest;

// Checks the view from outside: events and parameter changes go in, and the record, the getters or
// the pixels of a snapshot show the result. Most expected rows follow from two scales, both
// centred on row 79: the curve has an amplitude of 68 rows, the overlaid traces one of 67. What a
// paint shows is set up beforehand in the tables, the capture records and the options, the last of
// which have to be in place before build().
class WaveViewTest : public WaveControlTest
{
protected:
    // The event waits in the dispatcher's queue until the tick, so the control has reacted when
    // this returns.
    void post (const qn::Event& event)
    {
        host.editorDispatcher().post (event, false);
        host.tick();
    }

    // True when the pixel holds something drawn (the view has no background of its own).
    static bool drawn (const juce::Image& image, int x, int y)
    {
        return image.getPixelAt (x, y).getAlpha() > 0;
    }

    // The pixel has the colour, within what storing a translucent colour premultiplied loses.
    static testing::AssertionResult hasColour (const juce::Image& image, int x, int y,
                                               juce::Colour expected)
    {
        const auto got = image.getPixelAt (x, y);
        // Alpha must match exactly; only the colour channels get a tolerance. At alpha 56 one
        // stored step stands for about 4.6 colour levels, so rounding alone can move a channel by
        // 2.
        const auto near = [] (int a, int b) { return std::abs (a - b) <= 3; };
        if (got.getAlpha() == expected.getAlpha() && near (got.getRed(), expected.getRed()) &&
            near (got.getGreen(), expected.getGreen()) && near (got.getBlue(), expected.getBlue()))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << got.toDisplayString (true) << ", not "
               << expected.toDisplayString (true);
    }
};

TEST_F (WaveViewTest, HasTheViewsSizeAndWantsTheKeyboard)
{
    auto& c = build();
    EXPECT_EQ (c.getWidth(), 375);
    EXPECT_EQ (c.getHeight(), 158);
    EXPECT_TRUE (c.getWantsKeyboardFocus());
    // 24 is the index at which the fixture starts numbering the point parameters.
    EXPECT_EQ (c.getParameterIndex(), 24);

    options.vertical = true;
    // build() destroys the previous control first, so the reference c above must not be used after
    // this call.
    auto& vertical = build();
    EXPECT_EQ (vertical.getWidth(), 158);
    EXPECT_EQ (vertical.getHeight(), 375);
}

TEST_F (WaveViewTest, PointParametersOfEveryWaveUpdateTheRecord)
{
    auto& c = build();
    // Wave 7 is not the shown one and 39 is the last slot: changes to hidden waves have to reach
    // the record without switching the view to them.
    c.parameterStepChanged (data->xParameterIds[7][39], 9000); // above 8191
    c.parameterValueChanged (data->yParameterIds[7][39], 0.25f);
    c.parameterStepChanged (data->typeParameterIds[7][39], 2);
    EXPECT_EQ (data->shapes[7].x[39], 8191);
    EXPECT_FLOAT_EQ (data->shapes[7].y[39], 0.25f);
    EXPECT_EQ (data->shapes[7].type[39], 2);
    EXPECT_EQ (c.getShownWave(), 0);

    c.parameterValueChanged (3, 0.5f); // no Y id: ignored
    EXPECT_EQ (c.getShownWave(), 0);
}

TEST_F (WaveViewTest, UsedWaveChoosesTheShownWaveAndDropsTheSelection)
{
    options.editable = true;
    auto& c = build();
    setPoint (0, 0, 100, 0.5f, 1);
    setPoint (0, 1, 4000, 0.7f, 1);
    c.selectAll (0);
    ASSERT_NE (c.getSelection(), nullptr);

    // Sending the index that is already shown is no change and must not cost the user the
    // selection.
    c.parameterStepChanged (waveedit_test::usedWaveIndex, 0); // already shown
    EXPECT_NE (c.getSelection(), nullptr);
    c.parameterStepChanged (waveedit_test::usedWaveIndex, 5);
    EXPECT_EQ (c.getShownWave(), 5);
    EXPECT_EQ (c.getSelection(), nullptr);

    c.parameterStepChanged (waveedit_test::usedWaveIndex, 40); // no such wave
    // An index that is too high is clamped to 15, not ignored.
    EXPECT_EQ (c.getShownWave(), 15);
}

TEST_F (WaveViewTest, EventsAddressedToAnotherWaveAreIgnored)
{
    auto& c = build();
    setPoint (0, 3, 1000, 0.5f, 1);

    // The last two arguments address the event to wave 2. Wave 0 is shown, so its point must stay
    // where it is.
    post (qn::IntEvent (qn::evWaveCommand, qn::waveCommandRight, 2, true));
    EXPECT_EQ (data->shapes[0].x[3], 1000);
    post (qn::IntEvent (qn::evWaveCommand, qn::waveCommandRight, 0, true));
    // The coarse command moves by 512 steps, 1000 to 1512; the fine one below moves back by 32, to
    // 1480.
    EXPECT_EQ (data->shapes[0].x[3], 1512);
    // Without an address the event applies to whichever wave is shown.
    post (qn::IntEvent (qn::evWaveCommand, qn::waveCommandLeftFine));
    EXPECT_EQ (data->shapes[0].x[3], 1480);

    // The address filter also covers the audio state, not only the editing commands.
    post (qn::IntEvent (qn::evAudioReleased, 0, 9, true));
    EXPECT_FALSE (c.isAudioReleased());
    post (qn::ActionEvent (qn::evAudioReleased));
    EXPECT_TRUE (c.isAudioReleased());
    post (qn::ActionEvent (qn::evAudioPrepared));
    EXPECT_FALSE (c.isAudioReleased());
}

TEST_F (WaveViewTest, ViewTogglesFlipTheRecordsSwitches)
{
    useScopes();
    build();
    uitest::EventLog frozen (host.processorDispatcher, {qn::evScopeFrozen, qn::evScopeUnfrozen});
    const struct
    {
        int id;
        // A pointer to the member, so that one loop can read a different switch of the record for
        // each event.
        bool qn::WaveEditData::*flag;
    } cases[] = {{qn::evToggleValueGrid, &qn::WaveEditData::valueGrid},
                 {qn::evToggleScopeTrace1, &qn::WaveEditData::scopeShowInput},
                 {qn::evToggleScopeTrace2, &qn::WaveEditData::scopeShowOutput},
                 {qn::evToggleScopeLeft, &qn::WaveEditData::scopeShowLeft},
                 {qn::evToggleScopeRight, &qn::WaveEditData::scopeShowRight},
                 {qn::evToggleScopeMode, &qn::WaveEditData::scopeFixed},
                 {qn::evToggleScopeFreeze, &qn::WaveEditData::scopeFrozen}};
    for (const auto& c : cases)
    {
        const bool before = (*data).*c.flag;
        post (qn::ActionEvent (c.id));
        EXPECT_NE ((*data).*c.flag, before) << c.id;
        // The second post must restore the old value; an event that only ever set its switch would
        // pass the first check and fail here.
        post (qn::ActionEvent (c.id));
        EXPECT_EQ ((*data).*c.flag, before) << c.id;
    }
    // The freeze reaches the processor's side.
    EXPECT_EQ (frozen.ids(), (std::vector<int>{qn::evScopeFrozen, qn::evScopeUnfrozen}));
}

TEST_F (WaveViewTest, AFlatCurveLiesOnItsLevelsRow)
{
    struct Case
    {
        float value;
        int row;
    };
    // Row = 79 - 68 * value, so 0.5 lies on row 79 - 34 = 45.
    const Case cases[] = {{1.0f, 11}, {-1.0f, 147}, {0.0f, 79}, {0.5f, 45}};
    for (const auto& c : cases)
    {
        std::fill (tables[0].begin(), tables[0].end(), c.value);
        auto& view = build();
        const auto image = snapshot (view);
        for (const int x : {2, 100, 187, 372})
        {
            EXPECT_EQ (argb (image, x, c.row), 0xffdcdcdcu) << c.value << " at " << x;
            // Three rows above and below must stay empty, which limits the thickness of the line
            // as well as its position.
            EXPECT_FALSE (drawn (image, x, c.row - 3)) << c.value << " at " << x;
            EXPECT_FALSE (drawn (image, x, c.row + 3)) << c.value << " at " << x;
        }
    }
}

TEST_F (WaveViewTest, ARampIsReadOncePerColumn)
{
    for (int i = 0; i < qn::waveTableSize; ++i)
        tables[2][(size_t) i] = -1.0f + 2.0f * (float) i / 8191.0f;
    auto& view = build();
    view.parameterStepChanged (waveedit_test::usedWaveIndex, 2);

    const float step = 8191.0f / 375.0f;
    const auto image = snapshot (view);
    for (const int k : {20, 150, 300})
    {
        // The expected table index is summed column by column like a running read position; k *
        // step could round to a different float. For column 150 the sum is about 3276.4, so entry
        // 3276 is used, whose value of -0.2 lies on row 93.
        float index = 0.0f;
        for (int i = 0; i < k; ++i)
            index += step;
        const int row = (int) std::lround (79.0f - tables[2][(size_t) index] * 68.0f);
        // The ramp drops no full row per column, so its line is smoothed across rows and only a
        // high alpha can be asked for, not the exact colour.
        EXPECT_GT (image.getPixelAt (k, row).getAlpha(), 0xc0) << k;
        EXPECT_FALSE (drawn (image, k, row - 5)) << k;
        EXPECT_FALSE (drawn (image, k, row + 5)) << k;
    }
}

TEST_F (WaveViewTest, TheCurveGreysWhileTheAudioIsReleased)
{
    auto& view = build();
    post (qn::ActionEvent (qn::evAudioReleased));
    EXPECT_EQ (argb (snapshot (view), 100, 79), 0xffadadadu);
    post (qn::ActionEvent (qn::evAudioPrepared));
    EXPECT_EQ (argb (snapshot (view), 100, 79), 0xffdcdcdcu);

    // The colour is an option, so it takes a new control, which also starts with the audio not
    // released.
    options.curveColour = juce::Colour (0xff20c040);
    auto& green = build();
    EXPECT_EQ (argb (snapshot (green), 100, 79), 0xff20c040u);
}

TEST_F (WaveViewTest, AWaveWithoutATableDrawsNoCurve)
{
    data->waveTables[0] = nullptr;
    data->waveTableSizes[0] = 0;
    auto& view = build();
    const auto image = snapshot (view);
    // The whole column is scanned: a missing table must not be drawn as silence, which would leave
    // a line on row 79.
    for (int y = 0; y < 158; ++y)
        ASSERT_FALSE (drawn (image, 100, y)) << y;
}

// A trace alone: the input of both channels over one band around row 79, amplitude 67.
class TraceTest : public WaveViewTest
{
protected:
    // Leaves only the input trace switched on and gives the right channel a flat zero, so a test
    // that fills just the left record knows everything else that can appear.
    TraceTest()
    {
        useScopes();
        options.showWave = false;
        data->scopeShowOutput = false;
        fillRecord (*scope.getInputRightScope (0), 0.0f, 0.0f);
    }

    // Alpha 0x66 is 40 percent, so a pixel half covered by a column's edge comes out at 0x33.
    const juce::Colour input = juce::Colour (0x66787878);
};

TEST_F (TraceTest, EachColumnSpansItsMinimumToItsMaximum)
{
    std::vector<float> low (375, -0.25f), high (375, 0.5f);
    // From column 200 on, both extremes are negative. Such a column must hang below the centre and
    // not be stretched up to row 79.
    for (int k = 200; k < 375; ++k)
    {
        low[(size_t) k] = -1.0f;
        high[(size_t) k] = -0.5f;
    }
    fillRecord (*scope.getInputLeftScope (0), low, high);
    auto& view = build();
    const auto image = snapshot (view);

    // Column 50: from 79 - 33.5 = 45.5 down to 79 + 16.75 + 1 = 96.75.
    EXPECT_TRUE (hasColour (image, 50, 46, input));
    EXPECT_TRUE (hasColour (image, 50, 95, input));
    EXPECT_NEAR (image.getPixelAt (50, 45).getAlpha(), 0x33, 1); // half covered
    EXPECT_FALSE (drawn (image, 50, 44));
    EXPECT_FALSE (drawn (image, 50, 98));
    // Column 300: from 112.5 to 147.
    EXPECT_FALSE (drawn (image, 300, 111));
    EXPECT_TRUE (hasColour (image, 300, 113, input));
    EXPECT_TRUE (hasColour (image, 300, 146, input));
    EXPECT_FALSE (drawn (image, 300, 148));
    // The right channel's flat zero is a one-pixel row over the centre.
    EXPECT_TRUE (drawn (image, 300, 79));
}

TEST_F (TraceTest, ScaledPeaksAreClippedToTheBandAndInvertedColumnsSkipped)
{
    // A peak of 3 would reach 3 * 67 = 201 rows above the centre; the band cuts it off at row 79 -
    // 67 = 12.
    std::vector<float> low (375, 0.0f), high (375, 3.0f);
    low[100] = 3.0f; // a column whose minimum lies above the band: bottom above top
    fillRecord (*scope.getInputLeftScope (0), low, high);
    auto& view = build();
    const auto image = snapshot (view);
    EXPECT_TRUE (hasColour (image, 50, 12, input));
    EXPECT_FALSE (drawn (image, 50, 11));
    EXPECT_FALSE (drawn (image, 100, 12));
    EXPECT_FALSE (drawn (image, 100, 40));
}

TEST_F (TraceTest, RollingTracesStartAtTheCaptureColumn)
{
    std::vector<float> low (375, 0.0f), high (375, 0.0f);
    high[300] = 1.0f;
    low[374] = -1.0f;
    // The last argument is the capture position. Capture column 300 then comes first, 374 lands at
    // 374 - 300 = 74, and column 0 follows at 75.
    fillRecord (*scope.getInputLeftScope (0), low, high, 300.0);
    data->scopeFixed = false;
    auto& view = build();
    auto image = snapshot (view);
    EXPECT_TRUE (drawn (image, 0, 20));   // capture column 300 at the left edge
    EXPECT_TRUE (drawn (image, 74, 140)); // capture column 374
    EXPECT_FALSE (drawn (image, 75, 20)); // capture column 0
    EXPECT_FALSE (drawn (image, 75, 140));
    EXPECT_FALSE (drawn (image, 300, 20));

    // Only the switch changes, not the record or the control: in fixed mode each capture column is
    // drawn at its own index.
    data->scopeFixed = true;
    image = snapshot (view);
    EXPECT_TRUE (drawn (image, 300, 20));
    EXPECT_TRUE (drawn (image, 374, 140));
    EXPECT_FALSE (drawn (image, 0, 20));
}

TEST_F (TraceTest, WithoutOverlayBothChannelsGetTheirOwnBand)
{
    options.overlayScope = false;
    fillRecord (*scope.getInputLeftScope (0), 0.0f, 1.0f);
    fillRecord (*scope.getInputRightScope (0), -1.0f, 0.0f);
    auto& view = build();

    // Left around row 45 (amplitude 30, up to row 15), right around row 113 (down to 143).
    auto image = snapshot (view);
    // In separate bands the trace is fainter than in the overlay, with alpha 0x38 instead of 0x66.
    EXPECT_TRUE (hasColour (image, 10, 20, juce::Colour (0x38787878)));
    EXPECT_FALSE (drawn (image, 10, 13));
    EXPECT_TRUE (hasColour (image, 10, 140, juce::Colour (0x38787878)));
    EXPECT_FALSE (drawn (image, 10, 145));
    EXPECT_FALSE (drawn (image, 10, 80));

    // Only the right channel shown: one full band with its data only.
    data->scopeShowLeft = false;
    image = snapshot (view);
    EXPECT_TRUE (drawn (image, 10, 140));
    // Row 70 is where the left channel's positive half would show if its data were still drawn in
    // the full band.
    EXPECT_FALSE (drawn (image, 10, 70));
}

TEST_F (TraceTest, WithOverlayOneChannelFlagStillDrawsBoth)
{
    fillRecord (*scope.getInputLeftScope (0), 0.0f, 1.0f);
    fillRecord (*scope.getInputRightScope (0), -1.0f, 0.0f);
    // Unlike in the separate bands of the test before, one flag alone hides nothing here; both
    // channels have to be off before the overlay disappears.
    data->scopeShowLeft = false;
    auto& view = build();
    const auto image = snapshot (view);
    EXPECT_TRUE (drawn (image, 10, 20));
    EXPECT_TRUE (drawn (image, 10, 140));
}

TEST_F (TraceTest, TracesSwitchedOffAreNotDrawn)
{
    fillRecord (*scope.getInputLeftScope (0), -0.5f, 0.5f);
    fillRecord (*scope.getOutputLeftScope (0), -0.5f, 0.5f);
    // The fixture fills only the right input, so the right output needs its own flat line.
    fillRecord (*scope.getOutputRightScope (0), 0.0f, 0.0f);
    data->scopeShowOutput = true;
    auto& view = build();
    const auto both = snapshot (view);
    EXPECT_TRUE (drawn (both, 100, 50));

    data->scopeShowInput = false;
    const auto output = snapshot (view);
    EXPECT_TRUE (drawn (output, 100, 50));
    // Input and output cover the same pixels, and both are translucent, so the pixel changes when
    // one of them is taken away.
    EXPECT_NE (argb (output, 100, 50), argb (both, 100, 50));
    EXPECT_TRUE (hasColour (output, 100, 50,
                            qn::WaveColours::outputTrace (juce::Colour (0xffdcdcdc), false, true)));

    data->scopeShowOutput = false;
    EXPECT_FALSE (drawn (snapshot (view), 100, 50));

    // The input is switched on again but neither channel is, and that alone must leave the pixel
    // empty. The switches are read at each paint, so the same control serves all cases.
    data->scopeShowInput = true;
    data->scopeShowLeft = false;
    data->scopeShowRight = false;
    EXPECT_FALSE (drawn (snapshot (view), 100, 50));
}

TEST_F (TraceTest, APaintNeverWaitsForTheAudioSide)
{
    options.showWave = true;
    std::fill (tables[0].begin(), tables[0].end(), 1.0f);
    fillRecord (*scope.getInputLeftScope (0), 0.0f, 0.5f);
    auto& view = build();
    // These two paints are more than a check of the start: they give the control the copies it has
    // to fall back on below.
    ASSERT_EQ (argb (snapshot (view), 100, 11), 0xffdcdcdcu);
    ASSERT_TRUE (drawn (snapshot (view), 100, 50));

    // While the renderer and the capture hold their locks, the last copy is drawn.
    std::fill (tables[0].begin(), tables[0].end(), -1.0f);
    // The new data would move the curve to row 147 and the trace below row 79, so old and new
    // cannot be mistaken for each other.
    fillRecord (*scope.getInputLeftScope (0), -0.5f, 0.0f);
    {
        // A SpinLock cannot be taken twice, not even by the same thread. A paint that waited for
        // either lock would therefore hang right here, while one that only tries the lock goes on
        // with its last copy.
        const juce::SpinLock::ScopedLockType tableHeld (data->tableLock);
        const juce::SpinLock::ScopedLockType scopeHeld (
            scope.getInputLeftScope (0)->getDisplayLock());
        const auto image = snapshot (view);
        EXPECT_EQ (argb (image, 100, 11), 0xffdcdcdcu);
        EXPECT_TRUE (drawn (image, 100, 50));
    }
    // Both locks are free again after the inner block, and the very next paint must pick up the
    // new table and the new record.
    const auto image = snapshot (view);
    EXPECT_EQ (argb (image, 100, 147), 0xffdcdcdcu);
    EXPECT_FALSE (drawn (image, 100, 11));
    EXPECT_FALSE (drawn (image, 100, 50));
}

TEST_F (TraceTest, AVerticalViewTurnsTheCurveAndMirrorsTheChannels)
{
    options.vertical = true;
    options.showWave = true;
    std::fill (tables[0].begin(), tables[0].end(), 1.0f);
    fillRecord (*scope.getInputLeftScope (0), -0.5f, 0.5f);
    // The larger magnitude counts, whichever its sign: the minimum of -1 gives the right channel
    // its 62 pixels, although its maximum of 0.25 would reach only 15.5.
    fillRecord (*scope.getInputRightScope (0), -1.0f, 0.25f);
    auto& view = build();
    const auto image = snapshot (view);
    // Level 1 is column 11 in every row.
    EXPECT_EQ (argb (image, 11, 100), 0xffdcdcdcu);
    EXPECT_EQ (argb (image, 11, 300), 0xffdcdcdcu);
    // The left channel grows leftwards from 75.5, the right one rightwards from 82.5, by up
    // to 62 pixels: 31 for the left peak 0.5, 62 for the right peak 1.
    EXPECT_TRUE (drawn (image, 70, 200));
    EXPECT_FALSE (drawn (image, 40, 200));
    // Column 79 lies in the gap between the two channels' base lines at 75.5 and 82.5, so it stays
    // empty.
    EXPECT_FALSE (drawn (image, 79, 200));
    EXPECT_TRUE (drawn (image, 140, 200));
    EXPECT_FALSE (drawn (image, 147, 200));
}

} // namespace
