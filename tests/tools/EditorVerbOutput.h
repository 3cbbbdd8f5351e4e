// What the tests of the test host's editor verb share: the points it takes and the values,
// gesture lines and host keys it prints.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace editorverb
{

// A point as the verb's --click and --drag take it: "X,Y".
inline juce::String at (juce::Point<int> p)
{
    return juce::String (p.x) + "," + juce::String (p.y);
}

// The values of parameter `index` in the order that --print wrote them.
inline std::vector<float> printedValues (const juce::String& text, int index)
{
    std::vector<float> values;
    for (const auto& line : juce::StringArray::fromLines (text))
        if (line.startsWith ("param " + juce::String (index) + "\t"))
            values.push_back (line.fromLastOccurrenceOf ("\t", false, false).getFloatValue());
    return values;
}

// The host's gesture and change lines of one index (of every index for -1), in order.
inline juce::StringArray gestureLines (const juce::String& text, int index = -1)
{
    juce::StringArray lines;
    const auto suffix = index < 0 ? juce::String() : " " + juce::String (index);
    for (const auto& line : juce::StringArray::fromLines (text))
        for (const char* kind : {"begin", "change", "end"})
            if (index < 0 ? line.startsWith (juce::String (kind) + " ")
                          : (line == kind + suffix || line.startsWith (kind + suffix + " ")))
            {
                lines.add (line);
                break;
            }
    return lines;
}

// The keys that reached the host's window, as the verb's "host key KEY" lines name them.
inline juce::StringArray hostKeys (const juce::String& text)
{
    juce::StringArray keys;
    for (const auto& line : juce::StringArray::fromLines (text))
        if (line.startsWith ("host key "))
            keys.add (line.fromFirstOccurrenceOf ("host key ", false, false));
    return keys;
}

} // namespace editorverb
