// libFuzzer target: arbitrary bytes as a bank chunk or a program chunk or both, given to the
// product's processor, which must then render finite audio and save chunks of their exact
// sizes holding only normalised values.
#include "BinaryData.h"
#include "engine/Document.h"
#include "product/AudioProcessor.h"

#include <juce_events/juce_events.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace
{

constexpr double sampleRate = 44100.0;
constexpr int blockSize = 701; // more than one 512-sample span, and odd
constexpr int bankChunkSize = qn::DocumentBank::byteSize;
constexpr int programChunkSize = qn::DocumentProgram::byteSize;

void check (bool condition, const char* what)
{
    if (!condition)
    {
        std::fprintf (stderr, "state fuzzer: %s\n", what);
        std::abort();
    }
}

// The saved chunk has its size and holds only normalised values after the name field.
void checkSavedChunk (const juce::MemoryBlock& chunk, int size, const char* what)
{
    check (int (chunk.getSize()) == size, what);
    const auto* p = static_cast<const std::uint8_t*> (chunk.getData());
    const int paramsStart = size - 4 * qn::paramCount;
    for (int offset = paramsStart; offset < size; offset += 4)
    {
        const std::uint32_t bits =
            std::uint32_t (p[offset]) | (std::uint32_t (p[offset + 1]) << 8) |
            (std::uint32_t (p[offset + 2]) << 16) | (std::uint32_t (p[offset + 3]) << 24);
        float value;
        std::memcpy (&value, &bits, sizeof (value));
        check (value >= 0.0f && value <= 1.0f, "a saved value is outside 0 to 1");
    }
}

void renderOneBlock (juce::AudioProcessor& processor)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    for (int i = 0; i < blockSize; ++i)
    {
        const auto sample = float (std::sin (0.05 * i));
        buffer.setSample (0, i, sample);
        buffer.setSample (1, i, -sample);
    }
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, juce::uint8 (100)), 300);
    processor.processBlock (buffer, midi);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < blockSize; ++i)
            check (std::isfinite (buffer.getSample (channel, i)), "the output is not finite");
}

// One processor serves every input: building one renders all 16 waves, which would leave
// little time for the inputs. Each input starts from the default bank.
std::unique_ptr<juce::AudioProcessor> processor;

void restoreDefaultState()
{
    processor->setStateInformation (
        BinaryData::defaultBank_fxb + qn::Document::defaultBankHeaderSize, bankChunkSize);
}

} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    juce::initialiseJuce_GUI();
    processor = std::make_unique<qn::AudioProcessor>();
    processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor->prepareToPlay (sampleRate, blockSize);
    // Registered after JUCE's objects that live until shutdown (the timer thread), so this
    // runs before their static registry is destroyed.
    std::atexit (
        []
        {
            processor->releaseResources();
            processor.reset();
            juce::shutdownJuce_GUI();
        });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    // The first byte chooses the setters: bit 0 the bank setter, bit 1 the program setter,
    // both in that order; the rest is the chunk. The seeds carry that byte.
    if (size == 0 || size - 1 > std::size_t (std::numeric_limits<int>::max()))
        return 0;
    const auto setters = data[0];
    const auto* chunk = data + 1;
    const auto chunkSize = int (size - 1);

    restoreDefaultState();
    if ((setters & 1) != 0)
        processor->setStateInformation (chunk, chunkSize);
    renderOneBlock (*processor);
    if ((setters & 2) != 0)
        processor->setCurrentProgramStateInformation (chunk, chunkSize);
    renderOneBlock (*processor);

    juce::MemoryBlock bank, program;
    processor->getStateInformation (bank);
    processor->getCurrentProgramStateInformation (program);
    checkSavedChunk (bank, bankChunkSize, "the saved bank chunk has the wrong size");
    checkSavedChunk (program, programChunkSize, "the saved program chunk has the wrong size");
    return 0;
}
