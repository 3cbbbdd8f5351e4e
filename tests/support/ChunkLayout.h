// The bank and program chunks as the tests read and write them: where each parameter's value
// lies, and the chunks of the embedded default bank.
#pragma once

#include "BinaryData.h"
#include "engine/Document.h"

#include <juce_core/juce_core.h>

#include <cstring>

namespace testsupport
{

constexpr int bankChunkSize = qn::DocumentBank::byteSize;
constexpr int programChunkSize = qn::DocumentProgram::byteSize;

// The byte offset of a parameter's value in a program chunk and in a bank chunk.
constexpr int programValueOffset (int index)
{
    return qn::DocumentProgram::paramsOffset + 4 * index;
}
constexpr int bankValueOffset (int index)
{
    return qn::DocumentBank::programOffset + programValueOffset (index);
}

// The embedded default bank file, its bank chunk, and the program chunk inside that.
inline juce::MemoryBlock defaultBankFile()
{
    return juce::MemoryBlock (BinaryData::defaultBank_fxb,
                              size_t (BinaryData::defaultBank_fxbSize));
}
inline juce::MemoryBlock defaultBankChunk()
{
    return juce::MemoryBlock (BinaryData::defaultBank_fxb + qn::Document::defaultBankHeaderSize,
                              size_t (bankChunkSize));
}
inline juce::MemoryBlock defaultProgramChunk()
{
    return juce::MemoryBlock (BinaryData::defaultBank_fxb + qn::Document::defaultBankHeaderSize +
                                  qn::DocumentBank::programOffset,
                              size_t (programChunkSize));
}

// Loads the embedded default bank into a document, as the product does into its own.
inline bool loadDefaultBank (qn::Document& document)
{
    return document.loadDefaultBank (BinaryData::defaultBank_fxb, BinaryData::defaultBank_fxbSize);
}

// A chunk's 4-byte value at a byte offset (the machine is little-endian, like the chunks).
inline float valueAt (const juce::MemoryBlock& chunk, int offset)
{
    float value;
    std::memcpy (&value, static_cast<const char*> (chunk.getData()) + offset, sizeof (value));
    return value;
}
inline void setValueAt (juce::MemoryBlock& chunk, int offset, float value)
{
    chunk.copyFrom (&value, offset, sizeof (value));
}

} // namespace testsupport
