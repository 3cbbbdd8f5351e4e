// The default bank compiled into the library: what the generator makes from its table, and
// what a new document holds.
#include "engine/Document.h"
#include "product/ParameterIndices.h"
#include "support/ChunkLayout.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using qn::Document;
using qn::wavePointIndex;

using testsupport::defaultBankFile;

// Runs the generator as a separate process on the table in the source tree and compares its output
// byte for byte with the embedded file. A table edited without rebuilding the bank therefore fails
// here.
TEST (DefaultBank, EmbeddedFileIsWhatTheGeneratorMakesFromTheTable)
{
    const auto out = juce::File::createTempFile (".fxb");
    const auto table =
        juce::File (testpaths::sourceDir()).getChildFile ("tools/bankgen/defaultBank.txt");
    // Each path is quoted because the shell would split an unquoted one at its spaces and hand the
    // generator the wrong arguments.
    const auto command = juce::String (testpaths::bankgen()).quoted() + " " +
                         table.getFullPathName().quoted() + " " + out.getFullPathName().quoted();
    ASSERT_EQ (std::system (command.toRawUTF8()), 0) << command;
    juce::MemoryBlock generated;
    // The bytes are read into memory first, so the temporary file can go before the comparison and
    // is not left behind when that fails.
    ASSERT_TRUE (out.loadFileAsData (generated));
    out.deleteFile();
    EXPECT_TRUE (generated == defaultBankFile())
        << "resources/defaultBank.fxb is stale: run ninja default_bank";
}

// The file is a 160-byte header followed by the 7808-byte bank chunk, 7968 bytes in all. The
// header's numbers are big-endian, while the chunk behind it keeps the document's own
// little-endian layout.
TEST (DefaultBank, FileHasTheBigEndianOpaqueChunkHeader)
{
    const auto file = defaultBankFile();
    ASSERT_EQ (file.getSize(), 7968u);
    const auto* p = static_cast<const std::uint8_t*> (file.getData());
    // Puts the most significant byte first: 7960 is 0x1f18, so the file holds 00 00 1f 18 at
    // offset 4.
    auto bigEndianAt = [p] (int offset)
    { return (p[offset] << 24) | (p[offset + 1] << 16) | (p[offset + 2] << 8) | p[offset + 3]; };
    EXPECT_EQ (juce::String (reinterpret_cast<const char*> (p), 4), "CcnK");
    // The size counts what follows this field: 7968 less the 4 bytes of magic and the 4 bytes of
    // the size itself.
    EXPECT_EQ (bigEndianAt (4), 7960);
    EXPECT_EQ (juce::String (reinterpret_cast<const char*> (p) + 8, 4), "FBCh");
    EXPECT_EQ (bigEndianAt (12), 1);
    EXPECT_EQ (juce::String (reinterpret_cast<const char*> (p) + 16, 4), "ZRVM");
    EXPECT_EQ (bigEndianAt (20), 65536);
    // The parameter count agrees with the chunk size: 7808 bytes less 32 bytes of versions and
    // name leaves 7776, which is 1944 floats of 4 bytes.
    EXPECT_EQ (bigEndianAt (24), 1944);
    for (int i = 28; i < 156; ++i)
        EXPECT_EQ (p[i], 0) << i;
    EXPECT_EQ (bigEndianAt (156), 7808);

    // Loading must drop the header and keep the rest unchanged, so writing the bank out again
    // gives exactly the bytes from offset 160.
    Document document;
    ASSERT_TRUE (testsupport::loadDefaultBank (document));
    juce::MemoryBlock bank;
    document.getBankData (bank);
    EXPECT_TRUE (bank == juce::MemoryBlock (p + 160, 7808))
        << "the loaded document holds the chunk";
}

// A file that is not a default bank file loads nothing: the document stays zero-filled.
TEST (DefaultBank, OnlyADefaultBankFileLoads)
{
    const auto file = defaultBankFile();
    // Works on a copy, so each case differs from a good file in one byte and no change carries
    // over to the next case.
    const auto changed = [&file] (int offset, char byte)
    {
        auto copy = file;
        static_cast<char*> (copy.getData())[offset] = byte;
        return copy;
    };
    // The size is kept apart from the bytes so that a short file can be claimed over a full
    // buffer. Offset 159 is the low byte of the chunk size, turning 7808 (0x1e80) into 7807
    // (0x1e7f). Offset 163 is the top byte of the little-endian bank version, so 1 there reads as
    // 16777216.
    const struct
    {
        const char* name;
        juce::MemoryBlock bytes;
        int size;
    } cases[] = {
        {"one byte short", file, (int) file.getSize() - 1},
        {"no bytes", file, 0},
        {"another magic", changed (0, 'X'), (int) file.getSize()},
        {"a bank of parameters", changed (11, 'p'), (int) file.getSize()},
        {"another plug-in's id", changed (19, 'X'), (int) file.getSize()},
        {"another chunk size", changed (159, 0x7f), (int) file.getSize()},
        {"a newer bank", changed (160 + 3, 1), (int) file.getSize()},
    };
    for (const auto& c : cases)
    {
        Document document;
        EXPECT_FALSE (document.loadDefaultBank (c.bytes.getData(), c.size)) << c.name;
        EXPECT_EQ (document.getProgramName (0), "") << c.name;
        // Parameter 16 is 1 in the default bank, so reading 0 shows that no values were taken over
        // from the refused file.
        EXPECT_EQ (document.getParameter (0, 16), 0.0f) << c.name;
    }
    Document document;
    EXPECT_FALSE (document.loadDefaultBank (nullptr, (int) file.getSize()));
}

TEST (DefaultBank, ProgramHoldsTheNamedValuesAndFactoryWaves)
{
    Document document;
    ASSERT_TRUE (testsupport::loadDefaultBank (document));
    EXPECT_EQ (document.getProgramName (0), "Tidewheel");
    // The raw field is checked as well, because the name as read ends at the first zero and would
    // hide leftovers. Tidewheel takes bytes 0 to 8, so bytes 9 to 23 must be zero.
    const auto* name = document.getProgram (0)->name;
    for (int i = 9; i < 24; ++i)
        EXPECT_EQ (name[i], 0) << i;

    const float named[24] = {
        0.25f, 0,    0, 1.0f, 0, 0, 0, 0, 0, 1.0f / 17.0f, 0, 0, 0, 0, 5.0f / 13.0f,
        0,     1.0f, 0, 0,    0, 0, 0, 0, 0};
    // The comparison is exact: values such as 1/17 must arrive as the very float that the division
    // gives here, with no rounding through text.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ (document.getParameter (0, i), named[i]) << i;

    // Waves are numbered from 1 as in the table, slots from 0. X is written as a step out of 8192,
    // so 573 steps are 573/8192.
    const struct
    {
        int wave, slot;
        float x, y, type;
    } points[] = {
        {1, 0, 0.0f, 0.0873016119f, 0.5f},
        {1, 5, 573.0f / 8192.0f, 0.0158730149f, 0.25f},
        {3, 4, 3072.0f / 8192.0f, 0.96825397f, 0.25f},
        {8, 3, 860.0f / 8192.0f, 0.071428597f, 0.25f},
        {11, 2, 1.0f, 0.0f, 1.0f},
        {13, 1, 5181.0f / 8192.0f, 0.984126985f, 0.25f},
        {16, 7, 7700.0f / 8192.0f, 1.0f, 0.25f},
    };
    for (const auto& p : points)
    {
        // wavePointIndex counts waves from 0, hence the minus one. It gives the index of X; Y and
        // the type follow in the next two parameters.
        const auto index = wavePointIndex (p.wave - 1, p.slot);
        EXPECT_EQ (document.getParameter (0, index), p.x) << p.wave << ":" << p.slot;
        EXPECT_EQ (document.getParameter (0, index + 1), p.y) << p.wave << ":" << p.slot;
        EXPECT_EQ (document.getParameter (0, index + 2), p.type) << p.wave << ":" << p.slot;
    }

    // Points per wave; every other slot is empty, with X and Y 0.
    const int counts[16] = {6, 6, 6, 5, 5, 7, 5, 6, 6, 6, 5, 5, 5, 5, 5, 7};
    for (int wave = 0; wave < 16; ++wave)
    {
        int used = 0;
        for (int slot = 0; slot < 40; ++slot)
        {
            const auto index = wavePointIndex (wave, slot);
            // A type other than 0 marks a slot as used. The three parameters of 40 slots in 16
            // waves make 1920, which with the 24 named ones accounts for all 1944.
            if (document.getParameter (0, index + 2) != 0.0f)
                ++used;
            else
                EXPECT_TRUE (document.getParameter (0, index) == 0.0f &&
                             document.getParameter (0, index + 1) == 0.0f)
                    << wave + 1 << ":" << slot;
        }
        EXPECT_EQ (used, counts[wave]) << "wave " << wave + 1;
    }
}

// Every table here must make the generator exit with a status other than 0. Only the status is
// checked, not the message or the output file.
TEST (DefaultBank, GeneratorRefusesABrokenTable)
{
    const char* const tables[] = {
        "param 0 0.25\n",                                     // no name
        "name Tidewheel\nparam 0 2\n",                        // outside 0 to 1
        "name Tidewheel\npoint 17 0 0 0 1\n",                 // no wave 17
        "name Tidewheel\npoint 1 0 8192 0 1\n",               // X step too large
        "name Tidewheel\npoint 1 0 0 0 1\npoint 1 0 5 0 1\n", // slot given twice
        "name Tidewheel\nfrobnicate\n",                       // unknown line
        "name abcdefghijklmnopqrstuvwxyz\n",                  // name too long
    };
    const auto out = juce::File::createTempFile (".fxb");
    for (const auto* text : tables)
    {
        const auto table = juce::File::createTempFile (".txt");
        table.replaceWithText (text);
        // The complaints are expected, so standard error is discarded to keep them out of the test
        // log. The redirection needs a POSIX shell.
        const auto command = juce::String (testpaths::bankgen()).quoted() + " " +
                             table.getFullPathName().quoted() + " " +
                             out.getFullPathName().quoted() + " 2>/dev/null";
        EXPECT_NE (std::system (command.toRawUTF8()), 0) << text;
        table.deleteFile();
    }
    out.deleteFile();
}

} // namespace
