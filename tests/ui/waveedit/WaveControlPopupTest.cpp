// The popup menu of an editable wave view: its items, enablement and ticks, and the actions of
// the chosen ids (0, a dismissed menu, runs nothing). The menu's window itself is not opened
// here: outside a standalone application JUCE installs no X error handler, and a menu window
// on a display without a window manager ends the test program.
#include "WaveControlFixture.h"

#include "ui/waveedit/WaveControlPopup.h"

namespace
{

using qn::WaveControlPopup;
using waveedit_test::WaveControlTest;

// One menu item cut down to the four values the tests compare, so a whole menu can be checked
// against a list in one EXPECT_EQ.
struct Entry
{
    int id;
    juce::String text;
    bool enabled;
    bool ticked;

    bool operator== (const Entry& o) const
    {
        return id == o.id && text == o.text && enabled == o.enabled && ticked == o.ticked;
    }
};

// GoogleTest prints a mismatch through this. The two flags stand side by side, enabled first: the
// ticked snap item reads 10 "Snap to grid" 11.
std::ostream& operator<< (std::ostream& out, const Entry& e)
{
    return out << e.id << " \"" << e.text << "\" " << e.enabled << e.ticked;
}

// Section headers as id -1.
std::vector<Entry> entriesOf (const juce::PopupMenu& menu)
{
    std::vector<Entry> entries;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        // The menu's order is kept and headers take a place of their own, so the indices used in
        // the tests count headers too: index 0 is "Waveform" and index 9 is "Grid".
        entries.push_back (
            {item.isSectionHeader ? -1 : item.itemID, item.text, item.isEnabled, item.isTicked});
    }
    return entries;
}

class WaveControlPopupTest : public WaveControlTest
{
protected:
    WaveControlPopup popup{host.lookAndFeel};
};

TEST_F (WaveControlPopupTest, OfferItsItemsForAHorizontalViewWithAnOscilloscope)
{
    // A single point is enough for the mirror and randomize items but not for "Select all points".
    // Undo and redo stay off because their flags are left at the default, and id 11 is absent
    // because no bypass item is asked for.
    WaveControlPopup::State state;
    state.pointCount = 1;
    state.clipboardValid = true;
    state.snap = true;
    state.hasOscilloscope = true;
    state.rightShown = true;
    const std::vector<Entry> expected = {{-1, "Waveform", true, false},
                                         {1, "Select all points", false, false},
                                         {2, "Mirror on x-axis", true, false},
                                         {3, "Mirror on y-axis", true, false},
                                         {4, "Randomize points", true, false},
                                         {5, "Undo edit", false, false},
                                         {6, "Redo edit", false, false},
                                         {7, "Copy", true, false},
                                         {8, "Paste", true, false},
                                         {-1, "Grid", true, false},
                                         {9, "Show triplets grid", true, false},
                                         {10, "Snap to grid", true, true},
                                         {-1, "Oscilloskope", true, false},
                                         {12, "Show left channel", true, false},
                                         {13, "Show right channel", true, true},
                                         {14, "Freeze", true, false}};
    // Comparing the full list also catches an extra item, a missing one or a changed order.
    EXPECT_EQ (entriesOf (popup.build (state)), expected);
}

// One state object is carried through all four builds and only changed in places, so each block of
// expectations rests on the settings made above it.
TEST_F (WaveControlPopupTest, EnablementFollowsTheStateAndTheLayoutOptions)
{
    WaveControlPopup::State state;
    auto entries = entriesOf (popup.build (state));
    EXPECT_EQ (entries[2], (Entry{2, "Mirror on x-axis", false, false})); // no points
    EXPECT_EQ (entries[8], (Entry{8, "Paste", false, false}));
    // Two headers and the ids 1 to 10 make twelve.
    EXPECT_EQ (entries.size(), 12u); // no oscilloscope section

    state.pointCount = 2;
    state.canUndo = true;
    state.canRedo = true;
    state.simpleGrid = true;
    state.triplets = true;
    entries = entriesOf (popup.build (state));
    // Two points are enough for selecting all; the single point of the test above was not.
    EXPECT_TRUE (entries[1].enabled);
    EXPECT_FALSE (entries[3].enabled); // time mirror needs the full grid
    EXPECT_TRUE (entries[5].enabled);
    EXPECT_TRUE (entries[6].enabled);
    // The simple grid disables the triplets item but leaves its tick, which still shows the stored
    // setting.
    EXPECT_EQ (entries[10], (Entry{9, "Show triplets grid", false, true}));

    // Vertical: channels instead of the axes, no time mirror, no oscilloscope section.
    state.vertical = true;
    state.hasOscilloscope = true;
    entries = entriesOf (popup.build (state));
    EXPECT_EQ (entries[2].text, "Mirror channels");
    // With the time mirror left out rather than disabled, the item behind it moves up from index 4
    // to 3.
    EXPECT_EQ (entries[3].text, "Randomize points");
    // The section is left out although hasOscilloscope is true: the vertical layout overrides the
    // flag.
    EXPECT_EQ (entries.back().text, "Snap to grid");

    // A transfer readout has no time tools.
    state.vertical = false;
    state.transferReadout = true;
    state.bypassItem = true;
    state.bypassOn = true;
    entries = entriesOf (popup.build (state));
    std::vector<int> ids;
    for (const auto& e : entries)
        ids.push_back (e.id);
    // Both mirrors (2, 3), randomize (4) and triplets (9) are gone. Bypass (11) stands directly
    // behind "Select all points", so the order on screen is not the order of the ids.
    EXPECT_EQ (ids, (std::vector<int>{-1, 1, 11, 5, 6, 7, 8, -1, 10, -1, 12, 13, 14}));
    EXPECT_TRUE (entries[2].ticked);
}

TEST_F (WaveControlPopupTest, ChosenItemsRunTheirActions)
{
    options.editable = true;
    useScopes();
    auto& c = build();
    setPoint (0, 0, 1000, 0.2f, 1);
    setPoint (0, 1, 3000, 0.6f, 1);
    uitest::EventLog frozen (host.processorDispatcher, {qn::evScopeFrozen});

    c.runMenuItem (WaveControlPopup::itemMirrorValues);
    // Mirroring a level takes it from 1: 1 - 0.2 = 0.8.
    EXPECT_FLOAT_EQ (data->shapes[0].y[0], 0.8f);
    // The one edit leaves two entries on the stack; the undo and redo below step between the
    // levels 0.2 and 0.8.
    EXPECT_EQ (data->undoStacks[0].size(), 2u);
    c.runMenuItem (WaveControlPopup::itemUndo);
    EXPECT_FLOAT_EQ (data->shapes[0].y[0], 0.2f);
    c.runMenuItem (WaveControlPopup::itemRedo);
    EXPECT_FLOAT_EQ (data->shapes[0].y[0], 0.8f);
    c.runMenuItem (WaveControlPopup::itemMirrorTime);
    // The time mirror reverses the slots along with the positions: the point of slot 0 ends up in
    // slot 39, at 8191 - 1000 = 7191.
    EXPECT_EQ (data->shapes[0].x[39], 8191 - 1000);
    c.runMenuItem (WaveControlPopup::itemCopy);
    EXPECT_TRUE (data->clipboardValid);

    c.runMenuItem (WaveControlPopup::itemSelectAll);
    EXPECT_NE (c.getSelection(), nullptr);
    // Each id is paired with the flag it must flip, as a pointer to member, so a new toggle needs
    // only one more line here.
    for (const auto& [id, flag] :
         {std::pair{WaveControlPopup::itemTriplets, &qn::WaveEditData::tripletGrid},
          std::pair{WaveControlPopup::itemSnap, &qn::WaveEditData::snapToGrid},
          std::pair{WaveControlPopup::itemShowLeft, &qn::WaveEditData::scopeShowLeft},
          std::pair{WaveControlPopup::itemShowRight, &qn::WaveEditData::scopeShowRight},
          std::pair{WaveControlPopup::itemFreeze, &qn::WaveEditData::scopeFrozen}})
    {
        // Reading the flag first keeps the check independent of its default value.
        const bool before = (*data).*flag;
        c.runMenuItem (id);
        EXPECT_NE ((*data).*flag, before) << id;
    }
    host.tick();
    // The log listens for evScopeFrozen alone, so the one entry comes from the freeze item and the
    // other four toggles add nothing to it.
    EXPECT_EQ (frozen.entries.size(), 1u);

    // Bypass needs a parameter; without one nothing is sent.
    host.calls.clear();
    c.runMenuItem (WaveControlPopup::itemBypass);
    // 0 stands for a dismissed menu and 99 for an id that no item has; both must pass without a
    // parameter call.
    c.runMenuItem (0);
    c.runMenuItem (99);
    EXPECT_TRUE (host.calls.empty());
}

TEST_F (WaveControlPopupTest, BypassTogglesItsParameterInAGesture)
{
    options.editable = true;
    options.bypassParameterIndex = 17;
    auto& c = build();
    c.runMenuItem (WaveControlPopup::itemBypass);
    using Call = uitest::FakeControlHost::ParameterCall;
    // The order counts: the change to step 1 must lie between begin and end. Those two have no
    // value of their own and are logged with 0.
    EXPECT_EQ (host.calls, (std::vector<Call>{
                               {Call::begin, 17, 0}, {Call::setStep, 17, 1}, {Call::end, 17, 0}}));
}

} // namespace
