/*
 * Keeps the editor's tip texts in one table and hands out references into it. buildHelpTexts fills
 * ten of the slots, helpTexts stores the result on first use, and the named accessors each read
 * one slot through it. midiInMenuHelp is the exception: it joins three entries into a new string.
 */
#include "product/HelpTexts.h"

namespace qn
{

namespace
{
// Positions in the table. They must stay distinct, or a later assignment replaces an earlier text,
// and below numHelpTexts, because operator[] does not check its index; 99 is the last valid slot.
constexpr int indexVirtualMidiPorts = 53;
constexpr int indexMidiInFromHost = 54;
constexpr int indexVirtualMidiFlaws = 55;
constexpr int indexMidiInChannel = 56;
constexpr int indexTriggerNote = 57;
constexpr int indexMoveWaveLeft = 83;
constexpr int indexMoveWaveRight = 84;
constexpr int indexSelectionMove = 97;
constexpr int indexSelectionResize = 98;
constexpr int indexWaveEditorLogo = 99;

std::array<juce::String, numHelpTexts> buildHelpTexts()
{
    // A juce::String starts out empty, so the 90 slots not assigned below need no handling.
    std::array<juce::String, numHelpTexts> texts;
    texts[indexVirtualMidiPorts] = "We recommend installing MIDI Yoke or LoopBe if you want to add "
                                   "virtual MIDI ports.";
    texts[indexMidiInFromHost] =
        "We recommend selecting \"In From Host\" to receive MIDI directly from your host "
        "sequencer.\n\nIf this does not work with your host, choose one of the given MIDI ins.";
    texts[indexVirtualMidiFlaws] =
        "Note that virtual MIDI ports have two flaws:\n- Timing might not be accurate.\n- If you "
        "install or remove MIDI ports later, you might need to set up the chosen MIDI port again.";
    texts[indexMidiInChannel] = "Select the MIDI In channel. This is only active if you receive "
                                "MIDI from a MIDI port.";
    texts[indexTriggerNote] = "Select the note that will trigger the modulation.";
    texts[indexMoveWaveLeft] = "Move waveform left.\nSHIFT-click for precise adjustments.";
    texts[indexMoveWaveRight] = "Move waveform right.\nSHIFT-click for precise adjustments.";
    texts[indexSelectionMove] = "Click and drag the mouse to move or scale the current selection. "
                                "Hold ALT to modify vertical values only.";
    texts[indexSelectionResize] = "Click and drag the mouse to resize the current selection. Hold "
                                  "ALT to resize relative to the center.";
    texts[indexWaveEditorLogo] = "Click the Quillnest logo for help on wave editing.";
    return texts;
}
} // namespace

const std::array<juce::String, numHelpTexts>& helpTexts()
{
    // A function-local static is initialised once, even if two threads arrive together, so the
    // references handed out stay valid until the library's statics are destroyed.
    static const std::array<juce::String, numHelpTexts> texts (buildHelpTexts());
    return texts;
}

const juce::String& helpVirtualMidiPorts()
{
    // No copy is made here or in the accessors below; the caller gets the table's own string.
    return helpTexts()[indexVirtualMidiPorts];
}

const juce::String& helpMidiInFromHost()
{
    return helpTexts()[indexMidiInFromHost];
}

const juce::String& helpVirtualMidiFlaws()
{
    return helpTexts()[indexVirtualMidiFlaws];
}

const juce::String& helpMidiInChannel()
{
    return helpTexts()[indexMidiInChannel];
}

const juce::String& helpTriggerNote()
{
    return helpTexts()[indexTriggerNote];
}

const juce::String& helpMoveWaveLeft()
{
    return helpTexts()[indexMoveWaveLeft];
}

const juce::String& helpMoveWaveRight()
{
    return helpTexts()[indexMoveWaveRight];
}

const juce::String& helpSelectionMove()
{
    return helpTexts()[indexSelectionMove];
}

const juce::String& helpSelectionResize()
{
    return helpTexts()[indexSelectionResize];
}

const juce::String& helpWaveEditorLogo()
{
    return helpTexts()[indexWaveEditorLogo];
}

juce::String midiInMenuHelp()
{
    // The sum is a temporary, hence the return by value. The host entry has an empty line of its
    // own, so the tip comes out as three paragraphs, with the virtual-ports sentence ending the
    // second.
    return helpMidiInFromHost() + " " + helpVirtualMidiPorts() + "\n\n" + helpVirtualMidiFlaws();
}

} // namespace qn
