// The stored state: one program (name and parameter values) inside a bank image, and the
// little-endian byte layouts of the bank and program chunks that the host saves.
#pragma once

#include "graph/Dimensions.h"

#include <juce_core/juce_core.h>

#include <cstdint>

namespace qn
{

// One program: version, a zero-filled UTF-8 name and every parameter's normalised value.
// In memory the fields are native; chunks are always written and read little-endian.
struct DocumentProgram
{
    static constexpr int nameSize = 24;
    // Where the fields lie in a program chunk: the version at 0, then the name, then the value
    // of every parameter index as a 4-byte float.
    static constexpr int nameOffset = 4;
    static constexpr int paramsOffset = nameOffset + nameSize;
    static constexpr int byteSize = paramsOffset + 4 * paramCount; // 7804

    std::int32_t version = 0;
    std::uint8_t name[nameSize] = {};
    float params[paramCount] = {};
};

// The bank: a version and its one program.
struct DocumentBank
{
    // The bank chunk: the version at 0, then the program's chunk.
    static constexpr int programOffset = 4;
    static constexpr int byteSize = programOffset + DocumentProgram::byteSize; // 7808

    std::int32_t version = 0;
    DocumentProgram program;
};

class Document
{
public:
    // How a chunk load ended. `newerVersion` is also the answer for a bank whose program part
    // has another version; `ignored` is a chunk shorter than its version field or its layout,
    // or a program that does not exist.
    enum class LoadResult
    {
        loaded,
        newerVersion,
        ignored
    };

    static constexpr int numPrograms = 1;
    // A default bank file is a VST 2 bank file of the opaque-chunk kind: a header of this many
    // bytes (big-endian), then the bank chunk.
    static constexpr int defaultBankHeaderSize = 160;

    // Zero-filled, until a default bank is loaded.
    Document();

    // Loads the bank chunk of a default bank file (a VST 2 bank file of the opaque-chunk kind,
    // as the product embeds one) after checking its header; false, with nothing changed, for a
    // file that is not one.
    bool loadDefaultBank (const void* file, int fileSize);

    // Program n's record, or null for a program that does not exist.
    DocumentProgram* getProgram (int n);
    const DocumentProgram* getProgram (int n) const;

    // The stored value clamped to [0, 1]; a value that is not finite answers 0, as does an
    // index or program out of range.
    float getParameter (int n, int index) const;
    // Stores the value unclamped; out-of-range programs and indices are ignored.
    void setParameter (int n, int index, float value);

    // The name field as UTF-8 up to its first zero byte or all 24 bytes; bytes that do not
    // form valid UTF-8 are dropped.
    juce::String getProgramName (int n) const;
    // Zero-fills the field and writes at most 23 bytes of whole UTF-8 characters.
    void setProgramName (int n, const juce::String& name);

    // The bank chunk (7808 bytes) and program n's chunk (7804 bytes).
    void getBankData (juce::MemoryBlock& block) const;
    void getProgramData (juce::MemoryBlock& block, int n) const;

    // Load a chunk of `sizeInBytes` bytes, which need not be aligned; nothing past the size is
    // read and nothing changes unless the answer is `loaded`. The version is checked before
    // the length, so a short chunk of another version still answers `newerVersion`. Bytes
    // beyond the layout are ignored.
    LoadResult loadBankData (const void* data, int sizeInBytes);
    LoadResult loadProgramData (const void* data, int sizeInBytes, int n);

private:
    DocumentBank bank;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Document)
};

} // namespace qn
