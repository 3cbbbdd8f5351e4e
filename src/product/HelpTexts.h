// The help texts that the editor's tip views show while the mouse is over a control.
#pragma once

#include <array>

#include <juce_core/juce_core.h>

namespace qn
{

constexpr int numHelpTexts = 100;

// The whole table by index, built on first use; indices this product never shows hold empty
// texts.
const std::array<juce::String, numHelpTexts>& helpTexts();

const juce::String& helpVirtualMidiPorts();
const juce::String& helpMidiInFromHost();
const juce::String& helpVirtualMidiFlaws();
const juce::String& helpMidiInChannel();
const juce::String& helpTriggerNote();
const juce::String& helpMoveWaveLeft();
const juce::String& helpMoveWaveRight();
const juce::String& helpSelectionMove();
const juce::String& helpSelectionResize();
const juce::String& helpWaveEditorLogo();

// The MIDI input menu's tip: the host entry, a blank, the virtual-ports entry, an empty line
// and the flaws entry.
juce::String midiInMenuHelp();

} // namespace qn
