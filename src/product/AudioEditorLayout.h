// The product editor's fixed layout as one table: every part of the main face and of the
// advanced panel, with its place and size, its image, what it is bound to and its tip.
#pragma once

#include "graph/Dimensions.h"
#include "messaging/EventIds.h"
#include "product/ParameterIndices.h"
#include "ui/FilmStrip.h"
#include "ui/Font.h"
#include "ui/SkinInventory.h"
#include "ui/ValueToText.h"
#include "ui/waveedit/WaveCommands.h"
#include "ui/waveedit/WaveGeometry.h"

#include <array>

namespace qn::editorLayout
{

// The editor is built by a loop over the rows, in their order (which is also the order in
// which the parts are drawn on their panel); the skin generator draws its wells and captions
// under the same rows, and the tests check the window against them.
enum class Part
{
    closeButton,
    midiInMenu,
    midiInChannelMenu,
    midiInOctaveMenu,
    midiInNoteMenu,
    syncMenu,
    mixKnob,
    waveView,
    moveLeftButton,
    moveRightButton,
    advancedButton,
    waveButton,       // n = the wave, 0..15
    loopLengthButton, // n = the step of "Loop Length"
    makerLogo,
    partnerLogo,
    tipView,
    advancedTipView,
    updateLink
};

enum class Kind
{
    button,
    menu,
    knob,
    waveView,
    tipView,
    link
};

// The background panel, which fills the editor, or the advanced panel over it.
enum class Panel
{
    face,
    advanced
};

// Where a tip comes from: the row's own text, a help text, or the name of a web site.
enum class Tip
{
    none,
    text,
    moveWaveLeft,
    moveWaveRight,
    midiInMenu,
    midiInChannel,
    triggerNote,
    makerSite,
    partnerSite
};

struct Bounds
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The items of a menu, in order: item k has the id k + 1 and stands for step k.
struct MenuItems
{
    const char* const* texts = nullptr;
    int textCount = 0;
    // After the texts and a separator: the prefix followed by n, for n = first .. last.
    const char* numberedPrefix = nullptr;
    int first = 0;
    int last = -1;
    // After the texts: a separator and every MIDI input device, when there is one.
    bool inputDevices = false;
};

struct Row
{
    Part part = Part::closeButton;
    int n = 0;
    Kind kind = Kind::button;
    Panel panel = Panel::face;
    // Where the part lies on its panel, at the size it has there.
    Bounds bounds;
    int image = -1; // a SkinImageId
    Tip tip = Tip::none;
    const char* tipText = nullptr;

    // Buttons: the event a click posts, with a value (and another with Shift) when not -1.
    ButtonKind buttonKind = buttonKindHover;
    int eventId = evNone;
    int value = -1;
    int shiftValue = -1;
    int radioGroup = 0;

    // Knobs and menus: the parameter they are bound to.
    int parameter = -1;
    MenuItems items;

    // Knobs: what Ctrl-click sets, the value's text, and where the value label lies inside the
    // knob (bottom-left) and in which size; without a place it keeps the knob's own value row.
    float resetValue = 0.5f;
    ValueToText valueText = nullptr;
    Bounds valueLabel;
    FontKind valueFont = FontKind::value;

    // Tip views: one line that scrolls sideways, or lines that scroll up.
    bool singleLine = false;
};

inline constexpr std::array<const char*, waveCount> waveNames{
    "Free Punch",     "Quick Chain", "Classic Chain", "Mids Chain",         "Nice & Tight",
    "Tighter",        "High Chain",  "Extreme Short", "Subbass Chain",      "Subbass Tight",
    "Short Kick",     "Long Kick",   "Reverse Chain", "Reverse Long Chain", "Hardstyle Rhythm FX",
    "Weird Rhythm FX"};

inline constexpr std::array<const char*, loopLengthCount> loopLengthTips{
    "Set to 1/8 note.", "Set to 1/4 note.", "Set to 1/2 note.", "Set to 1 bar."};

inline constexpr const char* syncMenuTip =
    "Sync the effect to your host sequencer or retrigger it when playing a note. If set to "
    "\"1-Shot\", it will run exactly once when a new note is played. \"Retriggered\" and "
    "\"1-Shot\" only work if the plugin is receiving notes.";

inline constexpr const char* midiInItems[] = {"In From Host"};
inline constexpr const char* channelItems[] = {"All"};
inline constexpr const char* octaveItems[] = {"All Notes"};
inline constexpr const char* noteItems[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                            "F#", "G",  "G#", "A",  "A#", "B"};
inline constexpr const char* syncItems[] = {"Synced", "Retriggered", "1-Shot"};

namespace detail
{

constexpr Bounds framePlace (int x, int y, SkinImageId image)
{
    return {x, y, skinLayout (image).width, skinLayout (image).frameHeight};
}

template <size_t count>
constexpr MenuItems itemsOf (const char* const (&texts)[count],
                             const char* numberedPrefix = nullptr, int first = 0, int last = -1)
{
    return {texts, (int) count, numberedPrefix, first, last, false};
}

// A part drawn from one frame of a skin image, at the frame's size.
constexpr Row framed (Part part, Kind kind, Panel panel, int x, int y, SkinImageId image, Tip tip,
                      const char* text)
{
    Row row;
    row.part = part;
    row.kind = kind;
    row.panel = panel;
    row.bounds = framePlace (x, y, image);
    row.image = image;
    row.tip = tip;
    row.tipText = text;
    return row;
}

constexpr Row button (Part part, int x, int y, SkinImageId image, ButtonKind kind, int eventId,
                      Tip tip, const char* text = nullptr)
{
    auto row = framed (part, Kind::button, Panel::face, x, y, image, tip, text);
    row.buttonKind = kind;
    row.eventId = eventId;
    return row;
}

constexpr Row menu (Part part, int x, int y, int parameter, MenuItems items, Tip tip,
                    const char* text = nullptr)
{
    auto row = framed (part, Kind::menu, Panel::advanced, x, y, skinMenuStrip, tip, text);
    row.parameter = parameter;
    row.items = items;
    return row;
}

constexpr Row area (Part part, Kind kind, Panel panel, Bounds bounds)
{
    Row row;
    row.part = part;
    row.kind = kind;
    row.panel = panel;
    row.bounds = bounds;
    return row;
}

constexpr int rowCount = 16 + waveCount + loopLengthCount;

constexpr std::array<Row, rowCount> makeRows()
{
    std::array<Row, rowCount> rows{};
    int r = 0;

    auto close = button (Part::closeButton, 518, 33, skinCloseButton, buttonKindHover,
                         evHideAdvanced, Tip::none);
    close.panel = Panel::advanced;
    rows[r++] = close;

    auto midiIn =
        menu (Part::midiInMenu, 170, 55, paramMidiIn, itemsOf (midiInItems), Tip::midiInMenu);
    midiIn.items.inputDevices = true;
    rows[r++] = midiIn;
    rows[r++] = menu (Part::midiInChannelMenu, 170, 73, paramMidiInChannel,
                      itemsOf (channelItems, "Channel ", 1, 16), Tip::midiInChannel);
    rows[r++] = menu (Part::midiInOctaveMenu, 278, 55, paramMidiInOctave,
                      itemsOf (octaveItems, "Octave ", -2, 8), Tip::triggerNote);
    rows[r++] = menu (Part::midiInNoteMenu, 278, 73, paramMidiInNote, itemsOf (noteItems),
                      Tip::triggerNote);
    rows[r++] =
        menu (Part::syncMenu, 70, 55, paramSpeedType, itemsOf (syncItems), Tip::text, syncMenuTip);

    auto mix = area (Part::mixKnob, Kind::knob, Panel::face, {19, 74, 190, 220});
    mix.image = skinKnobStrip;
    mix.parameter = paramMix;
    mix.valueText = percentText;
    mix.valueLabel = {90, 164, 90, 20};
    mix.valueFont = FontKind::dialog;
    rows[r++] = mix;

    rows[r++] = area (Part::waveView, Kind::waveView, Panel::face,
                      {219, 19, WaveGeometry::width, WaveGeometry::height});

    auto left = button (Part::moveLeftButton, 456, 185, skinMoveLeftButton, buttonKindPressed,
                        evWaveCommand, Tip::moveWaveLeft);
    left.value = waveCommandLeft;
    left.shiftValue = waveCommandLeftFine;
    rows[r++] = left;
    auto right = button (Part::moveRightButton, 504, 185, skinMoveRightButton, buttonKindPressed,
                         evWaveCommand, Tip::moveWaveRight);
    right.value = waveCommandRight;
    right.shiftValue = waveCommandRightFine;
    rows[r++] = right;
    rows[r++] = button (Part::advancedButton, 552, 185, skinAdvancedButton, buttonKindPressed,
                        evShowAdvanced, Tip::text, "Show advanced settings.");

    for (int n = 0; n < waveCount; ++n)
    {
        // Wave n sits in column n / 2 and row n % 2 below the wave view.
        const int x = 216 + 48 * (n / 2);
        const int y = n % 2 == 0 ? 226 : 267;
        auto wave = button (Part::waveButton, x, y, skinWaveButton (n), buttonKindToggleHover,
                            evSelectWave + n, Tip::text, waveNames[(size_t) n]);
        wave.n = n;
        wave.radioGroup = 1;
        rows[r++] = wave;
    }
    for (int n = 0; n < loopLengthCount; ++n)
    {
        // The four lie side by side, one row along the wave view's top edge.
        const int x = 220 + skinLayout (skinLoopLengthButton (0)).width * n;
        auto length =
            button (Part::loopLengthButton, x, 10, skinLoopLengthButton (n), buttonKindToggleHover,
                    evSelectLoopLength + n, Tip::text, loopLengthTips[(size_t) n]);
        length.n = n;
        length.radioGroup = 2;
        rows[r++] = length;
    }

    rows[r++] = button (Part::makerLogo, 272, 188, skinMakerLogo, buttonKindHover, evVisitMakerSite,
                        Tip::makerSite);
    rows[r++] = button (Part::partnerLogo, 59, 13, skinPartnerLogo, buttonKindHover,
                        evVisitPartnerSite, Tip::partnerSite);

    auto tip = area (Part::tipView, Kind::tipView, Panel::face, {327, 203, 126, 20});
    tip.singleLine = true;
    rows[r++] = tip;
    rows[r++] = area (Part::advancedTipView, Kind::tipView, Panel::advanced, {75, 95, 450, 76});
    // Its width then follows its text.
    rows[r++] = area (Part::updateLink, Kind::link, Panel::advanced, {71, 261, 20, 14});
    return rows;
}

} // namespace detail

inline constexpr auto rows = detail::makeRows();

// The index of a part's row; n counts the wave and loop-length buttons.
constexpr size_t rowOf (Part part, int n = 0)
{
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].part == part && rows[r].n == n)
            return r;
    return rows.size();
}

constexpr const Row& row (Part part, int n = 0)
{
    return rows[rowOf (part, n)];
}

// Every row was filled, every button's strip holds the frames its kind shows, the menus' strip
// the menu's frames, and the knob's strip square frames (a knob counts its frames by its width).
static_assert (
    []
    {
        for (const auto& r : rows)
        {
            if (r.bounds.width <= 0 || r.bounds.height <= 0)
                return false;
            if (r.kind == Kind::button &&
                skinLayout (SkinImageId (r.image)).frames != FilmStrip::framesOfKind (r.buttonKind))
                return false;
        }
        const auto& knob = skinLayout (skinKnobStrip);
        return skinLayout (skinMenuStrip).frames == FilmStrip::menuFrames &&
               knob.width == knob.frameHeight;
    }(),
    "a row of the layout disagrees with the skin inventory");

} // namespace qn::editorLayout
