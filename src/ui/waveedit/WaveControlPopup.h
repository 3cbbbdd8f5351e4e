// The wave editor's popup menu: selection, mirroring, randomising, undo and redo, the
// clipboard, the grid switches and the oscilloscope switches.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace qn
{

// Built for one right-button press and kept by its owner until the menu has answered. Message
// thread only.
class WaveControlPopup
{
public:
    // The ids of the items; 0 means the menu was dismissed.
    enum Item
    {
        itemNone = 0,
        itemSelectAll = 1,
        itemMirrorValues = 2,
        itemMirrorTime = 3,
        itemRandomize = 4,
        itemUndo = 5,
        itemRedo = 6,
        itemCopy = 7,
        itemPaste = 8,
        itemTriplets = 9,
        itemSnap = 10,
        // Offered only with State::bypassItem, which no view of the product sets.
        itemBypass = 11,
        itemShowLeft = 12,
        itemShowRight = 13,
        itemFreeze = 14,
        // No menu carries it: the raw export is there for a build that offers it.
        itemExport = 15
    };

    // What the menu offers and ticks.
    struct State
    {
        bool simpleGrid = false;
        bool transferReadout = false;
        bool vertical = false;
        int pointCount = 0;
        bool canUndo = false;
        bool canRedo = false;
        bool clipboardValid = false;
        bool triplets = false;
        bool snap = false;
        // "Bypass" and its tick; the product's view never offers it.
        bool bypassItem = false;
        bool bypassOn = false;
        bool hasOscilloscope = false;
        bool leftShown = false;
        bool rightShown = false;
        bool frozen = false;
    };

    explicit WaveControlPopup (juce::LookAndFeel& lookAndFeel) noexcept
        : menuLookAndFeel (lookAndFeel)
    {
    }
    virtual ~WaveControlPopup() = default;

    // The menu's items, in menu order.
    juce::PopupMenu build (const State& state) const;
    // Shows the menu below the screen point and calls back with the chosen id, 0 when it was
    // dismissed. The menu closes by itself when the watched component goes.
    void show (const State& state, juce::Point<int> screen, juce::Component& watched,
               std::function<void (int)> chosen) const;

private:
    juce::LookAndFeel& menuLookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveControlPopup)
};

} // namespace qn
