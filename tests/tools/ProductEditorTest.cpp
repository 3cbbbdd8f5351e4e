// Tidewheel's own editor in the test host's window: its size, what clicks, keys and drags send
// the host, and the advanced panel and its MIDI menus as the screenshots show them.
#include "EditorVerbOutput.h"
#include "graph/ParameterRules.h"
#include "product/ParameterIndices.h"
#include "support/HostCommand.h"
#include "support/TestPaths.h"
#include "ui/SkinInventory.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace
{

using editorverb::at;
using editorverb::gestureLines;
using editorverb::hostKeys;
using editorverb::printedValues;

// Centres of the parts the tests press, in editor pixels (the editor's layout).
const juce::Point<int> longKick{456 + 23, 267 + 19};
const juce::Point<int> moveLeft{456 + 23, 185 + 19};
const juce::Point<int> advancedSettings{552 + 23, 185 + 19};
const juce::Point<int> closeAdvanced{518 + 5, 33 + 5};
const juce::Point<int> waveView{400, 100};
// The middle of the knob's picture, which is square at (6, 0) inside the knob at (19, 74).
constexpr int knobHalf = qn::skinLayout (qn::skinKnobStrip).width / 2;
const juce::Point<int> mixKnob{19 + 6 + knobHalf, 74 + knobHalf};

constexpr int longKickWave = 11;

juce::String editorCommand (const juce::String& actions)
{
    return "editor " + juce::String (testpaths::plugin()).quoted() + " " + actions;
}

juce::String waveXIndices (int wave)
{
    juce::StringArray indices;
    for (int slot = 0; slot < qn::wavePointSlots; ++slot)
        indices.add (juce::String (qn::wavePointIndex (wave, slot)));
    return indices.joinIntoString (",");
}

// Each slot's X step of the wave at each --print of it.
std::vector<std::vector<int>> printedXSteps (const juce::String& text, int wave)
{
    std::vector<std::vector<int>> rounds;
    for (int slot = 0; slot < qn::wavePointSlots; ++slot)
    {
        const auto values = printedValues (text, qn::wavePointIndex (wave, slot));
        if (rounds.size() < values.size())
            rounds.resize (values.size(), std::vector<int> ((size_t) qn::wavePointSlots, -1));
        for (size_t round = 0; round < values.size(); ++round)
            rounds[round][(size_t) slot] = qn::stepForValue (values[round], 8192);
    }
    return rounds;
}

// Where the tests keep their screenshots: the working directory of the test run (the build).
juce::File artefact (const juce::String& name)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile ("ProductEditor-" + name);
}

// The mean brightness (0..255) of an area of a screenshot.
double brightness (const juce::Image& image, juce::Rectangle<int> area)
{
    double sum = 0.0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            sum += image.getPixelAt (x, y).getBrightness() * 255.0;
    return sum / (double) (area.getWidth() * area.getHeight());
}

// The mean difference of two screenshots over an area.
double difference (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    double sum = 0.0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            sum += std::abs (p.getRed() - q.getRed()) + std::abs (p.getGreen() - q.getGreen()) +
                   std::abs (p.getBlue() - q.getBlue());
        }
    return sum / (3.0 * area.getWidth() * area.getHeight());
}

TEST (ProductEditor, IsSixHundredByThreeHundredEightAndLongKickSendsOnlyUsedWaveEleven)
{
    int exitCode = -1;
    const auto text = runHost (
        editorCommand ("--gestures --print 1 --click " + at (longKick) + " --print 1"), exitCode);
    ASSERT_EQ (exitCode, 0) << text;
    EXPECT_TRUE (text.startsWith ("editor: 600 x 308\n")) << text;
    const auto usedWave = printedValues (text, qn::paramUsedWave);
    ASSERT_EQ (usedWave.size(), 2u) << text;
    EXPECT_NE (usedWave[0], 0.6875f) << text;
    EXPECT_FLOAT_EQ (usedWave[1], 11.0f / 16.0f) << text;
    // One gesture with one change: the wave button that went off sent nothing.
    EXPECT_EQ (gestureLines (text, qn::paramUsedWave),
               (juce::StringArray{"begin 1", "change 1 0.687500000", "end 1"}))
        << text;
}

TEST (ProductEditor, MoveLeftAndTheLeftKeyRotateTheShownWaveBy512XSteps)
{
    const auto print = " --print " + waveXIndices (longKickWave);
    int exitCode = -1;
    const auto text = runHost (editorCommand ("--click " + at (longKick) + print +             //
                                              " --click " + at (moveLeft) + print +            //
                                              " --key left" + print +                          //
                                              " --click " + at (waveView) + " --key left" +    //
                                              print + " --key left:shift" + print +            //
                                              " --click " + at (moveLeft) + ":shift" + print), //
                               exitCode);
    ASSERT_EQ (exitCode, 0) << text;
    const auto rounds = printedXSteps (text, longKickWave);
    ASSERT_EQ (rounds.size(), 6u) << text;

    const struct
    {
        const char* what;
        int delta;
    } steps[] = {{"a click on move-left", 512},
                 {"Left after the click", 512},
                 {"Left with the wave view focused, once", 512},
                 {"Shift+Left", 32},
                 {"a Shift-click on move-left", 32}};
    for (size_t i = 0; i < std::size (steps); ++i)
        for (int slot = 0; slot < qn::wavePointSlots; ++slot)
            EXPECT_EQ (rounds[i + 1][(size_t) slot],
                       (rounds[i][(size_t) slot] - steps[i].delta + 8192) % 8192)
                << steps[i].what << ", slot " << slot << "\n"
                << text;
}

// The editor keeps Left and Right for the wave view and leaves every other key to the host,
// whether the pointer is over the knob or the wave view is in use.
TEST (ProductEditor, KeysTheEditorDoesNotUseReachTheHostsWindowAndLeftStaysWithTheWaveView)
{
    const auto print = " --print " + waveXIndices (longKickWave);
    int exitCode = -1;
    const auto text =
        runHost (editorCommand ("--click " + at (longKick) + " --click " + at (mixKnob) +
                                " --key space --click " + at (waveView) + print + " --key left" +
                                print + " --key s:ctrl --key delete --key up"),
                 exitCode);
    ASSERT_EQ (exitCode, 0) << text;
    EXPECT_EQ (hostKeys (text), (juce::StringArray{"spacebar", "ctrl + S", "delete", "cursor up"}))
        << text;
    const auto rounds = printedXSteps (text, longKickWave);
    ASSERT_EQ (rounds.size(), 2u) << text;
    for (int slot = 0; slot < qn::wavePointSlots; ++slot)
        EXPECT_EQ (rounds[1][(size_t) slot], (rounds[0][(size_t) slot] - 512 + 8192) % 8192)
            << "slot " << slot << "\n"
            << text;
}

TEST (ProductEditor, ADragOnMixChangesItInOneGesture)
{
    int exitCode = -1;
    const auto text =
        runHost (editorCommand ("--gestures --print 16 --drag " + at (mixKnob) + ":" +
                                at (mixKnob + juce::Point<int> (0, 50)) + " --print 16"),
                 exitCode);
    ASSERT_EQ (exitCode, 0) << text;
    const auto mix = printedValues (text, qn::paramMix);
    ASSERT_EQ (mix.size(), 2u) << text;
    // 0.005 of the range per pixel, downwards.
    EXPECT_NEAR (mix[1], mix[0] - 0.25f, 0.011f) << text;

    const auto lines = gestureLines (text, qn::paramMix);
    ASSERT_GE (lines.size(), 3) << text;
    EXPECT_EQ (lines[0], "begin 16") << text;
    EXPECT_EQ (lines[lines.size() - 1], "end 16") << text;
    for (int i = 1; i < lines.size() - 1; ++i)
        EXPECT_TRUE (lines[i].startsWith ("change 16 ")) << text;
    int begins = 0, ends = 0;
    for (const auto& line : juce::StringArray::fromLines (text))
    {
        begins += line == "begin 16" ? 1 : 0;
        ends += line == "end 16" ? 1 : 0;
    }
    EXPECT_EQ (begins, 1) << text;
    EXPECT_EQ (ends, 1) << text;
}

TEST (ProductEditor, TheAdvancedPanelOpensAndClosesAndRetriggeredShowsTheMidiInputMenu)
{
    const auto closed = artefact ("closed.png"), open = artefact ("advanced.png"),
               reclosed = artefact ("reclosed.png"), retriggered = artefact ("retriggered.png");
    int exitCode = -1;
    auto text =
        runHost (editorCommand ("--wait 300 --screenshot " + closed.getFullPathName().quoted() +
                                " --click " + at (advancedSettings) + " --screenshot " +
                                open.getFullPathName().quoted() + " --click " + at (closeAdvanced) +
                                " --screenshot " + reclosed.getFullPathName().quoted()),
                 exitCode);
    ASSERT_EQ (exitCode, 0) << text;
    // "Speed Type" step 1 of 3: "Retriggered".
    text = runHost (editorCommand ("--set 4=0.5 --wait 1500 --click " + at (advancedSettings) +
                                   " --screenshot " + retriggered.getFullPathName().quoted()),
                    exitCode);
    ASSERT_EQ (exitCode, 0) << text;

    const auto first = juce::ImageFileFormat::loadFrom (closed);
    const auto second = juce::ImageFileFormat::loadFrom (open);
    const auto third = juce::ImageFileFormat::loadFrom (reclosed);
    const auto fourth = juce::ImageFileFormat::loadFrom (retriggered);
    for (const auto* image : {&first, &second, &third, &fourth})
        ASSERT_EQ (image->getBounds(), juce::Rectangle<int> (600, 308));

    // The wave buttons' row dims under the panel's veil and comes back when it closes.
    const juce::Rectangle<int> buttons (216, 226, 383, 80);
    EXPECT_LT (brightness (second, buttons), 0.75 * brightness (first, buttons));
    EXPECT_NEAR (brightness (third, buttons), brightness (first, buttons), 3.0);

    // Synced shows the sync menu alone; Retriggered adds the MIDI input and octave menus.
    const juce::Rectangle<int> syncMenu (70, 55, 84, 15), syncArrow (140, 55, 14, 15),
        inputMenu (170, 55, 84, 15), channelMenu (170, 73, 84, 15), octaveMenu (278, 55, 84, 15),
        noteMenu (278, 73, 84, 15);
    EXPECT_GT (difference (second, first, syncMenu), 10.0);
    EXPECT_LT (difference (fourth, second, syncArrow), 1.0); // only its text differs
    EXPECT_GT (difference (fourth, second, inputMenu), 10.0);
    EXPECT_GT (difference (fourth, second, octaveMenu), 10.0);
    EXPECT_LT (difference (fourth, second, channelMenu), 1.0);
    EXPECT_LT (difference (fourth, second, noteMenu), 1.0);
}

} // namespace
