/*
 * Turns a State into the wave view's popup menu and shows it without blocking. What appears, what
 * is greyed and what is ticked depends on the State alone, so the menu shows the values from the
 * moment it was built. The choice comes back later as an item id through the callback; nothing
 * here acts on it.
 */
#include "ui/waveedit/WaveControlPopup.h"

namespace qn
{

juce::PopupMenu WaveControlPopup::build (const State& state) const
{
    juce::PopupMenu menu;
    // The menu only refers to the look and feel, so that object has to outlive the menu.
    menu.setLookAndFeel (&menuLookAndFeel);
    const bool timeTools = !state.transferReadout;

    menu.addSectionHeader ("Waveform");
    menu.addItem (itemSelectAll, "Select all points", state.pointCount > 1);
    if (state.bypassItem)
        menu.addItem (itemBypass, "Bypass", true, state.bypassOn);
    // A vertical view gets one mirror entry, under the same id as the horizontal view's x-axis
    // mirror, so the handler sees one command for both.
    if (timeTools && state.vertical)
        menu.addItem (itemMirrorValues, "Mirror channels", state.pointCount > 0);
    if (timeTools && !state.vertical)
    {
        menu.addItem (itemMirrorValues, "Mirror on x-axis", state.pointCount > 0);
        menu.addItem (itemMirrorTime, "Mirror on y-axis",
                      state.pointCount > 0 && !state.simpleGrid);
    }
    if (timeTools)
        menu.addItem (itemRandomize, "Randomize points", state.pointCount > 0);
    menu.addItem (itemUndo, "Undo edit", state.canUndo);
    menu.addItem (itemRedo, "Redo edit", state.canRedo);
    menu.addItem (itemCopy, "Copy");
    menu.addItem (itemPaste, "Paste", state.clipboardValid);

    menu.addSectionHeader ("Grid");
    if (timeTools)
        menu.addItem (itemTriplets, "Show triplets grid", !state.simpleGrid, state.triplets);
    menu.addItem (itemSnap, "Snap to grid", true, state.snap);

    if (state.hasOscilloscope && !state.vertical)
    {
        menu.addSectionHeader ("Oscilloskope");
        menu.addItem (itemShowLeft, "Show left channel", true, state.leftShown);
        menu.addItem (itemShowRight, "Show right channel", true, state.rightShown);
        menu.addItem (itemFreeze, "Freeze", true, state.frozen);
    }
    return menu;
}

void WaveControlPopup::show (const State& state, juce::Point<int> screen, juce::Component& watched,
                             std::function<void (int)> chosen) const
{
    // The target is a strip 80 wide and 1 high, not a bare point: a press at (200, 100) gives x
    // 200 to 280.
    const auto options = juce::PopupMenu::Options()
                             .withTargetScreenArea ({screen.x, screen.y, 80, 1})
                             .withDeletionCheck (watched);
    // Returns at once; whatever the callback captures must still be valid when the menu answers.
    build (state).showMenuAsync (options, std::move (chosen));
}

} // namespace qn
