/*
 * Owns three parameters that the editor changes, the audio gain reads and the saved state stores.
 * Their order of registration ties these together: it sets the indices used by the editor and the
 * order of the values in the state.
 */
#include "TestEditorProcessor.h"

#include "TestEditor.h"

namespace testeditor
{
namespace
{

constexpr juce::uint32 stateMagic = 0x54576564; // "TWed"

} // namespace

TestEditorProcessor::TestEditorProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo()))
    , toggle (new juce::AudioParameterBool ({"switch", 1}, "Switch", false))
    , level (new juce::AudioParameterFloat ({"level", 1}, "Level", 0.0f, 1.0f, defaultLevel))
    , position (new juce::AudioParameterInt ({"position", 1}, "Position", 0, 15, 8))
{
    // The processor takes ownership, so the raw pointers stay valid as long as it lives. The order
    // has to match the index constants.
    addParameter (toggle);
    addParameter (level);
    addParameter (position);
}

void TestEditorProcessor::setFromEditor (int index, float normalisedValue)
{
    auto* parameter = getParameters()[index];
    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost (normalisedValue);
    parameter->endChangeGesture();
}

bool TestEditorProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    return layouts.getMainInputChannelSet() == juce::AudioChannelSet::stereo() &&
           layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

void TestEditorProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // The level is read once, so one gain holds for the whole block.
    buffer.applyGain (level->get());
}

juce::AudioProcessorEditor* TestEditorProcessor::createEditor()
{
    return new TestEditor (*this);
}

void TestEditorProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    // The false makes the stream replace the block's old content instead of appending to it.
    juce::MemoryOutputStream out (destination, false);
    out.writeInt ((int) stateMagic);
    for (auto* parameter : getParameters())
        out.writeFloat (parameter->getValue());
}

void TestEditorProcessor::setStateInformation (const void* data, int size)
{
    const auto& parameters = getParameters();
    juce::MemoryInputStream in (data, (size_t) size, false);
    // With three parameters only 16 bytes are accepted: 4 for the marker and 4 for each value. The
    // size is tested first, and on a mismatch every parameter keeps its value. Adding a parameter
    // makes older states fail this test.
    if (size != 4 + 4 * parameters.size() || (juce::uint32) in.readInt() != stateMagic)
        return;
    // Reads the values in the order they were written; an open editor picks them up at its next
    // timer tick.
    for (auto* parameter : parameters)
        parameter->setValueNotifyingHost (in.readFloat());
}

} // namespace testeditor
