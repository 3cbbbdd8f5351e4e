// Exporting a wave: the raw 480-byte layout, the ".wave" name, replacing an existing file and
// failing cleanly.
#include "ui/waveedit/WaveFileWriter.h"
#include "WaveEditTestShapes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

using qn::WaveFileWriter;

// Writes shapes into a scratch folder and inspects the files on disk byte by byte, along with the
// results returned by the writer. SetUp creates that folder before each test, and TearDown removes
// it with its contents even when SetUp or an assertion failed. The tests share no state, since
// each runs on a new fixture with its own folder.
class WaveFileWriterTest : public testing::Test
{
protected:
    // Supplies only a unique path and creates nothing itself. It must stay declared before folder,
    // whose initialiser reads it.
    juce::TemporaryFile folderName;
    juce::File folder = folderName.getFile();

    void SetUp() override { ASSERT_TRUE (folder.createDirectory().wasOk()); }
    void TearDown() override { folder.deleteRecursively(); }
};

TEST_F (WaveFileWriterTest, WritesPositionsLevelsAndTypesLittleEndian)
{
    // The bytes of 0x01020304 all differ, so a swapped order would show. Slots 0 and 39 are the
    // ends of each 40-entry block: 4-byte positions from 0, levels from 160, types from 320.
    const qn::WaveShape shape =
        waveedit_test::shapeWith ({{0, 0x01020304, 0.5f, 3}, {39, 8191, 1.0f, 1}});
    const juce::File file = folder.getChildFile ("a.wave");
    ASSERT_TRUE (WaveFileWriter::write (shape, file).wasOk());

    juce::MemoryBlock bytes;
    ASSERT_TRUE (file.loadFileAsData (bytes));
    ASSERT_EQ ((int) bytes.getSize(), WaveFileWriter::fileSize);
    const auto* b = static_cast<const unsigned char*> (bytes.getData());
    EXPECT_EQ (b[0], 0x04);
    EXPECT_EQ (b[3], 0x01);
    EXPECT_EQ (b[39 * 4], 0xff); // 8191 = 0x1fff
    EXPECT_EQ (b[39 * 4 + 1], 0x1f);
    float level = 0.0f;
    std::memcpy (&level, b + 160, 4);
    EXPECT_EQ (level, 0.5f);
    std::memcpy (&level, b + 160 + 39 * 4, 4);
    EXPECT_EQ (level, 1.0f);
    EXPECT_EQ (b[320], 3);
    EXPECT_EQ (b[320 + 39 * 4], 1);
    EXPECT_EQ (b[320 + 4], 0);
}

TEST_F (WaveFileWriterTest, ReplacesAnExistingFileInsteadOfAppending)
{
    const juce::File file = folder.getChildFile ("b.wave");
    // At 2000 bytes the old content is longer than a wave, so overwriting just its start would
    // leave the size wrong too.
    ASSERT_TRUE (file.replaceWithText (juce::String::repeatedString ("x", 2000)));
    ASSERT_TRUE (WaveFileWriter::write (qn::WaveShape(), file).wasOk());
    ASSERT_TRUE (WaveFileWriter::write (qn::WaveShape(), file).wasOk());
    EXPECT_EQ (file.getSize(), WaveFileWriter::fileSize);
}

TEST_F (WaveFileWriterTest, AFileThatCannotBeWrittenFailsAndTouchesNothing)
{
    const juce::File missing = folder.getChildFile ("no/such/folder/c.wave");
    const auto result = WaveFileWriter::write (qn::WaveShape(), missing);
    EXPECT_TRUE (result.failed());
    EXPECT_TRUE (result.getErrorMessage().contains (missing.getFullPathName()));
    EXPECT_FALSE (missing.exists());

    const juce::File directory = folder.getChildFile ("d.wave");
    ASSERT_TRUE (directory.createDirectory().wasOk());
    EXPECT_TRUE (WaveFileWriter::write (qn::WaveShape(), directory).failed());
    EXPECT_TRUE (directory.isDirectory());

    // The search is recursive but counts files only, so the directory d.wave doesn't appear in it.
    juce::Array<juce::File> left;
    folder.findChildFiles (left, juce::File::findFiles, true, "*");
    EXPECT_TRUE (left.isEmpty()); // no temporary file stays behind
}

TEST_F (WaveFileWriterTest, ChosenNamesGetTheWaveExtensionOnce)
{
    EXPECT_EQ (WaveFileWriter::withWaveExtension (folder.getChildFile ("kick")).getFileName(),
               "kick.wave");
    EXPECT_EQ (WaveFileWriter::withWaveExtension (folder.getChildFile ("kick.wave")).getFileName(),
               "kick.wave");
    // Only a full ".wave" ending counts; a similar one is kept and extended, not replaced.
    EXPECT_EQ (WaveFileWriter::withWaveExtension (folder.getChildFile ("kick.wav")).getFileName(),
               "kick.wav.wave");
}

} // namespace
