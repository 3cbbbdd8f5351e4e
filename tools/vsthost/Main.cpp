// vsthost: renders audio through a VST 2 plug-in and inspects it, from the command line.
#include "CommandLine.h"

#include <alsa/asoundlib.h>
#include <juce_events/juce_events.h>

namespace
{

// JUCE's hosting logs every plug-in load; the host's output is its own lines only.
class QuietLogger : public juce::Logger
{
    void logMessage (const juce::String&) override {}
};

// ALSA reports to stderr that a machine has no MIDI sequencer whenever a plug-in lists the
// MIDI devices; the process is the host's, so the host keeps those reports out of its output.
void ignoreAlsaError (const char*, int, const char*, int, const char*, ...) {}

} // namespace

int main (int argc, char* argv[])
{
    juce::ScopedJuceInitialiser_GUI juce;
    QuietLogger quiet;
    juce::Logger::setCurrentLogger (&quiet);
    snd_lib_error_set_handler (ignoreAlsaError);
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));
    const int exitCode = vsthost::runCommandLine (args);
    juce::Logger::setCurrentLogger (nullptr);
    return exitCode;
}
