// The product editor's fixed layout as data: where each control of the main face and of the
// advanced panel sits, and the names of the waves and loop lengths its radio buttons choose.
#pragma once

#include "graph/Dimensions.h"

#include <array>

namespace qn::editorLayout
{

struct Position
{
    int x;
    int y;
};

// The main face (relative to the background panel, which fills the editor).
inline constexpr Position mixKnobAsked{28, 76}; // addKnob places it at (19, 74)
inline constexpr int mixKnobWidth = 190;
inline constexpr int mixKnobHeight = 220;
inline constexpr int mixValueLabel[4]{90, 164, 90, 20};
inline constexpr Position waveViewAt{219, 19};
inline constexpr Position moveLeftButtonAt{456, 185};
inline constexpr Position moveRightButtonAt{504, 185};
inline constexpr Position advancedButtonAt{552, 185};
inline constexpr Position makerLogoAt{272, 188};
inline constexpr Position partnerLogoAt{59, 13};
inline constexpr int tipViewBounds[4]{327, 203, 126, 20};

// Wave n sits in column n / 2 and row n % 2.
constexpr Position waveButtonAt (int n)
{
    return {216 + 48 * (n / 2), n % 2 == 0 ? 226 : 267};
}

inline constexpr std::array<const char*, waveCount> waveNames{
    "Free Punch",     "Quick Chain", "Classic Chain", "Mids Chain",         "Nice & Tight",
    "Tighter",        "High Chain",  "Extreme Short", "Subbass Chain",      "Subbass Tight",
    "Short Kick",     "Long Kick",   "Reverse Chain", "Reverse Long Chain", "Hardstyle Rhythm FX",
    "Weird Rhythm FX"};

// Steps 0..3 of "Loop Length", each with its tip.
inline constexpr std::array<Position, 4> loopLengthButtonsAt{
    {{220, 10}, {248, 10}, {276, 10}, {304, 10}}};
inline constexpr std::array<const char*, 4> loopLengthTips{"Set to 1/8 note.", "Set to 1/4 note.",
                                                           "Set to 1/2 note.", "Set to 1 bar."};

// The advanced panel (relative to the panel, which covers the editor).
inline constexpr Position closeButtonAt{518, 33};
inline constexpr Position midiInMenuAt{170, 55};
inline constexpr Position midiInChannelMenuAt{170, 73};
inline constexpr Position midiInOctaveMenuAt{278, 55};
inline constexpr Position midiInNoteMenuAt{278, 73};
inline constexpr Position syncMenuAt{70, 55};
inline constexpr int advancedTipViewBounds[4]{75, 95, 450, 76};
inline constexpr int updateLinkBounds[4]{71, 261, 20, 14};

} // namespace qn::editorLayout
