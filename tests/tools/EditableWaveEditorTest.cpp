// The point editor end to end: a plug-in whose wave view has editing switched on, opened in a
// real window through the test host, where a click on empty space creates a point that the
// host then reads in the wave-point parameters.
#include "EditableWaveEditor.h"
#include "EditorVerbOutput.h"
#include "support/HostCommand.h"
#include "support/TestPaths.h"

#include "graph/ParameterRules.h"
#include "product/AudioProcessor.h"
#include "product/ParameterIndices.h"
#include "ui/waveedit/WaveGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using editablewave::EditableWaveEditor;
using editorverb::printedValues;
using qn::WaveGeometry;

// The click position is worked out here from a processor of the test's own. The host then prints
// wave 0's parameters before and after the click, and comparing the two prints slot by slot shows
// which slot the new point took.
TEST (EditableWaveEditor, AClickOnEmptySpaceCreatesAPointThatTheHostReads)
{
    // Wave 0 of the program the plug-in starts with: the widest gap between its points.
    std::vector<int> xs;
    {
        qn::AudioProcessor reference;
        const auto& ports = reference.getWavePointPorts (0);
        // A type step of 0 marks a slot that holds no point, so its X is left out.
        for (int slot = 0; slot < qn::wavePointSlots; ++slot)
            if (ports.type[slot]->getStep() != 0)
                xs.push_back (ports.x[slot]->getStep());
    }
    // At least one slot has to be free, or the click would have nowhere to put a point.
    ASSERT_LT ((int) xs.size(), qn::wavePointSlots);
    std::sort (xs.begin(), xs.end());
    // The two ends of the wave count as neighbours, so the space before the first point and after
    // the last is measured too. Steps 0, 100 and 700 would give gapStart 100 and gapWidth 600,
    // with the click aimed at 400.
    xs.insert (xs.begin(), 0);
    xs.push_back (WaveGeometry::largestStep);
    int gapStart = 0, gapWidth = 0;
    for (size_t i = 1; i < xs.size(); ++i)
        if (xs[i] - xs[i - 1] > gapWidth)
        {
            gapStart = xs[i - 1];
            gapWidth = xs[i] - xs[i - 1];
        }
    const int t = WaveGeometry::timePixelOfPoint (gapStart + gapWidth / 2);
    const int v = WaveGeometry::valuePixelOfPoint (0.5f);
    // With more than 24 pixels between the neighbours, the middle is over 12 from either, so the
    // press meets empty space and not an existing point.
    ASSERT_GT (WaveGeometry::timePixel (gapStart + gapWidth) - WaveGeometry::timePixel (gapStart),
               24.0f);

    juce::StringArray indices;
    for (int slot = 0; slot < qn::wavePointSlots; ++slot)
        for (int k = 0; k < 3; ++k)
            indices.add (juce::String (qn::wavePointIndex (0, slot) + k));
    const auto print = " --print " + indices.joinIntoString (",");
    // t and v count from the wave view's corner, while --click takes editor coordinates.
    const auto click = " --click " + juce::String (EditableWaveEditor::viewX + t) + "," +
                       juce::String (EditableWaveEditor::viewY + v);

    int exitCode = -1;
    const auto text = runHost ("editor " + juce::String (testpaths::editableWavePlugin()).quoted() +
                                   " --set " + juce::String (qn::paramUsedWave) + "=0" + print +
                                   click + " --wait 200" + print,
                               exitCode);
    ASSERT_EQ (exitCode, 0) << text;

    int created = 0;
    for (int slot = 0; slot < qn::wavePointSlots; ++slot)
    {
        const int x = qn::wavePointIndex (0, slot);
        const auto types = printedValues (text, x + 2);
        // One value for each --print; with fewer, the reads of types[1] below would run past the
        // end.
        ASSERT_EQ (types.size(), 2u) << text;
        const int before = qn::stepForValue (types[0], 4);
        const int after = qn::stepForValue (types[1], 4);
        if (before == after)
            continue;
        ++created;
        EXPECT_EQ (before, 0);
        EXPECT_EQ (after, 1) << "a plain press makes a smooth point";
        // The expected X comes from the clicked pixel, not from the middle of the gap, because
        // rounding to a pixel can move it by some steps.
        EXPECT_NEAR (qn::stepForValue (printedValues (text, x)[1], WaveGeometry::steps),
                     WaveGeometry::stepAt (t), 1);
        EXPECT_NEAR (printedValues (text, x + 1)[1], WaveGeometry::levelAt (v), 0.01f);
    }
    EXPECT_EQ (created, 1) << text;
}

} // namespace
