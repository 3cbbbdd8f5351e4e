// Tip views and scrolling text: the scroll arithmetic's worked examples, layout per text and
// size, and the status texts a view shows.
#include "UiTestSupport.h"

#include "ui/ModalTextEditorBase.h"
#include "ui/TipView.h"

namespace
{

using uitest::mouseAt;

// The offset starts at 100 and drops by 3 per tick, so after tick n it is 100 - 3n. The text is
// drawn at that offset held between 0 and -100, the 226 - 126 pixels that do not fit: tick 66
// draws at -98, tick 67 would reach -101 and stays at -100.
TEST (TextScrollTest, ASingleLineOfWidth226InA126PixelViewRestsMovesRestsAndJumpsBack)
{
    qn::TextScroll scroll;
    // This has to be set before restart, which takes its first argument as the line's width for a
    // single line and as the text's height otherwise.
    scroll.singleLine = true;
    scroll.restart (226, 126, 20);
    ASSERT_TRUE (scroll.overflows);

    std::vector<int> xs;
    int ticksUntilRestart = 0;
    // The bound keeps the loop finite: if the text never restarts, ticksUntilRestart stays 0 and
    // the last check fails.
    for (int tick = 1; tick <= 200; ++tick)
    {
        scroll.step (126, 20);
        xs.push_back (scroll.drawX (126));
        // The first step already takes the offset to 97, so 100 can only be seen again after a
        // restart.
        if (scroll.offset == 100)
        {
            ticksUntilRestart = tick;
            break;
        }
    }
    // 34 ticks at x = 0 (offset 97 down to 1, then -2 is the first to move).
    EXPECT_EQ (xs[32], 0);
    EXPECT_EQ (xs[33], -2);
    // It stops at -100 (the end is in view) and rests there.
    EXPECT_EQ (*std::min_element (xs.begin(), xs.end()), -100);
    // The offset would fall below -250 on the restarting tick: (100 + 250) / 3 rounded up.
    EXPECT_EQ (ticksUntilRestart, 117);
}

// The vertical offset starts at 20 and drops by 0.5 per tick. At tick 41 it is -0.5, which still
// draws at 0; tick 42 reaches -1, the first visible move.
TEST (TextScrollTest, AMultiLineTextRestsThenRisesHalfAPixelPerTick)
{
    qn::TextScroll scroll;
    scroll.restart (100, 450, 76);
    ASSERT_TRUE (scroll.overflows);
    int firstMove = 0, restart = 0;
    for (int tick = 1; tick <= 400 && restart == 0; ++tick)
    {
        scroll.step (450, 76);
        if (firstMove == 0 && scroll.drawY (76) < 0)
            firstMove = tick;
        // The exact comparison of floats is sound because halves have an exact binary form, and 20
        // cannot recur before the restart since the first step leaves 19.5.
        if (scroll.verticalOffset == 20.0f)
            restart = tick;
    }
    EXPECT_EQ (firstMove, 42); // 20 / 0.5, then one more to reach -1
    // The text is 100 - 76 = 24 pixels too tall. At tick 148 the offset is 20 - 74 = -54, that is
    // 24 plus a rest of 30; tick 149 goes past it and restarts.
    EXPECT_EQ (restart, (20 + 100 - 76 + 30) * 2 + 1);
}

TEST (TextScrollTest, AFittingTextNeverMovesWhateverItsOffsets)
{
    qn::TextScroll scroll;
    scroll.singleLine = true;
    scroll.restart (80, 126, 20);
    EXPECT_FALSE (scroll.step (126, 20));
    // An overflowing line would be shifted by this offset; a fitting one has to ignore it and stay
    // at 0.
    scroll.offset = -50;
    EXPECT_EQ (scroll.drawX (126), 0);

    qn::TextScroll lines;
    lines.restart (0, 450, 76);
    EXPECT_FALSE (lines.overflows);
    EXPECT_EQ (lines.drawY (76), 0);
}

// Holds one view of each kind, a single line of 126 by 20 and a wrapped block of 450 by 76, both
// fed by the same host. Their declaration order is also their registration order, which the first
// test compares.
class TipViewTest : public uitest::UiTest
{
protected:
    TipViewTest()
    {
        line.setSingleLine();
        line.setBounds (327, 203, 126, 20);
        lines.setBounds (75, 95, 450, 76);
    }

    qn::TipView line{host, " ", qn::FontKind::tip};
    qn::TipView lines{host, " ", qn::FontKind::tip};
};

TEST_F (TipViewTest, EveryViewRegistersForScrollingAndShowsTheNewestStatus)
{
    EXPECT_EQ (host.scrollingTexts, (std::vector<qn::ScrollableText*>{&line, &lines}));
    auto& poster = host.getControlEditor();
    poster.postStatus ("first");
    poster.postStatus ("Move waveform left.\nSHIFT-click for precise adjustments.");
    // Both statuses are still queued here and one tick delivers them in order, so the second is
    // what remains in the views.
    host.tick();
    // The single line replaces the line break with a space, while the multi-line view keeps it.
    EXPECT_EQ (line.getText(), "Move waveform left. SHIFT-click for precise adjustments.");
    EXPECT_EQ (lines.getText(), "Move waveform left.\nSHIFT-click for precise adjustments.");

    // An empty status is not ignored: it clears the text of the views.
    poster.postStatus ({});
    host.tick();
    EXPECT_TRUE (line.getText().isEmpty());
    EXPECT_FALSE (lines.getScroll().overflows);
}

TEST_F (TipViewTest, ALongLineOverflowsAndTheOffsetsRestartWithANewTextOrSize)
{
    line.setText ("Sync the effect to your host sequencer or retrigger it when playing a note.");
    EXPECT_TRUE (line.getScroll().overflows);
    EXPECT_GT (line.getScroll().lineWidth, 126);
    for (int i = 0; i < 50; ++i)
        line.scrollStep();
    // After 50 steps of 3 the offset is 100 - 150 = -50, so the 100 expected after the resize can
    // only come from a restart.
    EXPECT_LT (line.getScroll().offset, 0);

    line.setSize (120, 20);
    EXPECT_EQ (line.getScroll().offset, 100);

    // Scrolls away from 100 once more, so that the next check tests the new text and not what the
    // resize left behind.
    for (int i = 0; i < 50; ++i)
        line.scrollStep();
    line.setText ("Short.");
    EXPECT_EQ (line.getScroll().offset, 100);
    EXPECT_FALSE (line.getScroll().overflows);
}

TEST_F (TipViewTest, AMultiLineViewMeasuresItsWrappedText)
{
    lines.setText ("one\ntwo\nthree\nfour\nfive\nsix");
    EXPECT_TRUE (lines.getScroll().overflows);
    // Six lines fit into 76 pixels only if each is under 13 pixels high. The exact height depends
    // on the font, so the test compares with bounds only.
    EXPECT_GT (lines.getScroll().textHeight, 76);
    lines.setText ("one line");
    EXPECT_FALSE (lines.getScroll().overflows);
    // The height is measured even for a text that fits and does not scroll.
    EXPECT_GT (lines.getScroll().textHeight, 10);
}

TEST_F (TipViewTest, TheTextIsDrawnInTheBodyColourWithNoBackground)
{
    line.setText ("MMMM");
    const auto image = uitest::snapshot (line);
    // The most covered pixel of the text is the body colour; the fallback font decides where.
    juce::Colour darkest;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            if (image.getPixelAt (x, y).getAlpha() > darkest.getAlpha())
                darkest = image.getPixelAt (x, y);
    // Recovering a colour from a faint pixel is imprecise because premultiplied channels are
    // rounded, so the test first insists on a nearly opaque one.
    ASSERT_GT (darkest.getAlpha(), 0xc0);
    // The alpha is forced to full because isNear compares alpha too. The tolerance of 6 allows for
    // the rounding that remains.
    EXPECT_TRUE (uitest::isNear (darkest.withAlpha ((juce::uint8) 0xff),
                                 host.resources.palette.bodyText, 6));
    EXPECT_EQ (image.getPixelAt (120, 2).getAlpha(), 0);
}

TEST (ModalTextEditorBaseTest, AnEmptyEntryGetsTheRememberedTextBackAndTabGoesNowhere)
{
    qn::ModalTextEditorBase field;
    field.setText ("  120 ", false);
    // Gaining the focus stores the trimmed text, so "  120 " is remembered as "120".
    field.focusGained (juce::Component::focusChangedDirectly);
    EXPECT_EQ (field.getRememberedText(), "120");

    // Text of spaces alone counts as empty, so losing the focus puts the remembered "120" back.
    field.setText ("   ", false);
    field.focusLost (juce::Component::focusChangedDirectly);
    EXPECT_EQ (field.getText(), "120");

    // With allowEmpty set, the same loss of focus leaves the empty text in place.
    field.allowEmpty = true;
    field.setText ("", false);
    field.focusLost (juce::Component::focusChangedDirectly);
    EXPECT_EQ (field.getText(), "");

    field.setText ("99", false);
    field.keepFocus = true;
    field.textEditorEscapeKeyPressed (field);
    // Escape drops the typed "99" and returns to the text remembered when the focus was gained.
    EXPECT_EQ (field.getText(), "120");

    juce::Component a, b;
    // Tab moves the focus through this traverser; as it names no next, previous or default
    // component, the focus has nowhere to go.
    const auto traverser = field.createKeyboardFocusTraverser();
    EXPECT_EQ (traverser->getNextComponent (&a), nullptr);
    EXPECT_EQ (traverser->getPreviousComponent (&a), nullptr);
    EXPECT_EQ (traverser->getDefaultComponent (&b), nullptr);
    EXPECT_TRUE (traverser->getAllComponents (&b).empty());
}

} // namespace
