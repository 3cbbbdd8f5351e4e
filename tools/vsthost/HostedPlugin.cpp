/*
 * Loads a VST 2 plug-in, exposes its parameters and chunks, and runs a whole buffer through it
 * offline in blocks. The static load() is the way to an object, so plugin holds an instance from
 * construction on. render() lends the plug-in a play head of its own, prepares it, and then for
 * each block applies parameter changes, gathers notes, processes and copies the result out.
 * Resources stay prepared after a render and are released by the destructor.
 */
#include "HostedPlugin.h"

#include "HostPlayHead.h"

#include <algorithm>

namespace vsthost
{

juce::String parameterLine (const ParameterInfo& p)
{
    return "param " + juce::String (p.index) + "\t" + p.name + "\t" + p.text + "\t" +
           juce::String (p.value, 9);
}

std::unique_ptr<HostedPlugin> HostedPlugin::load (const juce::String& path, double sampleRate,
                                                  int maxBlockSize, juce::String& error)
{
    // A relative path is resolved against the working directory, while an absolute one is kept as
    // it is.
    const juce::File file (juce::File::getCurrentWorkingDirectory().getChildFile (path));
    if (!file.existsAsFile())
    {
        error = "no plug-in file at " + file.getFullPathName();
        return nullptr;
    }

    juce::VSTPluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, file.getFullPathName());
    if (types.isEmpty())
    {
        error = file.getFullPathName() + " is not a loadable VST 2 plug-in";
        return nullptr;
    }

    // When a file describes several plug-ins, the first one is taken.
    auto instance =
        format.createInstanceFromDescription (*types[0], sampleRate, maxBlockSize, error);
    if (instance == nullptr)
    {
        // Keeps the reason given by the format and fills in a general one only when there is none,
        // so that a null result comes with an error text.
        if (error.isEmpty())
            error = "the plug-in at " + file.getFullPathName() + " could not be created";
        return nullptr;
    }

    return std::unique_ptr<HostedPlugin> (
        new HostedPlugin (std::move (instance), *types[0], sampleRate, maxBlockSize));
}

HostedPlugin::HostedPlugin (std::unique_ptr<juce::AudioPluginInstance> p, juce::PluginDescription d,
                            double rate, int block)
    : plugin (std::move (p))
    , desc (std::move (d))
    , sampleRate (rate)
    , maxBlockSize (block)
{
}

HostedPlugin::~HostedPlugin()
{
    // The play head is detached before the resources go, while the instance still exists.
    plugin->setPlayHead (nullptr);
    plugin->releaseResources();
}

juce::String HostedPlugin::uniqueIdText() const
{
    const auto id = (juce::uint32) desc.uniqueId;
    juce::String text;
    // Reads the id as four characters, highest byte first: 0x41424344 becomes "ABCD".
    for (int shift = 24; shift >= 0; shift -= 8)
        text += (juce::juce_wchar) ((id >> shift) & 0xff);
    return text;
}

int HostedPlugin::numInputs() const
{
    // This comes from the description copied at load, so it does not follow later changes to the
    // instance's buses.
    return desc.numInputChannels;
}

int HostedPlugin::numOutputs() const
{
    return desc.numOutputChannels;
}

bool HostedPlugin::acceptsMidi() const
{
    return plugin->acceptsMidi();
}

int HostedPlugin::numParameters() const
{
    return plugin->getParameters().size();
}

ParameterInfo HostedPlugin::parameter (int index) const
{
    auto* p = plugin->getParameters()[index];
    // The index must lie between 0 and numParameters() - 1, because the array yields null outside
    // that range.
    jassert (p != nullptr);
    return {index, p->getName (64), p->getCurrentValueAsText(), p->getValue()};
}

void HostedPlugin::setParameter (int index, float value)
{
    // An index out of range is ignored. The value is JUCE's normalised one, from 0 to 1.
    if (auto* p = plugin->getParameters()[index])
        p->setValue (value);
}

juce::AudioBuffer<float> HostedPlugin::render (const juce::AudioBuffer<float>& input,
                                               const RenderOptions& options)
{
    const int total = input.getNumSamples();
    const int block = std::max (1, options.blockSize);
    // At least two channels, even for a mono plug-in, because the loop below copies a stereo pair
    // in and out. A plug-in with more inputs or outputs gets room for all of them.
    const int channels = std::max ({2, desc.numInputChannels, desc.numOutputChannels});

    HostPlayHead playHead (sampleRate, options.bpm, options.ppqStart, !options.stopped);
    plugin->setPlayHead (&playHead);
    plugin->setNonRealtime (!options.realtime);
    // The plug-in must not receive a block larger than it was prepared for, so the larger of the
    // two sizes counts.
    plugin->prepareToPlay (sampleRate, std::max (block, maxBlockSize));

    auto parameters = options.parameters;
    // The loop below walks the changes once, in time order. A stable sort keeps changes at the
    // same sample in the caller's order, so the last one given wins.
    std::stable_sort (parameters.begin(), parameters.end(),
                      [] (const ParameterAt& a, const ParameterAt& b)
                      { return a.sample < b.sample; });
    size_t nextParameter = 0;

    juce::AudioBuffer<float> output (2, total);
    juce::AudioBuffer<float> work (channels, block);
    juce::MidiBuffer midi;

    for (int start = 0; start < total; start += block)
    {
        const int n = std::min (block, total - start);

        // Takes each change that falls before the end of this block. With blocks of 512, a change
        // at sample 700 takes effect from sample 512 on; one at or past the end of the input is
        // not applied.
        while (nextParameter < parameters.size() && parameters[nextParameter].sample < start + n)
        {
            setParameter (parameters[nextParameter].index, parameters[nextParameter].value);
            ++nextParameter;
        }

        midi.clear();
        // Notes may come in any order, since the whole list is searched for each block. Their
        // offsets count from the block's start: sample 700 lies at 188 in the block that starts at
        // 512.
        for (const auto& note : options.notes)
            if (note.sample >= start && note.sample < start + n)
            {
                const auto offset = (int) (note.sample - start);
                // A velocity of 0 or below ends the note instead of starting it.
                midi.addEvent (note.velocity > 0 ? juce::MidiMessage::noteOn (
                                                       1, note.note, (juce::uint8) note.velocity)
                                                 : juce::MidiMessage::noteOff (1, note.note),
                               offset);
            }

        // The last block may be shorter, and the buffer shrinks to it without reallocating.
        // Clearing it keeps the previous block's output out of the channels that the input does
        // not fill.
        work.setSize (channels, n, false, false, true);
        work.clear();
        for (int ch = 0; ch < 2; ++ch)
            work.copyFrom (ch, 0, input, ch, start, n);

        // The position must be set before processBlock(), during which the plug-in may ask for it.
        playHead.setSamplePosition (start);
        plugin->processBlock (work, midi);

        for (int ch = 0; ch < 2; ++ch)
            output.copyFrom (ch, start, work, ch, 0, n);
    }

    // playHead is local to this call, so the plug-in must let go of it before the return.
    plugin->setPlayHead (nullptr);
    return output;
}

juce::MemoryBlock HostedPlugin::getChunk (bool program)
{
    juce::MemoryBlock chunk;
    juce::VSTPluginFormat::getChunkData (plugin.get(), chunk, program);
    return chunk;
}

bool HostedPlugin::setChunk (const juce::MemoryBlock& chunk, bool program)
{
    return juce::VSTPluginFormat::setChunkData (plugin.get(), chunk.getData(),
                                                (int) chunk.getSize(), program);
}

} // namespace vsthost
