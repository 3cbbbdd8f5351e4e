/*
 * Shows a switch, a level and a position, and turns clicks, drags and arrow keys into parameter
 * changes. The input handlers write to the processor's parameters and never to the shown copies. A
 * 30 Hz timer compares the parameters with those copies and repaints on a difference, so host
 * automation and the editor's own edits reach the screen by the same path.
 */
#include "TestEditor.h"

namespace testeditor
{

TestEditor::TestEditor (TestEditorProcessor& p)
    : AudioProcessorEditor (p)
    , processor (p)
{
    button.onClick = [this]
    {
        // The editor may be closed during the delay, hence the SafePointer. The switch is read
        // when the delay ends, not at the click, so two quick clicks toggle it twice.
        juce::Timer::callAfterDelay (switchDelayMilliseconds,
                                     [editor = juce::Component::SafePointer<TestEditor> (this)]
                                     {
                                         if (editor == nullptr)
                                             return;
                                         auto& p = editor->processor;
                                         p.setFromEditor (TestEditorProcessor::switchIndex,
                                                          p.switchParameter().get() ? 0.0f : 1.0f);
                                     });
    };
    addAndMakeVisible (button);
    setWantsKeyboardFocus (true);
    // Takes over the current values before the first paint instead of waiting for the first tick.
    timerCallback();
    startTimerHz (30);
    setSize (width, height);
}

TestEditor::~TestEditor()
{
    stopTimer();
}

void TestEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (shownSwitch ? backgroundOn : backgroundOff));

    const auto strip = stripArea();
    // A level of 0.25 on a strip 200 pixels wide fills 50.
    const auto filled = juce::roundToInt (shownLevel * (float) strip.getWidth());
    g.setColour (juce::Colour (stripEmpty));
    g.fillRect (strip);
    g.setColour (juce::Colour (stripFilled));
    g.fillRect (strip.withWidth (filled));

    for (int n = 0; n < cellCount; ++n)
    {
        g.setColour (juce::Colour (n == shownPosition ? cellCurrent : cellOther));
        g.fillRect (cellArea (n));
    }
}

void TestEditor::resized()
{
    button.setBounds (buttonArea());
}

void TestEditor::mouseDown (const juce::MouseEvent& e)
{
    if (!stripArea().contains (e.getPosition()))
        return;
    auto& level = processor.levelParameter();
    if (e.mods.isPopupMenu())
        processor.setFromEditor (TestEditorProcessor::levelIndex, 1.0f);
    else if (e.mods.isCtrlDown())
        processor.setFromEditor (TestEditorProcessor::levelIndex,
                                 level.convertTo0to1 (TestEditorProcessor::defaultLevel));
    else
    {
        // Only a plain press opens a gesture; the flag makes mouseUp close exactly that one, even
        // when the release lies outside the strip.
        dragging = true;
        level.beginChangeGesture();
        level.setValueNotifyingHost (levelAt (e.x));
    }
}

void TestEditor::mouseDrag (const juce::MouseEvent& e)
{
    if (dragging)
        processor.levelParameter().setValueNotifyingHost (levelAt (e.x));
}

void TestEditor::mouseUp (const juce::MouseEvent&)
{
    if (dragging)
        processor.levelParameter().endChangeGesture();
    dragging = false;
}

bool TestEditor::keyPressed (const juce::KeyPress& key)
{
    const auto step = key.getModifiers().isShiftDown() ? 4 : 1;
    int move = 0;
    if (key.isKeyCode (juce::KeyPress::leftKey))
        move = -step;
    else if (key.isKeyCode (juce::KeyPress::rightKey))
        move = step;
    else
        return false;

    auto& position = processor.positionParameter();
    // Shift and right from the second-last cell stops at the last one. The key counts as handled
    // even when nothing moves.
    const auto target = juce::jlimit (0, cellCount - 1, position.get() + move);
    processor.setFromEditor (TestEditorProcessor::positionIndex,
                             position.convertTo0to1 ((float) target));
    return true;
}

void TestEditor::timerCallback()
{
    const auto nowSwitch = processor.switchParameter().get();
    const auto nowLevel = processor.levelParameter().get();
    const auto nowPosition = processor.positionParameter().get();
    if (nowSwitch == shownSwitch && nowLevel == shownLevel && nowPosition == shownPosition)
        return;
    shownSwitch = nowSwitch;
    shownLevel = nowLevel;
    shownPosition = nowPosition;
    repaint();
}

float TestEditor::levelAt (int x) const
{
    const auto strip = stripArea();
    // A drag may leave the strip, so positions beyond its ends are held at 0 or 1.
    return juce::jlimit (0.0f, 1.0f, (float) (x - strip.getX()) / (float) strip.getWidth());
}

} // namespace testeditor
