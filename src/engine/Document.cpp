/*
 * Holds the plug-in's one program in memory and converts it to and from the byte chunks a host
 * stores. Chunks are built and read byte by byte through the small helpers, so neither the
 * machine's byte order nor the alignment of the host's data matters. Loading checks version and
 * size before the first write, so a refused chunk leaves the bank as it was. Parameter values and
 * name bytes are stored as they come and are made valid only when getParameter or getProgramName
 * reads them. Every access by program number passes through getProgram, which answers null for
 * anything but 0.
 */
#include "engine/Document.h"

#include "graph/ParameterRules.h"

#include <cstddef>
#include <cstring>

namespace qn
{

// The structs must have no padding and match the chunk layout, and the helpers below copy a
// float's bits through a 32-bit integer.
static_assert (sizeof (float) == 4 && sizeof (DocumentProgram) == DocumentProgram::byteSize);
static_assert (sizeof (DocumentBank) == DocumentBank::byteSize);
static_assert (offsetof (DocumentProgram, name) == DocumentProgram::nameOffset &&
               offsetof (DocumentProgram, params) == DocumentProgram::paramsOffset);
// The sizes of the chunks that hosts have stored: a value for every parameter index.
static_assert (DocumentProgram::byteSize == 7804 && DocumentBank::byteSize == 7808);

namespace
{

constexpr int nameOffset = DocumentProgram::nameOffset;
constexpr int paramsOffset = DocumentProgram::paramsOffset;

// Lowest byte first: 01 02 00 00 reads as 0x0201, or 513. Single-byte reads allow any address.
std::uint32_t readUInt32 (const std::uint8_t* p)
{
    return std::uint32_t (p[0]) | (std::uint32_t (p[1]) << 8) | (std::uint32_t (p[2]) << 16) |
           (std::uint32_t (p[3]) << 24);
}

std::int32_t readInt32 (const std::uint8_t* p)
{
    const auto bits = readUInt32 (p);
    std::int32_t value;
    std::memcpy (&value, &bits, sizeof (value));
    return value;
}

float readFloat (const std::uint8_t* p)
{
    // memcpy carries the bit pattern over unchanged; a cast would convert the integer's value
    // instead.
    const auto bits = readUInt32 (p);
    float value;
    std::memcpy (&value, &bits, sizeof (value));
    return value;
}

void writeUInt32 (std::uint8_t* p, std::uint32_t bits)
{
    p[0] = std::uint8_t (bits);
    p[1] = std::uint8_t (bits >> 8);
    p[2] = std::uint8_t (bits >> 16);
    p[3] = std::uint8_t (bits >> 24);
}

void writeInt32 (std::uint8_t* p, std::int32_t value)
{
    std::uint32_t bits;
    std::memcpy (&bits, &value, sizeof (bits));
    writeUInt32 (p, bits);
}

void writeFloat (std::uint8_t* p, float value)
{
    // The reverse of readFloat: 1.0f has the bits 0x3f800000 and is stored as 00 00 80 3f.
    std::uint32_t bits;
    std::memcpy (&bits, &value, sizeof (bits));
    writeUInt32 (p, bits);
}

// Fills exactly DocumentProgram::byteSize bytes at p, which the caller must have allocated. With
// 1944 parameters the last value starts at 28 + 4 * 1943 = 7800 and ends the chunk at 7804.
void writeProgram (std::uint8_t* p, const DocumentProgram& program)
{
    writeInt32 (p, program.version);
    std::memcpy (p + nameOffset, program.name, DocumentProgram::nameSize);
    for (int i = 0; i < paramCount; ++i)
        writeFloat (p + paramsOffset + 4 * i, program.params[i]);
}

// Reads a whole program chunk without any check, so callers must have verified size and version
// first.
void readProgram (const std::uint8_t* p, DocumentProgram& program)
{
    program.version = readInt32 (p);
    std::memcpy (program.name, p + nameOffset, DocumentProgram::nameSize);
    for (int i = 0; i < paramCount; ++i)
        program.params[i] = readFloat (p + paramsOffset + 4 * i);
}

bool isContinuation (std::uint8_t b)
{
    return (b & 0xc0) == 0x80;
}

// The length of the well-formed UTF-8 character at `p` (at most `available` bytes), or 0.
int validCharacterLength (const std::uint8_t* p, int available)
{
    // Needs at least one available byte. For the euro sign, E2 82 AC, the lead byte gives length
    // 3, 82 lies within 80-bf and AC is a continuation byte, so the answer is 3. Lead bytes 80-c1
    // and f5-ff answer 0: they are stray continuations, overlong forms or beyond Unicode.
    const auto b = p[0];
    int length = 0;
    // The allowed range of the second byte, narrowed below for the four lead bytes where some
    // second bytes would give an invalid character.
    std::uint8_t secondMin = 0x80, secondMax = 0xbf;
    if (b < 0x80)
        return 1;
    if (b >= 0xc2 && b <= 0xdf)
        length = 2;
    else if (b >= 0xe0 && b <= 0xef)
    {
        length = 3;
        if (b == 0xe0)
            secondMin = 0xa0; // no overlong forms
        else if (b == 0xed)
            secondMax = 0x9f; // no surrogates
    }
    else if (b >= 0xf0 && b <= 0xf4)
    {
        length = 4;
        if (b == 0xf0)
            secondMin = 0x90;
        else if (b == 0xf4)
            secondMax = 0x8f; // nothing above U+10FFFF
    }
    else
        return 0;

    // The length test must come first: it keeps p[1] and the bytes after it from being read when a
    // character is cut off at the end of the text.
    if (length > available || p[1] < secondMin || p[1] > secondMax)
        return 0;
    for (int i = 2; i < length; ++i)
        if (!isContinuation (p[i]))
            return 0;
    return length;
}

// The byte length of a UTF-8 character from its lead byte (for text that is known valid).
int leadByteLength (std::uint8_t b)
{
    if (b < 0x80)
        return 1;
    if (b < 0xe0)
        return 2;
    if (b < 0xf0)
        return 3;
    return 4;
}

bool isValidIndex (int index)
{
    return index >= 0 && index < paramCount;
}

// The bank file's header is big-endian, unlike the chunk behind it: the size 7808 stands there as
// 00 00 1e 80.
std::uint32_t readBigEndian (const std::uint8_t* p)
{
    return (std::uint32_t (p[0]) << 24) | (std::uint32_t (p[1]) << 16) |
           (std::uint32_t (p[2]) << 8) | std::uint32_t (p[3]);
}

// The header's last field gives the size of the bank chunk after it.
constexpr int bankFileHeaderSize = Document::defaultBankHeaderSize;

bool isDefaultBankFile (const std::uint8_t* file, int size)
{
    // The size test comes first, so the reads up to byte 159 stay inside the file. A file needs at
    // least 160 + 7808 = 7968 bytes; extra ones at the end are accepted.
    return size >= bankFileHeaderSize + DocumentBank::byteSize &&
           std::memcmp (file, "CcnK", 4) == 0 && std::memcmp (file + 8, "FBCh", 4) == 0 &&
           std::memcmp (file + 16, "ZRVM", 4) == 0 &&
           readBigEndian (file + 156) == std::uint32_t (DocumentBank::byteSize);
}

} // namespace

Document::Document() = default;

bool Document::loadDefaultBank (const void* data, int fileSize)
{
    const auto* file = static_cast<const std::uint8_t*> (data);
    // A null file is refused before anything is read. A valid header isn't enough: the chunk
    // behind it must also pass loadBankData's version checks.
    return file != nullptr && isDefaultBankFile (file, fileSize) &&
           loadBankData (file + bankFileHeaderSize, fileSize - bankFileHeaderSize) ==
               LoadResult::loaded;
}

DocumentProgram* Document::getProgram (int n)
{
    return n == 0 ? &bank.program : nullptr;
}

const DocumentProgram* Document::getProgram (int n) const
{
    return n == 0 ? &bank.program : nullptr;
}

float Document::getParameter (int n, int index) const
{
    const auto* program = getProgram (n);
    if (program == nullptr || !isValidIndex (index))
        return 0.0f;
    return normalisedValue (program->params[index]);
}

void Document::setParameter (int n, int index, float value)
{
    // The value is kept as given and also goes into saved chunks that way; only getParameter
    // limits it.
    if (auto* program = getProgram (n); program != nullptr && isValidIndex (index))
        program->params[index] = value;
}

juce::String Document::getProgramName (int n) const
{
    const auto* program = getProgram (n);
    if (program == nullptr)
        return {};

    // Can't overflow: at most nameSize bytes are scanned, and dropping invalid ones only makes the
    // text shorter. It has no terminating zero, so its length is passed along at the end.
    char text[DocumentProgram::nameSize];
    int textLength = 0;
    const auto* name = program->name;
    int end = 0;
    // A stored name may fill all 24 bytes without a zero, so the field's size bounds the search
    // too.
    while (end < DocumentProgram::nameSize && name[end] != 0)
        ++end;

    for (int i = 0; i < end;)
    {
        const auto length = validCharacterLength (name + i, end - i);
        if (length == 0)
        {
            // Skips one byte only, so the scan picks up again at the next valid character: 41 ff
            // 42 gives "AB".
            ++i;
            continue;
        }
        std::memcpy (text + textLength, name + i, size_t (length));
        textLength += length;
        i += length;
    }
    return juce::String::fromUTF8 (text, textLength);
}

void Document::setProgramName (int n, const juce::String& name)
{
    auto* program = getProgram (n);
    if (program == nullptr)
        return;

    // Clears the whole field, so no tail of a longer old name remains behind the new one or ends
    // up in a chunk.
    std::memset (program->name, 0, sizeof (program->name));
    const auto* utf8 = reinterpret_cast<const std::uint8_t*> (name.toRawUTF8());
    int used = 0;
    while (utf8[used] != 0)
    {
        const auto length = leadByteLength (utf8[used]);
        // Keeps the last byte zero and never splits a character. With 22 bytes used, a two-byte
        // character would make 24, which is over 23, so the name ends at 22.
        if (used + length > DocumentProgram::nameSize - 1)
            break;
        used += length;
    }
    std::memcpy (program->name, utf8, size_t (used));
}

void Document::getBankData (juce::MemoryBlock& block) const
{
    // The block's old content needs no clearing: the 4 version bytes and the 7804 of the program
    // overwrite all 7808.
    block.setSize (DocumentBank::byteSize);
    auto* p = static_cast<std::uint8_t*> (block.getData());
    writeInt32 (p, bank.version);
    writeProgram (p + DocumentBank::programOffset, bank.program);
}

void Document::getProgramData (juce::MemoryBlock& block, int n) const
{
    const auto* program = getProgram (n);
    if (program == nullptr)
    {
        // An empty block tells the caller there is no such program, and nothing from an earlier
        // use of the block remains.
        block.setSize (0);
        return;
    }
    block.setSize (DocumentProgram::byteSize);
    writeProgram (static_cast<std::uint8_t*> (block.getData()), *program);
}

Document::LoadResult Document::loadBankData (const void* data, int sizeInBytes)
{
    const auto* p = static_cast<const std::uint8_t*> (data);
    if (p == nullptr || sizeInBytes < 4)
        return LoadResult::ignored;
    // Any version but 0 gets this answer, negative ones included.
    if (readInt32 (p) != 0)
        return LoadResult::newerVersion;
    if (sizeInBytes < DocumentBank::byteSize)
        return LoadResult::ignored;
    // The program carries its own version. It can only be read after the size test, and must be
    // tested before the bank is touched.
    if (readInt32 (p + DocumentBank::programOffset) != 0)
        return LoadResult::newerVersion;

    bank.version = 0;
    readProgram (p + DocumentBank::programOffset, bank.program);
    return LoadResult::loaded;
}

Document::LoadResult Document::loadProgramData (const void* data, int sizeInBytes, int n)
{
    const auto* p = static_cast<const std::uint8_t*> (data);
    auto* program = getProgram (n);
    // A program number that doesn't exist is ignored whatever version the chunk has.
    if (p == nullptr || program == nullptr || sizeInBytes < 4)
        return LoadResult::ignored;
    if (readInt32 (p) != 0)
        return LoadResult::newerVersion;
    if (sizeInBytes < DocumentProgram::byteSize)
        return LoadResult::ignored;

    // Nothing can fail from here on, so the program can be overwritten in place without a
    // temporary copy.
    readProgram (p, *program);
    return LoadResult::loaded;
}

} // namespace qn
