// The actions of `vsthost editor` in the order given: parsed from the command line, checked
// against the plug-in and its editor, then run on the open editor.
#pragma once

#include "EditorSession.h"
#include "GestureLog.h"
#include "HostedPlugin.h"

#include <ostream>
#include <vector>

namespace vsthost
{

class EditorScript
{
public:
    // True for the options that name an action: --wait MS, --click X,Y[:MODS],
    // --right-click X,Y[:MODS], --drag X1,Y1:X2,Y2[:MODS], --key NAME[:MODS],
    // --print INDEX[,INDEX...] and --screenshot FILE.png. MODS are shift, ctrl and alt, joined
    // by ':' or '+'.
    static bool isAction (const juce::String& option);

    // Adds the action; returns an error text, empty when `value` suits `option`.
    juce::String add (const juce::String& option, const juce::String& value);

    // An error text for a parameter the plug-in lacks, or a point outside the editor.
    juce::String checkParameters (int numParameters) const;
    juce::String checkPoints (juce::Rectangle<int> editor) const;

    // Runs the actions in order on the message thread, writing the lines of --print and
    // --screenshot, and after each action the log's lines and a "host key KEY" line for every
    // key that reached the host's window. Returns an error text. [message]
    juce::String run (EditorSession& session, HostedPlugin& plugin, GestureLog* log,
                      std::ostream& out) const;

private:
    struct Action
    {
        enum Kind
        {
            wait,
            click,
            rightClick,
            drag,
            key,
            print,
            screenshot
        };

        Kind kind = wait;
        juce::String given; // the option and its value, for messages
        int milliseconds = 0;
        juce::Point<int> from, to;
        juce::ModifierKeys keys;
        juce::String keyName;
        std::vector<int> indices;
        juce::String file;
    };

    juce::String runOne (const Action& action, EditorSession& session, HostedPlugin& plugin,
                         std::ostream& out) const;

    std::vector<Action> actions;
};

} // namespace vsthost
