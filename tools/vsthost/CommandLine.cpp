/*
 * Reads the command line, picks one of four commands and runs it on a plug-in. Each command takes
 * its operands and options from an Arguments walker, checks what it can before loading the
 * plug-in, and then calls HostedPlugin, the WAV and signal helpers or the editor classes. A
 * failure found on the way, a bad option as much as an unreadable file, is thrown as UsageError,
 * and runCommandLine turns it into one line on the error stream and exit code 2.
 */
#include "CommandLine.h"

#include "EditorScript.h"
#include "HostedPlugin.h"
#include "RenderThread.h"
#include "Signals.h"
#include "WavFiles.h"

#include <iostream>

namespace vsthost
{
namespace
{

const char* const usage =
    "usage: vsthost info PLUGIN\n"
    "       vsthost render PLUGIN (--in FILE.wav | --signal sine:FREQ[:AMP] | const:VALUE | "
    "noise[:SEED])\n"
    "               [--seconds S] [--rate HZ] [--block N] [--bpm B] [--ppq-start P] [--stopped]\n"
    "               [--note SAMPLE:NOTE[:VELOCITY]]... [--set INDEX=VALUE[@SAMPLE]]... "
    "[--realtime]\n"
    "               [--state FILE [--program]] --out FILE.wav\n"
    "       vsthost state save PLUGIN FILE [--program]\n"
    "       vsthost state load PLUGIN FILE [--program]\n";

// Printed straight after the usage text, so it has no "usage:" of its own and its lines are
// indented to match.
const char* const editorUsage =
    "       vsthost editor PLUGIN [--signal SIGNAL] [--rate HZ] [--block N] [--bpm B]\n"
    "               [--state FILE [--program]] [--set INDEX=VALUE]... [--gestures]\n"
    "               [--wait MS | --click X,Y[:MODS] | --right-click X,Y[:MODS] |\n"
    "                --drag X1,Y1:X2,Y2[:MODS] | --key NAME[:MODS] | --print INDEX[,INDEX...] |\n"
    "                --screenshot FILE.png]...   (MODS: shift, ctrl, alt joined by + or :)\n";

// Not derived from std::exception, so a handler for that type would let it pass; runCommandLine
// catches it by its own type.
struct UsageError
{
    juce::String message;
};

// Walks the arguments after the verb, handing out option values.
class Arguments
{
public:
    // Keeps a reference to the list, which must outlive the walker. `first` is the index of the
    // first argument to hand out.
    Arguments (const juce::StringArray& a, int first)
        : args (a)
        , next (first)
    {
    }

    bool done() const { return next >= args.size(); }
    // Does not check for the end, so callers ask done() first.
    juce::String take() { return args[next++]; }

    // The next argument is taken whatever it looks like, so in "--in --out" the file name is
    // "--out". `option` serves only for the message.
    juce::String value (const juce::String& option)
    {
        if (done())
            throw UsageError{option + " needs a value"};
        return take();
    }

    // The characters are checked first because getDoubleValue reports no error and turns a word
    // into 0. Words such as "nan" and "inf" are refused here too. Ranges are left to the caller.
    double number (const juce::String& option)
    {
        const auto text = value (option).trim();
        if (!text.containsOnly ("0123456789.-+eE") || text.isEmpty())
            throw UsageError{option + " needs a number, not '" + text + "'"};
        return text.getDoubleValue();
    }

private:
    const juce::StringArray& args;
    int next;
};

// Digits only: a sign, a space, a decimal point or an empty text is refused. `what` begins the
// message, so it names the value for the user.
juce::int64 parseWhole (const juce::String& text, const juce::String& what)
{
    if (text.isEmpty() || !text.containsOnly ("0123456789"))
        throw UsageError{what + " must be a whole number, not '" + text + "'"};
    return text.getLargeIntValue();
}

// "4410:60" gives sample 4410, note 60 and the default velocity 100; "4410:60:90" sets the
// velocity to 90. An empty part, as in "4410::90", is refused by parseWhole.
NoteAt parseNote (const juce::String& text)
{
    const auto parts = juce::StringArray::fromTokens (text, ":", "");
    if (parts.size() < 2 || parts.size() > 3)
        throw UsageError{"--note takes SAMPLE:NOTE[:VELOCITY], not '" + text + "'"};
    NoteAt note;
    note.sample = parseWhole (parts[0], "a note's sample");
    note.note = (int) parseWhole (parts[1], "a note number");
    note.velocity = parts.size() > 2 ? (int) parseWhole (parts[2], "a velocity") : 100;
    if (note.note > 127 || note.velocity > 127)
        throw UsageError{"note and velocity run from 0 to 127 in '" + text + "'"};
    return note;
}

// "3=0.5@4410" gives index 3, value 0.5 and sample 4410. Without an "@" the sample stays as
// ParameterAt initialises it. The index cannot be compared with the plug-in's parameter count yet,
// as options are parsed before the plug-in is loaded.
ParameterAt parseSet (const juce::String& text)
{
    const auto equals = text.indexOfChar ('=');
    // Covers both a missing "=" (-1) and one with no index before it (0).
    if (equals <= 0)
        throw UsageError{"--set takes INDEX=VALUE[@SAMPLE], not '" + text + "'"};
    ParameterAt set;
    set.index = (int) parseWhole (text.substring (0, equals), "a parameter index");
    auto rest = text.substring (equals + 1);
    if (const auto at = rest.indexOfChar ('@'); at >= 0)
    {
        // The sample has to be read before `rest` is shortened to the value.
        set.sample = parseWhole (rest.substring (at + 1), "a sample position");
        rest = rest.substring (0, at);
    }
    if (rest.isEmpty() || !rest.containsOnly ("0123456789.-+eE"))
        throw UsageError{"--set needs a number value, not '" + rest + "'"};
    set.value = rest.getFloatValue();
    return set;
}

// Turns a failed load into a UsageError, so callers can use the result without testing for null.
std::unique_ptr<HostedPlugin> loadPlugin (const juce::String& path, double rate, int block)
{
    juce::String error;
    auto plugin = HostedPlugin::load (path, rate, block, error);
    if (plugin == nullptr)
        throw UsageError{"cannot load plug-in: " + error};
    return plugin;
}

void printParameters (HostedPlugin& plugin)
{
    for (int i = 0; i < plugin.numParameters(); ++i)
        std::cout << parameterLine (plugin.parameter (i)) << "\n";
}

int info (Arguments& args)
{
    // The verb stands in for an option name here, so a missing path reads "info needs a value".
    const auto path = args.value ("info");
    if (!args.done())
        throw UsageError{"info takes only the plug-in path"};
    auto plugin = loadPlugin (path, 44100.0, 512);
    const auto& d = plugin->description();
    std::cout << "name: " << d.name << "\n"
              << "id: " << plugin->uniqueIdText() << " (0x"
              << juce::String::toHexString (d.uniqueId) << ")\n"
              << "version: " << d.version << "\n"
              << "inputs: " << plugin->numInputs() << "\n"
              << "outputs: " << plugin->numOutputs() << "\n"
              << "instrument: " << (d.isInstrument ? "yes" : "no") << "\n"
              << "midi-in: " << (plugin->acceptsMidi() ? "yes" : "no") << "\n"
              << "parameters: " << plugin->numParameters() << "\n";
    printParameters (*plugin);
    return 0;
}

juce::MemoryBlock readFile (const juce::String& path)
{
    juce::MemoryBlock data;
    // A relative path is taken from the working directory; getChildFile returns an absolute one as
    // it is.
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (path);
    if (!file.loadFileAsData (data))
        throw UsageError{"cannot read " + file.getFullPathName()};
    return data;
}

void loadState (HostedPlugin& plugin, const juce::String& path, bool program)
{
    if (!plugin.setChunk (readFile (path), program))
        throw UsageError{"the plug-in did not take the state in " + path};
}

// Works in three steps: collect the options in any order, check them together, then prepare the
// input, load the plug-in and render. Repeating an option replaces its earlier value, except for
// --note and --set, which add up.
int render (Arguments& args)
{
    const auto path = args.value ("render");
    juce::String inPath, signal, outPath, statePath;
    double seconds = 2.0, rate = 44100.0;
    bool rateGiven = false, stateIsProgram = false;
    RenderOptions options;

    while (!args.done())
    {
        const auto option = args.take();
        if (option == "--in")
            inPath = args.value (option);
        else if (option == "--signal")
            signal = args.value (option);
        else if (option == "--seconds")
            seconds = args.number (option);
        else if (option == "--rate")
        {
            rate = args.number (option);
            // Remembered because the default rate gives way to that of the input file, while one
            // asked for does not.
            rateGiven = true;
        }
        else if (option == "--block")
            options.blockSize = (int) parseWhole (args.value (option), "--block");
        else if (option == "--bpm")
            options.bpm = args.number (option);
        else if (option == "--ppq-start")
            options.ppqStart = args.number (option);
        else if (option == "--stopped")
            options.stopped = true;
        else if (option == "--note")
            options.notes.push_back (parseNote (args.value (option)));
        else if (option == "--set")
            options.parameters.push_back (parseSet (args.value (option)));
        else if (option == "--realtime")
            options.realtime = true;
        else if (option == "--state")
            statePath = args.value (option);
        else if (option == "--program")
            stateIsProgram = true;
        else if (option == "--out")
            outPath = args.value (option);
        else
            throw UsageError{"unknown option " + option};
    }

    if (outPath.isEmpty())
        throw UsageError{"render needs --out FILE.wav"};
    // The two sides are equal when both options are missing and also when both are given, so one
    // test refuses both cases.
    if (inPath.isEmpty() == signal.isEmpty())
        throw UsageError{"render needs exactly one of --in and --signal"};
    // The upper limits also keep the length of a generated signal within an int: 600 s at 768000
    // Hz make 460800000 samples.
    if (options.blockSize < 1 || rate < 1000.0 || rate > 768000.0 || seconds <= 0.0 ||
        seconds > 600.0)
        throw UsageError{"block must be at least 1, rate 1000 to 768000 Hz, seconds 0 to 600"};
    if (options.bpm <= 0.0)
        throw UsageError{"--bpm must be above 0"};

    juce::AudioBuffer<float> input;
    if (inPath.isNotEmpty())
    {
        double fileRate = rate;
        const auto error = readWav (juce::File::getCurrentWorkingDirectory().getChildFile (inPath),
                                    input, fileRate);
        if (error.isNotEmpty())
            throw UsageError{error};
        // From here on the file's rate applies to the plug-in and to the written file.
        if (!rateGiven)
            rate = fileRate;
    }
    else
    {
        // Rounded, so that a product just under a whole number does not lose a sample. --seconds
        // matters only here; with --in the file supplies the input.
        const auto error = makeSignal (signal, rate, (int) std::llround (seconds * rate), input);
        if (error.isNotEmpty())
            throw UsageError{error};
    }

    // Loaded only now because the rate may have come from the input file. The state goes in before
    // rendering, and the --set values travel in the options, so they come on top of it.
    auto plugin = loadPlugin (path, rate, options.blockSize);
    if (statePath.isNotEmpty())
        loadState (*plugin, statePath, stateIsProgram);

    const auto output = plugin->render (input, options);
    const auto outFile = juce::File::getCurrentWorkingDirectory().getChildFile (outPath);
    const auto error = writeWav (outFile, output, rate);
    if (error.isNotEmpty())
        throw UsageError{error};
    std::cout << "wrote " << outFile.getFullPathName() << "\n";
    return 0;
}

// Expects the action, the plug-in and the file in that order, then options. The messages for a
// missing operand repeat the action as typed.
int state (Arguments& args)
{
    const auto action = args.value ("state");
    const auto path = args.value ("state " + action);
    const auto file = args.value ("state " + action);
    bool program = false;
    while (!args.done())
    {
        const auto option = args.take();
        if (option != "--program")
            throw UsageError{"unknown option " + option};
        program = true;
    }
    // After this test anything but "save" is "load", which the code below relies on.
    if (action != "save" && action != "load")
        throw UsageError{"state takes save or load, not '" + action + "'"};

    auto plugin = loadPlugin (path, 44100.0, 512);
    if (action == "save")
    {
        const auto chunk = plugin->getChunk (program);
        const auto out = juce::File::getCurrentWorkingDirectory().getChildFile (file);
        if (!out.replaceWithData (chunk.getData(), chunk.getSize()))
            throw UsageError{"cannot write " + out.getFullPathName()};
        std::cout << "wrote " << chunk.getSize() << " bytes to " << out.getFullPathName() << "\n";
        return 0;
    }
    loadState (*plugin, file, program);
    // Lists the values the plug-in reports once it has taken the state.
    printParameters (*plugin);
    return 0;
}

// Shows the plug-in's editor in a window while audio renders at real-time pace, and runs the
// actions on it in order.
int editor (Arguments& args)
{
    const auto path = args.value ("editor");
    juce::String signal = "sine:220:0.5", statePath;
    double rate = 44100.0, bpm = 120.0;
    int block = 512;
    bool stateIsProgram = false, gestures = false;
    std::vector<ParameterAt> sets;
    EditorScript script;

    while (!args.done())
    {
        const auto option = args.take();
        if (EditorScript::isAction (option))
        {
            // Actions are only collected here and run at the very end, so their order among
            // themselves counts but their place among the other options does not.
            if (const auto error = script.add (option, args.value (option)); error.isNotEmpty())
                throw UsageError{error};
        }
        else if (option == "--signal")
            signal = args.value (option);
        else if (option == "--rate")
            rate = args.number (option);
        else if (option == "--block")
            block = (int) parseWhole (args.value (option), "--block");
        else if (option == "--bpm")
            bpm = args.number (option);
        else if (option == "--state")
            statePath = args.value (option);
        else if (option == "--program")
            stateIsProgram = true;
        else if (option == "--set")
        {
            const auto text = args.value (option);
            // These values are applied once, before the audio starts, so a sample position would
            // have no meaning.
            if (text.containsChar ('@'))
                throw UsageError{"--set takes INDEX=VALUE here, not '" + text + "'"};
            sets.push_back (parseSet (text));
        }
        else if (option == "--gestures")
            gestures = true;
        else
            throw UsageError{"unknown option " + option};
    }

    if (block < 1 || block > 65536 || rate < 1000.0 || rate > 768000.0)
        throw UsageError{"block must be 1 to 65536, rate 1000 to 768000 Hz"};
    if (bpm <= 0.0)
        throw UsageError{"--bpm must be above 0"};

    RenderThread::Settings settings;
    settings.sampleRate = rate;
    settings.blockSizes = {block};
    settings.bpm = bpm;
    // Four seconds of signal, 176400 samples at 44100 Hz. At the highest rate allowed it is
    // 3072000, well within an int.
    if (const auto error = makeSignal (signal, rate, (int) (4 * rate), settings.signal);
        error.isNotEmpty())
        throw UsageError{error};

    auto plugin = loadPlugin (path, rate, block);
    if (!plugin->instance().hasEditor())
        throw UsageError{"the plug-in has no editor"};
    // Needs the parameter count, so it has to wait for the plug-in, but it comes before any audio
    // or window is started.
    if (const auto error = script.checkParameters (plugin->numParameters()); error.isNotEmpty())
        throw UsageError{error};
    if (statePath.isNotEmpty())
        loadState (*plugin, statePath, stateIsProgram);
    // Applied after the state, so that a --set wins over the value stored there. Indices start at
    // 0: with 8 parameters, 7 is the last one accepted.
    for (const auto& set : sets)
    {
        if (set.index >= plugin->numParameters())
            throw UsageError{"--set " + juce::String (set.index) + ": the plug-in has " +
                             juce::String (plugin->numParameters()) + " parameters"};
        plugin->setParameter (set.index, set.value);
    }

    // The settings are moved into the thread object and must not be used afterwards. It is
    // declared after the plug-in, so on a throw it is destroyed first, while the plug-in still
    // exists; the log and the session, declared later still, go before it.
    RenderThread render (*plugin, std::move (settings));
    render.start();
    std::unique_ptr<GestureLog> log;
    // Created before the editor opens. Without --gestures the pointer stays null and is passed to
    // the script like that.
    if (gestures)
        log = std::make_unique<GestureLog> (plugin->instance());

    juce::String error;
    auto session = EditorSession::open (plugin->instance(), error);
    if (session == nullptr)
        throw UsageError{error};
    const auto bounds = session->editorBounds();
    // Points can be compared with the editor's size only once it is open.
    if (error = script.checkPoints (bounds); error.isNotEmpty())
        throw UsageError{error};

    // std::endl flushes, so the size is out before the script starts to act.
    std::cout << "editor: " << bounds.getWidth() << " x " << bounds.getHeight() << std::endl;
    // The error is kept instead of thrown at once, so that the editor is closed and the audio
    // stopped, in that order, whether or not the script succeeded.
    error = script.run (*session, *plugin, log.get(), std::cout);
    session.reset();
    render.stop();
    if (error.isNotEmpty())
        throw UsageError{error};
    return 0;
}

} // namespace

// Expects the verb as the first argument, without the program's name before it. Returns 0 on
// success and 2 after a UsageError; exceptions of other types pass through to the caller.
int runCommandLine (const juce::StringArray& args)
{
    try
    {
        if (args.isEmpty())
            throw UsageError{"no command given"};
        // Starts at 1 because the verb, args[0], is handled here.
        Arguments rest (args, 1);
        const auto verb = args[0];
        if (verb == "info")
            return info (rest);
        if (verb == "render")
            return render (rest);
        if (verb == "state")
            return state (rest);
        if (verb == "editor")
            return editor (rest);
        if (verb == "--help" || verb == "help")
        {
            // Help that was asked for goes to standard output and counts as success, while errors
            // go to the error stream.
            std::cout << usage << editorUsage;
            return 0;
        }
        throw UsageError{"unknown command '" + verb + "'"};
    }
    catch (const UsageError& e)
    {
        std::cerr << "vsthost: " << e.message << "\n";
        return 2;
    }
}

} // namespace vsthost
