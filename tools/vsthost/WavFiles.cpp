/*
 * Moves audio between WAV files and sample buffers, with failures returned as text. Most of the
 * care goes into who owns the stream at each step.
 */
#include "WavFiles.h"

namespace vsthost
{

juce::String readWav (const juce::File& file, juce::AudioBuffer<float>& out, double& sampleRate)
{
    juce::WavAudioFormat wav;
    auto stream = file.createInputStream();
    if (stream == nullptr)
        return "cannot open " + file.getFullPathName();

    // The reader takes over the stream, and the true argument has it deleted if no reader can be
    // made.
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (stream.release(), true));
    if (reader == nullptr)
        return file.getFullPathName() + " is not a WAV file";

    const auto length = (int) reader->lengthInSamples;
    out.setSize (2, length);
    out.clear();
    // Only the first two channels of a file are read. For a mono file the right one is filled by
    // the copy below.
    reader->read (&out, 0, length, 0, true, reader->numChannels > 1);
    if (reader->numChannels == 1)
        out.copyFrom (1, 0, out, 0, 0, length);
    sampleRate = reader->sampleRate;
    return {};
}

juce::String writeWav (const juce::File& file, const juce::AudioBuffer<float>& buffer,
                       double sampleRate)
{
    // JUCE's output stream appends to an existing file, so the old one has to go first.
    file.deleteFile();
    auto stream = file.createOutputStream();
    if (stream == nullptr)
        return "cannot write " + file.getFullPathName();

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (
        stream.get(), sampleRate, (unsigned int) buffer.getNumChannels(), 32, {}, 0));
    if (writer == nullptr)
        return "cannot write a WAV file to " + file.getFullPathName();
    // The writer now owns the stream. Releasing it any earlier would leak it when no writer is
    // made.
    stream.release();

    if (!writer->writeFromAudioSampleBuffer (buffer, 0, buffer.getNumSamples()))
        return "writing " + file.getFullPathName() + " failed";
    return {};
}

} // namespace vsthost
