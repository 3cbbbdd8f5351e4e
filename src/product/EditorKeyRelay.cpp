/*
 * Turns a key that the host passes as numbers into a JUCE key press and offers it to the
 * processor's open editor. keyDown checks the thread, has translate build the key press, and only
 * then looks for the editor. A failure at any of these steps returns false, which leaves the key
 * with the host.
 */
#include "product/EditorKeyRelay.h"

#include "ui/AudioEditorBase.h"

namespace qn
{

namespace
{

// The virtual keys and modifier bits of the editor's key calls, as open hosts send them (the
// numbers of BeRo's clean-room VST header, which OpenMPT's VstDefinitions.h carries, and of
// Ardour's key forwarding).
struct VirtualKey
{
    int code;
    int juceKey;
};
constexpr int modifierShift = 1, modifierAlt = 2, modifierCommand = 4, modifierControl = 8;
constexpr int firstFunctionKey = 40, lastFunctionKey = 51;

// Looks in the table first, then in the function key range, where 45 gives F1Key + 5, which is F6.
// Any other code gives nothing, so translate can fall back to the character.
std::optional<int> juceKeyOf (std::intptr_t virtualKey)
{
    // JUCE defines its key codes as constants in its platform sources, not in the header, so the
    // table can't be constexpr. Codes 4 and 19 both mean return.
    const VirtualKey keys[] = {{1, juce::KeyPress::backspaceKey}, {2, juce::KeyPress::tabKey},
                               {4, juce::KeyPress::returnKey},    {6, juce::KeyPress::escapeKey},
                               {7, juce::KeyPress::spaceKey},     {9, juce::KeyPress::endKey},
                               {10, juce::KeyPress::homeKey},     {11, juce::KeyPress::leftKey},
                               {12, juce::KeyPress::upKey},       {13, juce::KeyPress::rightKey},
                               {14, juce::KeyPress::downKey},     {15, juce::KeyPress::pageUpKey},
                               {16, juce::KeyPress::pageDownKey}, {19, juce::KeyPress::returnKey},
                               {21, juce::KeyPress::insertKey},   {22, juce::KeyPress::deleteKey}};
    for (const auto& key : keys)
        if (key.code == virtualKey)
            return key.juceKey;
    if (virtualKey >= firstFunctionKey && virtualKey <= lastFunctionKey)
        return juce::KeyPress::F1Key + (int) (virtualKey - firstFunctionKey);
    return std::nullopt;
}

} // namespace

bool EditorKeyRelay::keyDown (juce::AudioProcessor* processor, int character,
                              std::intptr_t virtualKey, float modifiers)
{
    // The editor lives on the message thread, which is the host's GUI thread while it is open.
    if (!juce::MessageManager::existsAndIsCurrentThread())
        return false;
    const auto key = translate (character, virtualKey, modifiers);
    if (!key.has_value())
        return false;

    // The cast gives null both when no editor is open and when the open one is of another class,
    // so the single test below covers each case.
    auto* editor = processor != nullptr
                       ? dynamic_cast<AudioEditorBase*> (processor->getActiveEditor())
                       : nullptr;
    return editor != nullptr && editor->keyFromHost (*key);
}

std::optional<juce::KeyPress> EditorKeyRelay::translate (int character, std::intptr_t virtualKey,
                                                         float modifiers)
{
    // The modifier bits arrive as a float: 5.0 becomes 5, which is shift (1) plus command (4).
    const int bits = (int) modifiers;
    int flags = 0;
    if ((bits & modifierShift) != 0)
        flags |= juce::ModifierKeys::shiftModifier;
    if ((bits & modifierAlt) != 0)
        flags |= juce::ModifierKeys::altModifier;
    // Command and control both become JUCE's ctrl flag, so the editor can't tell them apart.
    if ((bits & (modifierCommand | modifierControl)) != 0)
        flags |= juce::ModifierKeys::ctrlModifier;
    const juce::ModifierKeys mods (flags);

    // The virtual key wins over the character: code 4 with character 13 gives the return key, with
    // no text character.
    if (const auto code = juceKeyOf (virtualKey))
        return juce::KeyPress (*code, mods, 0);
    // Zero or a negative character with no known virtual key is no key at all.
    if (character > 0)
        return juce::KeyPress (character, mods, (juce::juce_wchar) character);
    return std::nullopt;
}

} // namespace qn
