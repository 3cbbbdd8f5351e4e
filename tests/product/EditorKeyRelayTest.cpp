// The keys hosts hand the plug-in through effEditKeyDown, as JUCE names them for the editor.
#include "product/EditorKeyRelay.h"

#include <gtest/gtest.h>

namespace
{

// Each case gives translate the host's raw arguments and compares the key code and the modifiers
// with the expected key. The text character is left out of the comparison.
TEST (EditorKeyRelay, AHostsVirtualKeyOrCharacterBecomesTheKeyJuceNames)
{
    using juce::KeyPress;
    using juce::ModifierKeys;
    const struct
    {
        const char* what;
        int character;
        int virtualKey;
        // A set of bit flags passed as a float. In the cases 1 is Shift and 4 the command
        // modifier, while 10 is 2 + 8, Alt and control. Both 4 and 8 come out as JUCE's Ctrl.
        float modifiers;
        KeyPress expected;
    } cases[] = {
        {"Left", 0, 11, 0.0f, KeyPress (KeyPress::leftKey)},
        {"Shift+Right", 0, 13, 1.0f, KeyPress (KeyPress::rightKey, ModifierKeys::shiftModifier, 0)},
        {"Space, with its character", ' ', 7, 0.0f, KeyPress (KeyPress::spaceKey)},
        {"Escape", 0, 6, 0.0f, KeyPress (KeyPress::escapeKey)},
        {"the keypad's Enter", 0, 19, 0.0f, KeyPress (KeyPress::returnKey)},
        {"F12", 0, 51, 0.0f, KeyPress (KeyPress::F12Key)},
        {"Ctrl+S as the command modifier", 's', 0, 4.0f,
         KeyPress ('s', ModifierKeys::ctrlModifier, 's')},
        {"Alt+Ctrl+A as the control modifier", 'a', 0, 10.0f,
         KeyPress ('a', ModifierKeys::ctrlModifier | ModifierKeys::altModifier, 'a')},
    };
    for (const auto& c : cases)
    {
        const auto key = qn::EditorKeyRelay::translate (c.character, c.virtualKey, c.modifiers);
        // Stops before an empty optional is dereferenced below.
        ASSERT_TRUE (key.has_value()) << c.what;
        EXPECT_EQ (key->getKeyCode(), c.expected.getKeyCode()) << c.what;
        EXPECT_EQ (key->getModifiers(), c.expected.getModifiers()) << c.what;
    }
    // Neither a character nor a known virtual key gives no key at all, instead of a key with code
    // 0.
    EXPECT_FALSE (qn::EditorKeyRelay::translate (0, 0, 0.0f).has_value());
    EXPECT_FALSE (qn::EditorKeyRelay::translate (0, 99, 0.0f).has_value());
}

// A key without a processor, or off the message thread, is the host's.
TEST (EditorKeyRelay, WithoutAnOpenEditorNoKeyIsTaken)
{
    EXPECT_FALSE (qn::EditorKeyRelay::keyDown (nullptr, 0, 11, 0.0f));
}

} // namespace
