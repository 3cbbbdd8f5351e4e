// The product's identity, palette and help texts, readable before and after start-up.
#include "product/ProductConstants.h"
#include "product/HelpTexts.h"

#include <gtest/gtest.h>

namespace
{

using namespace qn;

// Read while this file's statics are initialised, before main and in no set order with
// the library's own.
const juce::String titleAtStaticInitialisation = productTitle();
// An accessor that relied on another file's static could still find it empty at this point, so the
// tests below compare both copies with the full texts.
const juce::String midiHelpAtStaticInitialisation = midiInMenuHelp();

TEST (ProductConstants, IdentityAndTitle)
{
    EXPECT_EQ (productName(), "Tidewheel");
    EXPECT_EQ (productVersion(), "1.0.9");
    EXPECT_EQ (productTitle(), "Tidewheel 1.0.9");
    EXPECT_EQ (titleAtStaticInitialisation, "Tidewheel 1.0.9");
    // Equal addresses show that the title is one lasting object returned by reference.
    EXPECT_EQ (&productTitle(), &productTitle());
}

TEST (ProductConstants, TheTitleDropsTheDigits2And3FromTheNameOnly)
{
    // Only the digits go, and the spaces stay: "Tide 2" becomes "Tide " and the joining space
    // makes two. An empty name still leaves the space before the version.
    const std::pair<const char*, const char*> cases[] = {
        {"Tidewheel", "Tidewheel 1.0.9"},
        {"Tide 2", "Tide  1.0.9"},
        {"Wave23x32", "Wavex 1.0.9"},
        {"", " 1.0.9"},
    };
    for (const auto& [name, title] : cases)
        EXPECT_EQ (buildProductTitle (name, "1.0.9"), title) << name;
    // The version holds both digits here and must keep them.
    EXPECT_EQ (buildProductTitle ("Tide", "2.3"), "Tide 2.3");
}

TEST (ProductConstants, Palette)
{
    // The literals are alpha, red, green and blue from the top byte down, so the leading ff means
    // opaque.
    EXPECT_EQ (colourHighlight().getARGB(), 0xffdcdcdcu);
    EXPECT_EQ (colourBodyTextDisabled().getARGB(), 0xff505050u);
    EXPECT_EQ (colourTitleTextDisabled().getARGB(), 0xff505050u);
    EXPECT_EQ (colourBodyText().getARGB(), 0xffaaaaaau);
    // Compared with the other accessor rather than a literal, which ties the hover colour to the
    // body text.
    EXPECT_EQ (colourBodyTextHover(), colourBodyText());
    EXPECT_EQ (colourTitleText().getARGB(), 0xffe6e6e6u);
    EXPECT_EQ (colourAccent().getARGB(), 0xff9f632bu);
}

TEST (HelpTexts, EntriesByNameAndIndex)
{
    const auto& table = helpTexts();
    // Entries are matched by address, so each accessor must return a reference into the table. An
    // entry inserted before one of them shifts its index and breaks the pair.
    const std::pair<const juce::String*, int> named[] = {
        {&helpVirtualMidiPorts(), 53}, {&helpMidiInFromHost(), 54}, {&helpVirtualMidiFlaws(), 55},
        {&helpMidiInChannel(), 56},    {&helpTriggerNote(), 57},    {&helpMoveWaveLeft(), 83},
        {&helpMoveWaveRight(), 84},    {&helpSelectionMove(), 97},  {&helpSelectionResize(), 98},
        {&helpWaveEditorLogo(), 99},
    };
    for (const auto& [text, index] : named)
    {
        EXPECT_EQ (text, &table[(size_t) index]) << index;
        EXPECT_TRUE (text->isNotEmpty()) << index;
    }

    // If two texts traded places in the table, the address checks above would still pass; these
    // literals pin what the entries say.
    EXPECT_EQ (helpMidiInChannel(),
               "Select the MIDI In channel. This is only active if you receive MIDI from a MIDI "
               "port.");
    EXPECT_EQ (helpTriggerNote(), "Select the note that will trigger the modulation.");
    EXPECT_EQ (helpMoveWaveLeft(), "Move waveform left.\nSHIFT-click for precise adjustments.");
    EXPECT_EQ (helpMoveWaveRight(), "Move waveform right.\nSHIFT-click for precise adjustments.");
    EXPECT_EQ (helpWaveEditorLogo(), "Click the Quillnest logo for help on wave editing.");
    EXPECT_TRUE (helpMidiInFromHost().contains ("\"In From Host\""));
}

TEST (HelpTexts, MidiInMenuHelpJoinsThreeEntries)
{
    // A blank line parts the three entries, while single line breaks within the last one set off
    // the two flaws.
    const juce::String expected =
        "We recommend selecting \"In From Host\" to receive MIDI directly from your host "
        "sequencer.\n\nIf this does not work with your host, choose one of the given MIDI ins. "
        "We recommend installing MIDI Yoke or LoopBe if you want to add virtual MIDI ports.\n\n"
        "Note that virtual MIDI ports have two flaws:\n- Timing might not be accurate.\n- If you "
        "install or remove MIDI ports later, you might need to set up the chosen MIDI port again.";
    EXPECT_EQ (midiInMenuHelp(), expected);
    EXPECT_EQ (midiHelpAtStaticInitialisation, expected);
}

} // namespace
