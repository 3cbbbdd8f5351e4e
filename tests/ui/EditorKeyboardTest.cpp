// The editor's keyboard: which part holds it as parts claim and release it, and which keys go
// on to the host.
#include "UiTestSupport.h"

#include "ui/EditorKeyboard.h"

namespace
{

class EditorKeyboardTest : public uitest::UiTest
{
protected:
    EditorKeyboardTest()
    {
        for (auto* part : {&wave, &dialog, &other})
            part->setVisible (true);
    }

    juce::Component editor;
    juce::Component wave, dialog, other;
    uitest::FakePlatform& platform = host.platform;
    // The editor's own key: Left.
    qn::EditorKeyboard keyboard{editor, platform, [] (const juce::KeyPress& key) {
                                    return key.getKeyCode() == juce::KeyPress::leftKey;
                                }};

    std::vector<int> passedCodes() const
    {
        std::vector<int> codes;
        for (const auto& key : platform.keysPassed)
            codes.push_back (key.getKeyCode());
        return codes;
    }
};

TEST_F (EditorKeyboardTest, ReleasingGivesTheKeyboardToThePartBeforeOrBackToTheHost)
{
    keyboard.claim (wave);
    keyboard.claim (dialog);
    EXPECT_EQ (platform.hostKeyboardNotes, 1) << "the host's window is noted on the first claim";
    EXPECT_EQ (keyboard.getHolder(), &dialog);

    keyboard.release (other);
    EXPECT_EQ (keyboard.getHolder(), &dialog);
    keyboard.release (dialog);
    EXPECT_EQ (keyboard.getHolder(), &wave);
    EXPECT_EQ (platform.keyboardReturns, 0);
    keyboard.release (wave);
    EXPECT_EQ (keyboard.getHolder(), nullptr);
    EXPECT_EQ (platform.keyboardReturns, 1);

    // A part released while another holds the keyboard leaves it where it is; one that no
    // is hidden by now does not get it back.
    keyboard.claim (wave);
    keyboard.claim (dialog);
    keyboard.release (wave);
    EXPECT_EQ (keyboard.getHolder(), &dialog);
    keyboard.claim (wave);
    keyboard.claim (dialog);
    wave.setVisible (false);
    keyboard.release (dialog);
    EXPECT_EQ (keyboard.getHolder(), nullptr);
    EXPECT_EQ (platform.keyboardReturns, 2);
}

TEST_F (EditorKeyboardTest, AKeyTheEditorDoesNotTakeGoesToTheHostWithTheKeyboard)
{
    keyboard.claim (wave);
    EXPECT_TRUE (keyboard.keyReached (juce::KeyPress (juce::KeyPress::leftKey)));
    EXPECT_EQ (keyboard.getHolder(), &wave);
    EXPECT_TRUE (platform.keysPassed.empty());

    const juce::KeyPress ctrlS ('s', juce::ModifierKeys::ctrlModifier, 0);
    EXPECT_TRUE (keyboard.keyReached (ctrlS));
    ASSERT_EQ (platform.keysPassed.size(), 1u);
    EXPECT_EQ (platform.keysPassed[0], ctrlS);
    EXPECT_EQ (keyboard.getHolder(), nullptr);
}

// A host that offers keys itself and sends the window the ones the editor did not take must not
// get them back, or the key would go round for ever.
TEST_F (EditorKeyboardTest, AKeyTheHostKeptIsNotHandedBackWhenItComesThroughTheWindowAtOnce)
{
    const juce::KeyPress space (juce::KeyPress::spaceKey);
    EXPECT_TRUE (keyboard.keyFromHost (juce::KeyPress (juce::KeyPress::leftKey)));
    EXPECT_FALSE (keyboard.keyFromHost (space));

    platform.clock += 100;
    keyboard.keyReached (space);
    keyboard.keyReached (
        juce::KeyPress (juce::KeyPress::spaceKey, juce::ModifierKeys::shiftModifier, 0));
    platform.clock += 500;
    keyboard.keyReached (space);
    EXPECT_EQ (passedCodes(),
               (std::vector<int>{juce::KeyPress::spaceKey, juce::KeyPress::spaceKey}));
    EXPECT_TRUE (platform.keysPassed[0].getModifiers().isShiftDown());
}

} // namespace
