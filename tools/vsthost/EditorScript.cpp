/*
 * Turns option and value pairs into a list of actions and later plays the list on an open editor.
 * The order of calls is add for each option, then checkParameters and checkPoints once the plug-in
 * and the editor's size are known, then run, which does not repeat those checks. Errors are
 * returned as texts, and an empty text means success. add stores an action only when its value
 * parsed without a problem, so the later steps can rely on well-formed entries.
 */
#include "EditorScript.h"

namespace vsthost
{
namespace
{

// Accepts an optional minus and one to six digits, nothing else. getIntValue alone would read
// "12abc" as 12 and an empty text as 0; the length limit keeps the number well inside an int. On
// failure `value` is left as it was.
bool parseWhole (const juce::String& text, int& value)
{
    const auto digits = text.startsWithChar ('-') ? text.substring (1) : text;
    if (digits.isEmpty() || digits.length() > 6 || !digits.containsOnly ("0123456789"))
        return false;
    value = text.getIntValue();
    return true;
}

bool parsePoint (const juce::String& text, juce::Point<int>& point)
{
    const auto comma = text.indexOfChar (',');
    // "12,-3" gives (12, -3), while "1,2,3" fails because the rest after the first comma is not a
    // number. x may already be written when y fails, so the point counts only when the result is
    // true.
    return comma > 0 && parseWhole (text.substring (0, comma), point.x) &&
           parseWhole (text.substring (comma + 1), point.y);
}

// Splits "HEAD:shift+ctrl" (or "HEAD:shift:ctrl") into HEAD and the keys; `headParts` is how
// many ':'-separated parts the head has. Returns an error text for an unknown modifier.
juce::String splitModifiers (const juce::String& text, int headParts, juce::String& head,
                             juce::ModifierKeys& keys)
{
    // With headParts 2, "10,20:90,20:shift+ctrl" gives the head "10,20:90,20" and both keys. A
    // missing part reads as an empty string, so a drag with one point becomes "10,20:" and is
    // refused later by parsePoint.
    const auto parts = juce::StringArray::fromTokens (text, ":", "");
    juce::StringArray heads;
    for (int i = 0; i < headParts; ++i)
        heads.add (parts[i]);
    head = heads.joinIntoString (":");

    int flags = 0;
    for (int i = headParts; i < parts.size(); ++i)
        for (const auto& name : juce::StringArray::fromTokens (parts[i], "+", ""))
        {
            // Names are compared exactly, so "Shift" is an error. A repeated name changes nothing,
            // as the flags are combined with OR.
            if (name == "shift")
                flags |= juce::ModifierKeys::shiftModifier;
            else if (name == "ctrl")
                flags |= juce::ModifierKeys::ctrlModifier;
            else if (name == "alt")
                flags |= juce::ModifierKeys::altModifier;
            else
                return "the modifiers shift, ctrl and alt, not '" + name + "'";
        }
    keys = juce::ModifierKeys (flags);
    return {};
}

} // namespace

bool EditorScript::isAction (const juce::String& option)
{
    return juce::StringArray{"--wait", "--click", "--right-click", "--drag",
                             "--key",  "--print", "--screenshot"}
        .contains (option);
}

juce::String EditorScript::add (const juce::String& option, const juce::String& value)
{
    Action action;
    action.given = option + " " + value;
    juce::String head, problem;

    if (option == "--wait")
    {
        action.kind = Action::wait;
        if (!parseWhole (value, action.milliseconds) || action.milliseconds < 0)
            problem = "a whole number of milliseconds";
    }
    else if (option == "--click" || option == "--right-click")
    {
        action.kind = option == "--click" ? Action::click : Action::rightClick;
        problem = splitModifiers (value, 1, head, action.keys);
        // The point is parsed only when the modifiers were fine, so that their more precise
        // message is not overwritten.
        if (problem.isEmpty() && !parsePoint (head, action.from))
            problem = "X,Y[:MODS]";
    }
    else if (option == "--drag")
    {
        action.kind = Action::drag;
        problem = splitModifiers (value, 2, head, action.keys);
        if (problem.isEmpty() &&
            !(parsePoint (head.upToFirstOccurrenceOf (":", false, false), action.from) &&
              parsePoint (head.fromFirstOccurrenceOf (":", false, false), action.to)))
            problem = "X1,Y1:X2,Y2[:MODS]";
    }
    else if (option == "--key")
    {
        action.kind = Action::key;
        problem = splitModifiers (value, 1, action.keyName, action.keys);
        // EditorSession::pressKey asserts that the name has a key symbol, so unknown names have to
        // be stopped here.
        if (problem.isEmpty() && X11Desktop::keySymbolFor (action.keyName) == 0)
            problem = "a key's name (left, right, up, down, escape, return, tab, space, backspace, "
                      "delete, home, end, pageup, pagedown, f1 to f12, a letter or a digit)";
    }
    else if (option == "--print")
    {
        action.kind = Action::print;
        for (const auto& item : juce::StringArray::fromTokens (value, ",", ""))
        {
            int index = 0;
            if (!parseWhole (item, index) || index < 0)
                problem = "INDEX[,INDEX...]";
            // A bad item is added too, which does no harm: `problem` stays set and the whole
            // action is dropped below. The upper limit is left to checkParameters, as the
            // plug-in's parameter count is not known here.
            action.indices.push_back (index);
        }
        if (action.indices.empty())
            problem = "INDEX[,INDEX...]";
    }
    else if (option == "--screenshot")
    {
        action.kind = Action::screenshot;
        action.file = value;
        if (!value.endsWithIgnoreCase (".png"))
            problem = "a FILE.png";
    }
    else
        return "unknown action " + option;

    if (problem.isNotEmpty())
        return option + " takes " + problem + ", not '" + value + "'";
    actions.push_back (action);
    return {};
}

juce::String EditorScript::checkParameters (int numParameters) const
{
    // Only --print fills `indices`, so other actions pass. Negative numbers were refused by add;
    // with 10 parameters, 9 passes and 10 does not.
    for (const auto& action : actions)
        for (const auto index : action.indices)
            if (index >= numParameters)
                return action.given + ": the plug-in has " + juce::String (numParameters) +
                       " parameters";
    return {};
}

juce::String EditorScript::checkPoints (juce::Rectangle<int> editor) const
{
    for (const auto& action : actions)
    {
        const bool hasPoints = action.kind == Action::click || action.kind == Action::rightClick ||
                               action.kind == Action::drag;
        // Actions without points keep `from` at (0, 0), and hasPoints makes their result here
        // irrelevant. The right and bottom edges are exclusive: in an 800 x 600 editor at (0, 0),
        // 799,599 is inside and 800,10 is outside.
        const bool outside = !editor.contains (action.from) ||
                             (action.kind == Action::drag && !editor.contains (action.to));
        if (hasPoints && outside)
            return action.given + ": the point lies outside the " +
                   juce::String (editor.getWidth()) + " x " + juce::String (editor.getHeight()) +
                   " editor";
    }
    return {};
}

juce::String EditorScript::run (EditorSession& session, HostedPlugin& plugin, GestureLog* log,
                                std::ostream& out) const
{
    // Both take calls hand over what has gathered since the last call, so a line is not written
    // twice. `log` may be null; the host keys are still written then.
    const auto writeLog = [&]
    {
        if (log != nullptr)
            for (const auto& line : log->takeLines())
                out << line << "\n";
        for (const auto& key : session.takeHostKeys())
            out << "host key " << key << "\n";
    };
    for (const auto& action : actions)
    {
        // Writing before each action puts the lines gathered so far, including any from before the
        // first action, ahead of that action's own output.
        writeLog();
        if (const auto error = runOne (action, session, plugin, out); error.isNotEmpty())
            return error;
    }
    // The last action's effects may still be waiting on the plug-in's timers; without this their
    // lines could be missing from the final output.
    session.catchUp();
    writeLog();
    return {};
}

juce::String EditorScript::runOne (const Action& action, EditorSession& session,
                                   HostedPlugin& plugin, std::ostream& out) const
{
    switch (action.kind)
    {
        case Action::wait:
            session.wait (action.milliseconds);
            break;
        case Action::click:
        case Action::rightClick:
            session.click (action.from, action.keys, action.kind == Action::rightClick);
            break;
        case Action::drag:
            session.drag (action.from, action.to, action.keys);
            break;
        case Action::key:
            session.pressKey (action.keyName, action.keys);
            break;
        case Action::print:
            // Lets earlier clicks and keys reach the parameters first, so that the printed values
            // include their effect. The indices must have passed checkParameters.
            session.catchUp();
            for (const auto index : action.indices)
                out << parameterLine (plugin.parameter (index)) << "\n";
            break;
        case Action::screenshot:
        {
            const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (action.file);
            const auto image = session.screenshot();
            // FileOutputStream appends to an existing file, so an old picture has to go first or
            // the new one would be written after it. The screenshot itself does its own catching
            // up beforehand.
            file.deleteFile();
            juce::FileOutputStream stream (file);
            juce::PNGImageFormat png;
            if (!stream.openedOk() || !png.writeImageToStream (image, stream))
                return "cannot write " + file.getFullPathName();
            out << "wrote " << file.getFullPathName() << "\n";
            break;
        }
    }
    // Flushing after each successful action lets a reader of a pipe or file follow the script
    // while it runs.
    out.flush();
    return {};
}

} // namespace vsthost
