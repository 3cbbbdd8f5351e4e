// The document's chunk layouts, loaders and name field.
#include "engine/Document.h"
#include "support/ChunkLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace
{

using qn::Document;
using qn::DocumentProgram;

using Bytes = std::vector<std::uint8_t>;
using Result = Document::LoadResult;

// Copies the block into a vector, which compares by content and which the test framework can print
// when a comparison fails.
Bytes bytesOf (const juce::MemoryBlock& block)
{
    const auto* p = static_cast<const std::uint8_t*> (block.getData());
    return Bytes (p, p + block.getSize());
}

// Serves as a snapshot of the whole document: versions, name and every stored parameter bit. Two
// documents with equal bank bytes hold the same state.
Bytes bankBytes (const Document& document)
{
    juce::MemoryBlock block;
    document.getBankData (block);
    return bytesOf (block);
}

// Gives each parameter its own value from 0 to 1, so a load that shifts, swaps or drops parameters
// cannot go unnoticed. The last one, 1943, becomes exactly 1.
void fillDistinct (Document& document)
{
    document.setProgramName (0, "Distinct");
    for (int i = 0; i < qn::paramCount; ++i)
        document.setParameter (0, i, float (i) / 1943.0f);
}

// A version-0 program chunk whose name field holds exactly these 24 bytes.
Bytes programChunkWithName (const std::string& name)
{
    // The zero fill supplies version 0 and parameters of 0. The name starts at byte 4, behind the
    // version; a shorter name is padded with zeros, and one of 24 bytes leaves no terminator.
    Bytes chunk (size_t (DocumentProgram::byteSize), 0);
    std::memcpy (chunk.data() + 4, name.data(), std::min<size_t> (name.size(), 24));
    return chunk;
}

std::uint32_t littleEndianAt (const Bytes& bytes, size_t offset)
{
    // Each byte is widened to unsigned before the shift, since a top byte such as 0xc0 shifted by
    // 24 would not fit a signed int.
    return std::uint32_t (bytes[offset]) | (std::uint32_t (bytes[offset + 1]) << 8) |
           (std::uint32_t (bytes[offset + 2]) << 16) | (std::uint32_t (bytes[offset + 3]) << 24);
}

// A bank is 4 bytes of bank version, 4 of program version, 24 of name and 1944 floats: 4 + 4 + 24
// + 7776 = 7808. Parameter i therefore sits at 32 + 4i, which puts the last one at 7804.
TEST (Document, ChunksHaveTheLittleEndianLayout)
{
    Document document;
    document.setProgramName (0, "Tidewheel");
    document.setParameter (0, 0, 0.25f);
    document.setParameter (0, 1943, 1.0f);
    document.setParameter (0, 100, -2.0f);

    const auto bank = bankBytes (document);
    ASSERT_EQ (bank.size(), 7808u);
    EXPECT_EQ (littleEndianAt (bank, 0), 0u);
    EXPECT_EQ (littleEndianAt (bank, 4), 0u);
    EXPECT_EQ (std::string (bank.begin() + 8, bank.begin() + 17), "Tidewheel");
    for (size_t i = 17; i < 32; ++i)
        EXPECT_EQ (bank[i], 0) << i;
    // The expected words are IEEE single-precision bit patterns: 0.25 is 0x3e800000, -2 is
    // 0xc0000000 and 1 is 0x3f800000.
    EXPECT_EQ (littleEndianAt (bank, 32), 0x3e800000u);
    EXPECT_EQ (littleEndianAt (bank, 36), 0u);
    EXPECT_EQ (littleEndianAt (bank, 32 + 4 * 100), 0xc0000000u) << "stored unclamped";
    EXPECT_EQ (littleEndianAt (bank, 7804), 0x3f800000u);

    juce::MemoryBlock program;
    // The block starts with 3 bytes in it, so the comparison below fails if the program is
    // appended to old content instead of replacing it.
    program.setSize (3);
    document.getProgramData (program, 0);
    // A program chunk is the bank without its leading bank version, hence 7804 bytes.
    EXPECT_EQ (bytesOf (program), Bytes (bank.begin() + 4, bank.end()));
}

// A host may hand over a chunk at any address. Offsets 1 to 3 cover each misalignment of a 4-byte
// value, so a loader that read floats in place through a cast pointer would be caught under a
// sanitizer.
TEST (Document, ChunksRoundTripFromUnalignedBuffers)
{
    Document source;
    fillDistinct (source);
    const auto bank = bankBytes (source);
    juce::MemoryBlock program;
    source.getProgramData (program, 0);
    const auto programBytes = bytesOf (program);

    for (size_t offset = 1; offset < 4; ++offset)
    {
        Bytes buffer (offset + bank.size());
        std::copy (bank.begin(), bank.end(), buffer.begin() + long (offset));
        Document viaBank;
        EXPECT_EQ (viaBank.loadBankData (buffer.data() + offset, int (bank.size())),
                   Result::loaded);
        EXPECT_EQ (bankBytes (viaBank), bank);

        Bytes programBuffer (offset + programBytes.size());
        std::copy (programBytes.begin(), programBytes.end(), programBuffer.begin() + long (offset));
        Document viaProgram;
        EXPECT_EQ (viaProgram.loadProgramData (programBuffer.data() + offset,
                                               int (programBytes.size()), 0),
                   Result::loaded);
        // A single program can be compared with the full bank because the bank holds just this one
        // program and a new document's bank version is already 0.
        EXPECT_EQ (bankBytes (viaProgram), bank);
    }
}

// Each chunk is built in a buffer of exactly its size, so that a read past the size shows
// under AddressSanitizer.
struct LoadCase
{
    const char* what;
    bool bank;
    int size;
    std::int32_t version;
    // Used for banks only: the version of the program inside, at byte 4 of the chunk. A program
    // chunk has one version, at byte 0.
    std::int32_t innerVersion;
    Result expected;
};

// The version is judged before the size. Four bytes with version 1 already give newerVersion,
// while 100 bytes with version 0 are ignored as too short, and 3 bytes cannot hold a version at
// all. Bytes beyond the expected size are accepted.
TEST (Document, LoadersCheckVersionAndSizeBeforeChangingAnything)
{
    // Any version other than 0 counts as newer, including -1. Version 256 has a zero low byte, so
    // it shows that more than the first byte is examined.
    const LoadCase cases[] = {
        {"empty bank", true, 0, 0, 0, Result::ignored},
        {"bank of 3 bytes", true, 3, 0, 0, Result::ignored},
        {"bank version 1, 4 bytes", true, 4, 1, 0, Result::newerVersion},
        {"bank version 1", true, 7808, 1, 0, Result::newerVersion},
        {"bank version -1", true, 7808, -1, 0, Result::newerVersion},
        {"bank of 100 bytes", true, 100, 0, 0, Result::ignored},
        {"bank one byte short", true, 7807, 0, 0, Result::ignored},
        {"bank with a version-1 program", true, 7808, 0, 1, Result::newerVersion},
        {"bank with a version-256 program", true, 7808, 0, 256, Result::newerVersion},
        {"bank of its size", true, 7808, 0, 0, Result::loaded},
        {"bank with extra bytes", true, 9000, 0, 0, Result::loaded},
        {"negative bank size", true, -5, 0, 0, Result::ignored},
        {"program of 3 bytes", false, 3, 0, 0, Result::ignored},
        {"program version 1, 4 bytes", false, 4, 1, 0, Result::newerVersion},
        {"program version 1", false, 7804, 1, 0, Result::newerVersion},
        {"program of 100 bytes", false, 100, 0, 0, Result::ignored},
        {"program one byte short", false, 7803, 0, 0, Result::ignored},
        {"program of its size", false, 7804, 0, 0, Result::loaded},
        {"program with extra bytes", false, 7900, 0, 0, Result::loaded},
    };

    Document reference;
    fillDistinct (reference);
    const auto before = bankBytes (reference);

    for (const auto& c : cases)
    {
        // Each case starts from a filled document, so a refused chunk must leave all of it
        // untouched, not just the fields that are read first.
        Document document;
        fillDistinct (document);
        // The case with size -5 gets an empty buffer, while the loader is still given the negative
        // size.
        Bytes chunk (size_t (std::max (c.size, 0)), 0);
        auto putVersion = [&chunk] (size_t offset, std::int32_t v)
        {
            // Writes the version low byte first and stops at the end of the chunk, because some
            // cases are shorter than the 4 bytes of a version.
            for (size_t i = 0; i < 4 && offset + i < chunk.size(); ++i)
                chunk[offset + i] = std::uint8_t (std::uint32_t (v) >> (8 * i));
        };
        putVersion (0, c.version);
        if (c.bank)
            putVersion (4, c.innerVersion);
        // A loaded chunk names its program so that the change shows.
        if (chunk.size() >= (c.bank ? 12u : 8u))
            chunk[c.bank ? 8 : 4] = 'L';

        const auto result = c.bank ? document.loadBankData (chunk.data(), c.size)
                                   : document.loadProgramData (chunk.data(), c.size, 0);
        EXPECT_EQ (result, c.expected) << c.what;
        if (c.expected == Result::loaded)
        {
            EXPECT_EQ (document.getProgramName (0), "L") << c.what;
            // The filled document had 1 here and the chunk holds 0, so this shows that the load
            // reached the last parameter.
            EXPECT_EQ (document.getParameter (0, 1943), 0.0f) << c.what;
        }
        else
            EXPECT_EQ (bankBytes (document), before) << c.what;
    }

    Document document;
    EXPECT_EQ (document.loadBankData (nullptr, 7808), Result::ignored);
    const auto program = programChunkWithName ("Other");
    // The chunk itself is valid; it is ignored because program 0 is the only one there is.
    EXPECT_EQ (document.loadProgramData (program.data(), int (program.size()), 1), Result::ignored);
}

// Clamping happens on reading, not on storing, so a chunk goes back to the host with the bits it
// came with. Values that are not finite read as 0, so positive infinity gives 0 and not 1.
TEST (Document, StoredValuesAreReadClampedAndFinite)
{
    const struct
    {
        float stored;
        float read;
    } cases[] = {
        {0.3f, 0.3f},
        {0.0f, 0.0f},
        {1.0f, 1.0f},
        {-0.5f, 0.0f},
        {2.0f, 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {std::numeric_limits<float>::infinity(), 0.0f},
        {-std::numeric_limits<float>::infinity(), 0.0f},
    };
    Document document;
    for (const auto& c : cases)
    {
        document.setParameter (0, 24, c.stored);
        EXPECT_EQ (document.getParameter (0, 24), c.read) << c.stored;
        const auto stored = document.getProgram (0)->params[24];
        // The bits are compared because NaN is not equal to itself, so an ordinary comparison
        // would fail for a NaN that was stored correctly.
        EXPECT_TRUE (std::memcmp (&stored, &c.stored, 4) == 0) << "stored unclamped";
    }

    document.setParameter (0, 0, 0.5f);
    // Writes to a program or parameter that does not exist are dropped. Reads of them give 0, and
    // the one valid value set before stays as it was.
    document.setParameter (1, 0, 0.9f);
    document.setParameter (0, -1, 0.9f);
    document.setParameter (0, 1944, 0.9f);
    EXPECT_EQ (document.getParameter (0, 0), 0.5f);
    EXPECT_EQ (document.getParameter (1, 0), 0.0f);
    EXPECT_EQ (document.getParameter (0, -1), 0.0f);
    EXPECT_EQ (document.getParameter (0, 1944), 0.0f);
    EXPECT_EQ (document.getProgram (1), nullptr);
}

// The field has 24 bytes and the writer keeps the last one zero. A character that would cross the
// limit of 23 bytes is left out whole, never cut in the middle.
TEST (Document, ProgramNamesAreWrittenAsWholeCharactersOfAtMost23Bytes)
{
    const juce::String eAcute = juce::String::charToString (juce::juce_wchar (0xe9));
    const juce::String euro = juce::String::charToString (juce::juce_wchar (0x20ac));
    // In UTF-8 the accented e takes 2 bytes and the euro sign 3. So 22 + 2 = 24 is too long and
    // the letter is dropped, 21 + 2 = 23 fits but leaves no room for the y, 20 + 3 = 23 fits and
    // 21 + 3 = 24 does not.
    const struct
    {
        juce::String name;
        juce::String stored;
    } cases[] = {
        {"Tidewheel", "Tidewheel"},
        {"", ""},
        {"abcdefghijklmnopqrstuvwxyzABCD", "abcdefghijklmnopqrstuvw"},
        {juce::String::repeatedString ("x", 22) + eAcute, juce::String::repeatedString ("x", 22)},
        {juce::String::repeatedString ("x", 21) + eAcute + "y",
         juce::String::repeatedString ("x", 21) + eAcute},
        {juce::String::repeatedString ("x", 20) + euro,
         juce::String::repeatedString ("x", 20) + euro},
        {juce::String::repeatedString ("x", 21) + euro, juce::String::repeatedString ("x", 21)},
    };

    for (const auto& c : cases)
    {
        Document document;
        // Filling the field first means that a shorter name written over it must clear the old
        // tail, or the zero check below fails.
        document.setProgramName (0, "a name that fills the field");
        document.setProgramName (0, c.name);
        EXPECT_EQ (document.getProgramName (0), c.stored) << c.name;
        const auto* field = document.getProgram (0)->name;
        const auto used = std::strlen (c.stored.toRawUTF8());
        EXPECT_EQ (std::memcmp (field, c.stored.toRawUTF8(), used), 0) << c.name;
        for (size_t i = used; i < 24; ++i)
            EXPECT_EQ (field[i], 0) << c.name << " byte " << i;
    }

    Document document;
    ASSERT_TRUE (testsupport::loadDefaultBank (document));
    document.setProgramName (1, "Elsewhere");
    EXPECT_EQ (document.getProgramName (1), "");
    EXPECT_EQ (document.getProgramName (0), "Tidewheel");
}

// A loaded chunk can hold any bytes in its name, unlike a name set through the document. Reading
// stops at the first zero or after 24 bytes, skips what is not valid UTF-8 and goes on with the
// next valid character.
TEST (Document, NameFieldsAreReadAsTheirValidUtf8)
{
    const auto euro = juce::String::charToString (juce::juce_wchar (0x20ac));
    const struct
    {
        // A std::string can carry a zero byte in the middle. Some literals below are split because
        // a hex escape would otherwise swallow following letters such as c and d as further
        // digits.
        std::string field;
        juce::String read;
    } cases[] = {
        {"Tidewheel", "Tidewheel"},
        {"abcdefghijklmnopqrstuvwx", "abcdefghijklmnopqrstuvwx"}, // no zero byte: 24 chars
        {std::string ("ab\0cd", 5), "ab"},                        // ends at the first zero
        {"\xe2\x82\xac", euro},                                   // a whole character
        {"Ab\xff"
         "cd\xc3",
         "Abcd"},             // stray and cut-off bytes
        {"\x80\xbfok", "ok"}, // lone continuations
        {"\xc0\xaf"
         "a\xed\xa0\x80"
         "b",
         "ab"}, // overlong, surrogate
        {"\xf4\x90\x80\x80"
         "c\xf0\x9f\x8e",
         "c"},                                                      // beyond U+10FFFF, cut off
        {"abcdefghijklmnopqrstuvw\xe2", "abcdefghijklmnopqrstuvw"}, // cut by the field's end
    };

    for (const auto& c : cases)
    {
        Document document;
        const auto chunk = programChunkWithName (c.field);
        ASSERT_EQ (document.loadProgramData (chunk.data(), int (chunk.size()), 0), Result::loaded);
        const auto name = document.getProgramName (0);
        EXPECT_EQ (name, c.read) << c.field;
        // The result must be valid UTF-8 in itself. The limit of 100 bytes is well above the 24
        // that the field can supply.
        EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (name.toRawUTF8(), 100)) << c.field;
    }
}

} // namespace
