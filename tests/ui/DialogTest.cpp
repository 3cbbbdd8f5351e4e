// The editor's dialogs: geometry, the error box's texts, the question's answers and the text
// entry's results.
#include "UiTestSupport.h"

#include "ui/MessageBox.h"
#include "ui/OkCancelDialog.h"
#include "ui/TextDialog.h"

namespace
{

using uitest::EventLog;
using uitest::mouseAt;

// The numbers fit a box of 400 by 280: (600 - 400) / 2 = 100 and (308 - 280) / 2 = 14. A button of
// width 73 ends 20 short of the box's right edge, at 500 - 20 - 73 = 407, and the next one to its
// left keeps a gap of 10: 407 - 73 - 10 = 324.
TEST (DialogGeometryTest, TheBoxStandsInTheMiddleOfTheEditor)
{
    const auto g = qn::DialogGeometry::forEditor (600, 308);
    EXPECT_EQ (g.boxX, 100);
    EXPECT_EQ (g.boxY, 14);
    EXPECT_EQ (g.rightButton (73), juce::Point<int> (407, 260));
    EXPECT_EQ (g.leftOf ({407, 260}, 73), juce::Point<int> (324, 260));

    // One pixel more than the box in each direction: half of 1 rounds down to 0.
    const auto odd = qn::DialogGeometry::forEditor (401, 281);
    EXPECT_EQ (odd.boxX, 0);
    EXPECT_EQ (odd.boxY, 0);
}

class MessageBoxTest : public uitest::UiTest
{
protected:
    qn::MessageBox box{host, 600, 308};

    // Shows the box the way the program does, through an error event. The event is queued, so the
    // box appears only with the tick.
    void error (const juce::String& text)
    {
        host.getControlEditor().postString (qn::evErrorMessage, text);
        host.tick();
    }
};

TEST_F (MessageBoxTest, CoversTheEditorWithTheTitleAndOkWhereTheFrameSays)
{
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (0, 0, 600, 308));
    // The veil lets the editor show through, so JUCE has to paint what lies behind the box.
    EXPECT_FALSE (box.isOpaque());
    EXPECT_FALSE (box.getWantsKeyboardFocus());
    // The label is placed from the corner of the box, not of the editor: 100 + 12 and 14 + 10.
    EXPECT_EQ (box.getFrame().getTitleLabel().getBounds(), juce::Rectangle<int> (112, 24, 360, 20));
    EXPECT_EQ (box.getOkButton().getBounds(), juce::Rectangle<int> (407, 260, 73, 20));
}

// Only the first newline separates title and message; later ones stay in the message. Without a
// newline the whole text is the title.
TEST_F (MessageBoxTest, SplitsTheErrorAtItsFirstNewline)
{
    struct Case
    {
        const char* text;
        const char* title;
        const char* message;
    };
    for (const auto& c :
         {Case{"Error\nCannot open this MIDI port. Please choose another MIDI port.", "Error",
               "Cannot open this MIDI port. Please choose another MIDI port."},
          Case{"Title\nfirst line\nsecond line", "Title", "first line\nsecond line"},
          Case{"Just a title", "Just a title", ""}})
    {
        // The same box takes all three texts in turn, so the last case also shows that an empty
        // message replaces the one before it.
        error (c.text);
        EXPECT_TRUE (box.isVisible());
        EXPECT_EQ (box.getFrame().getTitleLabel().getText(), c.title);
        EXPECT_EQ (box.getFrame().getMessage(), c.message);
    }
}

TEST_F (MessageBoxTest, OkReturnEscapeAndALossOfFocusHideItAndKeysGoNoFurther)
{
    error ("Error\nOne");
    uitest::click (box.getOkButton());
    EXPECT_FALSE (box.isVisible());

    for (const int key : {juce::KeyPress::returnKey, juce::KeyPress::escapeKey})
    {
        // Shown anew for each key, as the key before has hidden it.
        error ("Error\nOne");
        EXPECT_TRUE (box.keyPressed (juce::KeyPress (key)));
        EXPECT_FALSE (box.isVisible());
    }
    error ("Error\nOne");
    // A key without a meaning here is still reported as used, so it does not travel on to the
    // editor or the host while the box is up.
    EXPECT_TRUE (box.keyPressed (juce::KeyPress ('a')));
    EXPECT_TRUE (box.isVisible());
    box.focusLost (juce::Component::focusChangedByMouseClick);
    EXPECT_FALSE (box.isVisible());
}

// Reads one pixel for each layer: x = 50 is left of the box, where only the veil lies; (300, 30)
// is in the title bar near the top; x = 100 is the box's own left edge.
TEST_F (MessageBoxTest, PaintsTheVeilTheBoxAndTheTitleBar)
{
    error ("Error\nOne");
    const auto image = uitest::snapshot (box);
    // Black with an alpha of 0xb3, 179 of 255, which darkens the editor by about 70 percent.
    EXPECT_TRUE (uitest::isNear (image.getPixelAt (50, 150), juce::Colour (0xb3000000u)));
    EXPECT_TRUE (uitest::isNear (image.getPixelAt (300, 30), juce::Colour (0xe6000000u), 2) ||
                 image.getPixelAt (300, 30).getAlpha() > 0xe0);
    EXPECT_EQ (image.getPixelAt (100, 150).getRed(), image.getPixelAt (100, 150).getBlue());
    EXPECT_GT (image.getPixelAt (100, 150).getRed(), 0x40); // the light outline
}

class QuestionTest : public uitest::UiTest
{
protected:
    qn::OkCancelDialog dialog{host, 600, 308};
    EventLog log{host.editorDispatcher(), {qn::evOpenUrl, 200}};

    // yesNo picks the pair of buttons, withCancel whether the refusing button has an event to
    // post. Both events are handed over as unique_ptr, so the dialog owns them until they are
    // posted or dropped.
    void ask (bool yesNo, bool withCancel = false)
    {
        dialog.show ("Visit maker.example", "Do you want to visit maker.example now?",
                     std::make_unique<qn::StringEvent> (qn::evOpenUrl, "https://maker.example"),
                     withCancel ? std::make_unique<qn::ActionEvent> (200) : nullptr, yesNo);
    }
    // The dialog handles the presses on its buttons itself: its own mouseDown gets the event, and
    // the component in the event tells what was hit. The tick then delivers what the answer
    // posted.
    void pressOn (juce::Component& target)
    {
        dialog.mouseDown (mouseAt (target, {5, 5}));
        host.tick();
    }
};

// The keyboard is a shown dialog's: it claims it from the editor when it shows and gives it up
// however it hides; its buttons never take it away.
TEST_F (QuestionTest, ADialogHasTheKeyboardWhileItIsShown)
{
    qn::MessageBox box (host, 600, 308);
    struct Case
    {
        const char* what;
        juce::Component* dialog;
        std::function<void()> show, hide;
    };
    const Case cases[] = {
        {"the question", &dialog, [this] { dialog.show ("Visit", "Now?", nullptr, nullptr, true); },
         [this] { dialog.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)); }},
        {"the message box", &box,
         [this]
         {
             host.getControlEditor().postString (qn::evErrorMessage, "Error\nGone.");
             host.tick();
         },
         [&box] { box.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)); }},
    };
    // The lists are cleared for each case, so the expectations see exactly one claim on showing,
    // none given up early, and one release on hiding.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        host.keyboardClaims.clear();
        host.keyboardReleases.clear();
        c.show();
        EXPECT_EQ (host.keyboardClaims, std::vector<juce::Component*>{c.dialog});
        EXPECT_TRUE (host.keyboardReleases.empty());
        c.hide();
        EXPECT_FALSE (c.dialog->isVisible());
        EXPECT_EQ (host.keyboardReleases, std::vector<juce::Component*>{c.dialog});
    }
    // A button that took the focus on a press would take it from its dialog, and a loss of focus
    // hides the message box.
    for (auto* button : {&dialog.getOkButton(), &dialog.getCancelButton(), &dialog.getYesButton(),
                         &dialog.getNoButton(), &box.getOkButton()})
        EXPECT_FALSE (button->getWantsKeyboardFocus());
}

// Yes lies exactly where OK does, and No where Cancel does, so only one pair may be visible at a
// time. The second question checks that the pair of the first is put away.
TEST_F (QuestionTest, ShowsYesAndNoOrOkAndCancel)
{
    EXPECT_EQ (dialog.getCancelButton().getPosition(), juce::Point<int> (407, 260));
    EXPECT_EQ (dialog.getOkButton().getPosition(), juce::Point<int> (324, 260));
    EXPECT_EQ (dialog.getNoButton().getPosition(), juce::Point<int> (407, 260));
    EXPECT_EQ (dialog.getYesButton().getPosition(), juce::Point<int> (324, 260));

    ask (true);
    EXPECT_TRUE (dialog.isVisible());
    EXPECT_TRUE (dialog.getYesButton().isVisible());
    EXPECT_TRUE (dialog.getNoButton().isVisible());
    EXPECT_FALSE (dialog.getOkButton().isVisible());
    EXPECT_EQ (dialog.getFrame().getTitleLabel().getText(), "Visit maker.example");
    EXPECT_EQ (dialog.getFrame().getMessage(), "Do you want to visit maker.example now?");

    ask (false);
    EXPECT_TRUE (dialog.getOkButton().isVisible());
    EXPECT_FALSE (dialog.getYesButton().isVisible());
}

TEST_F (QuestionTest, YesPostsItsEventOnceAndHides)
{
    ask (true);
    pressOn (dialog.getYesButton());
    // The first press has already used up the event and hidden the dialog; a second one, as from a
    // double click, must not open the page again.
    pressOn (dialog.getYesButton());
    EXPECT_FALSE (dialog.isVisible());
    ASSERT_EQ (log.entries.size(), 1u);
    EXPECT_EQ (log.entries[0].text, "https://maker.example");
}

// A question asked over an open one replaces both of its events, so Yes answers what is on the
// screen now.
TEST_F (QuestionTest, ASecondQuestionDropsTheFirstEventsUnposted)
{
    ask (true);
    dialog.show ("Visit partner.example", "?",
                 std::make_unique<qn::StringEvent> (qn::evOpenUrl, "https://partner.example"),
                 nullptr, true);
    pressOn (dialog.getYesButton());
    ASSERT_EQ (log.entries.size(), 1u);
    EXPECT_EQ (log.entries[0].text, "https://partner.example");
}

// Cancel and No are answers and post the second event. Escape is no answer: it hides the dialog
// and posts nothing, even with a cancel event at hand.
TEST_F (QuestionTest, NoPostsTheCancelEventAndEscapePostsNothing)
{
    ask (false, true);
    pressOn (dialog.getCancelButton());
    EXPECT_EQ (log.ids(), (std::vector<int>{200}));

    log.entries.clear();
    ask (true, true);
    EXPECT_TRUE (dialog.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    host.tick();
    EXPECT_FALSE (dialog.isVisible());
    EXPECT_TRUE (log.entries.empty());
    // Unknown keys are reported as used here too, even though Escape has already hidden the
    // dialog.
    EXPECT_TRUE (dialog.keyPressed (juce::KeyPress ('x')));
}

TEST_F (QuestionTest, APressOnTheVeilChangesNothingAndAWithoutEventsAnswerOnlyHides)
{
    ask (true);
    pressOn (dialog);
    EXPECT_TRUE (dialog.isVisible());
    EXPECT_TRUE (log.entries.empty());

    // Both events may be null; an answer then has nothing to post and just hides the dialog.
    dialog.show ("T", "M", nullptr, nullptr, false);
    pressOn (dialog.getOkButton());
    EXPECT_FALSE (dialog.isVisible());
    EXPECT_TRUE (log.entries.empty());
}

class TextDialogTest : public uitest::UiTest
{
protected:
    TextDialogTest()
    {
        // The dialog gets a parent because asking makes it modal and the end of the question has
        // to put it back there. addChildComponent leaves it hidden until then.
        editor.setSize (600, 308);
        editor.addChildComponent (dialog);
    }

    // Every finished question adds one entry to results, so their number shows whether an answer
    // was given twice or not at all.
    void ask (const juce::String& initial = "Preset 1")
    {
        dialog.ask ("Name", "Enter a name for the preset.", "Up to 24 characters.", initial, 24, {},
                    [this] (const juce::String& text) { results.push_back (text); });
    }

    juce::Component editor;
    qn::TextDialog dialog{host, 600, 308};
    std::vector<juce::String> results;
};

TEST_F (TextDialogTest, ReturnAndOkHandOnTheTextAndPutTheDialogBack)
{
    ask();
    EXPECT_TRUE (dialog.isAsking());
    EXPECT_TRUE (dialog.isVisible());
    EXPECT_TRUE (dialog.isCurrentlyModal());
    EXPECT_TRUE (results.empty()); // asynchronous: ask has returned
    dialog.getTextField().setText ("Kick", true);
    dialog.textEditorReturnKeyPressed (dialog.getTextField());
    EXPECT_EQ (results, (std::vector<juce::String>{"Kick"}));
    EXPECT_FALSE (dialog.isCurrentlyModal());
    // Ending the question restores parent, bounds and visibility, so the next ask starts from the
    // same place.
    EXPECT_EQ (dialog.getParentComponent(), &editor);
    EXPECT_EQ (dialog.getBounds(), juce::Rectangle<int> (0, 0, 600, 308));
    EXPECT_FALSE (dialog.isVisible());

    ask();
    dialog.mouseDown (mouseAt (dialog.getOkButton(), {5, 5}));
    // Pressing OK also takes the focus from the field. That loss would count as a cancel on its
    // own, but the question is already answered: two results in all, not a third, empty one.
    dialog.textEditorFocusLost (dialog.getTextField()); // the focus that the press took
    EXPECT_EQ (results.back(), "Preset 1");
    EXPECT_EQ (results.size(), 2u);
}

// All four ways out still call the callback, with an empty text, so the caller learns that the
// question is over.
TEST_F (TextDialogTest, CancelEscapeAndALossOfFocusGiveAnEmptyText)
{
    ask();
    dialog.mouseDown (mouseAt (dialog.getCancelButton(), {5, 5}));
    ask();
    dialog.textEditorEscapeKeyPressed (dialog.getTextField());
    ask();
    dialog.textEditorFocusLost (dialog.getTextField());
    ask();
    dialog.focusLost (juce::Component::focusChangedByMouseClick);
    EXPECT_EQ (results, (std::vector<juce::String>{"", "", "", ""}));
}

TEST_F (TextDialogTest, TheEntryTakesTheRestrictionsAndAskingAgainEndsTheFirst)
{
    ask ({});
    // Inserted at the caret like typing, so the limit of 24 applies and cuts off the rest.
    dialog.getTextField().insertTextAtCaret ("a typed text that goes past twenty-four characters");
    EXPECT_EQ (dialog.getTextField().getText().length(), 24);
    // The first question is still open. It ends with an empty text before the second takes over,
    // so no callback is left waiting.
    ask();
    EXPECT_EQ (results, (std::vector<juce::String>{""}));
    dialog.textEditorReturnKeyPressed (dialog.getTextField());
    EXPECT_EQ (results.size(), 2u);
}

TEST_F (TextDialogTest, TheFieldAndButtonsSitBelowTheMessage)
{
    ask();
    const auto& field = dialog.getTextField();
    // At least 64 below the top of the box, which lies at 14.
    EXPECT_GT (field.getY(), 14 + 64);
    EXPECT_EQ (field.getX(), 125);
    // Here the buttons start from the left, 20 inside the box at x = 100, with the same gap of 10
    // between them as in the other dialogs.
    EXPECT_EQ (dialog.getOkButton().getX(), 120);
    EXPECT_EQ (dialog.getCancelButton().getX(), 120 + 73 + 10);
    EXPECT_EQ (dialog.getOkButton().getY() - field.getY(), 30);
    // Answers the question, so the dialog is no longer modal when the fixture is torn down.
    dialog.textEditorReturnKeyPressed (dialog.getTextField());
}

} // namespace
