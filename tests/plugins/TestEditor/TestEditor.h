// The test plug-in's editor: a button, a strip that follows a drag, keys that move a cell, and
// colours that show every value, so that a host's clicks, drags, keys and screenshots can be
// checked from outside.
#pragma once

#include "TestEditorProcessor.h"

namespace testeditor
{

class TestEditor final : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    static constexpr int width = 300;
    static constexpr int height = 200;
    static constexpr int cellCount = 16;

    // The colours the editor paints, as ARGB: the background with "Switch" off and on, the
    // strip's filled and empty parts, and the cell at "Position" and the others.
    static constexpr juce::uint32 backgroundOff = 0xff202830;
    static constexpr juce::uint32 backgroundOn = 0xffc08020;
    static constexpr juce::uint32 stripFilled = 0xff3060ff;
    static constexpr juce::uint32 stripEmpty = 0xff000000;
    static constexpr juce::uint32 cellCurrent = 0xffffffff;
    static constexpr juce::uint32 cellOther = 0xff505050;

    // The button toggles "Switch" a while after the click, as a control whose change goes
    // through a queue and a timer does.
    static juce::Rectangle<int> buttonArea() { return {20, 20, 120, 40}; }
    static constexpr int switchDelayMilliseconds = 100;
    // A press or drag sets "Level" from the x position; Ctrl-click sets its default, a
    // right-click sets 1.
    static juce::Rectangle<int> stripArea() { return {20, 90, 260, 40}; }
    // Cell n of the row that shows "Position"; Left and Right move it by 1, with Shift by 4.
    static juce::Rectangle<int> cellArea (int n) { return {22 + 16 * n, 150, 14, 30}; }

    explicit TestEditor (TestEditorProcessor& processor);
    ~TestEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    bool keyPressed (const juce::KeyPress& key) override;

private:
    // Follows values that the host or a loaded state changed.
    void timerCallback() override;
    float levelAt (int x) const;

    TestEditorProcessor& processor;
    juce::TextButton button{"Switch"};
    bool dragging = false;
    bool shownSwitch = false;
    float shownLevel = 0.0f;
    int shownPosition = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TestEditor)
};

} // namespace testeditor
