// Opens and closes a hosted plug-in's editor again and again while other threads render blocks
// of odd sizes, automate parameters from the host's side and save and load state chunks: the
// load under which a plug-in's editor must come and go safely.
#pragma once

#include "HostedPlugin.h"

#include <vector>

namespace vsthost
{

struct EditorLifetimeLoad
{
    int cycles = 20;
    // How long the message loop runs with each editor open: 0, 1 and 2 times this in turn, so
    // that some editors close before they have painted.
    int openMilliseconds = 40;
    std::vector<int> blockSizes{1, 7, 64, 127, 333, 512, 2};
};

struct EditorLifetimeReport
{
    int editorsOpened = 0;
    juce::int64 blocksRendered = 0;
    juce::int64 parametersSet = 0;
    juce::int64 statesLoaded = 0;
};

// Runs the load on the plug-in and returns what was done. The plug-in must have an editor.
// [message]
EditorLifetimeReport stressEditorLifetime (HostedPlugin& plugin, const EditorLifetimeLoad& load);

} // namespace vsthost
