// The event ids shared by the whole system.
#pragma once

namespace qn
{

// Action ids 0, 1 and 2 travel in the single-slot repaint lanes of a queued dispatcher.
constexpr int evWaveRendered = 1;
constexpr int evScopeBlock = 2;
// The default id of every event; an id of 3 on a button or a menu means "post nothing".
constexpr int evNone = 3;
constexpr int evStatusText = 4;
constexpr int evErrorMessage = 5;
constexpr int evProgramName = 6;
constexpr int evProgramLoaded = 7;
constexpr int evProgramModified = 9;
constexpr int evWaveCommand = 16;
constexpr int evToggleValueGrid = 22;
constexpr int evToggleScopeFreeze = 30;
constexpr int evScopeFrozen = 31;
constexpr int evScopeUnfrozen = 32;
constexpr int evToggleScopeTrace1 = 33;
constexpr int evToggleScopeTrace2 = 34;
constexpr int evToggleScopeLeft = 35;
constexpr int evToggleScopeRight = 36;
constexpr int evToggleScopeMode = 37;
constexpr int evSelectionShown = 40;
constexpr int evDeleteSelection = 41;
constexpr int evSelectionCleared = 42;
constexpr int evAudioReleased = 43;
constexpr int evAudioPrepared = 44;
constexpr int evDragDropped = 82;
constexpr int evDragHoverOn = 84;
constexpr int evDragHoverOff = 85;
constexpr int evEnableControls = 88;
constexpr int evDisableControls = 89;
constexpr int evToggleMidiLearn = 90;
constexpr int evMidiLearned = 91;
constexpr int evMidiUnmapped = 92;
constexpr int evMidiMapping = 93;
constexpr int evMidiLearnOn = 94;
constexpr int evMidiLearnOff = 95;
constexpr int evMidiLearnTarget = 96;
constexpr int evMidiLearnRelease = 97;
// Wave n (0..15) is selected by evSelectWave + n.
constexpr int evSelectWave = 104;
// Loop length n (0..3) is selected by evSelectLoopLength + n.
constexpr int evSelectLoopLength = 120;
constexpr int evShowAdvanced = 143;
constexpr int evHideAdvanced = 144;
constexpr int evVisitMakerSite = 145;
constexpr int evVisitPartnerSite = 146;
constexpr int evOpenUrl = 147;

} // namespace qn
