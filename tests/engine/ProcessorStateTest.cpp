// The processor's program and state calls: saving, loading, refusing and ignoring chunks.
#include "TestProcessor.h"

#include "engine/Document.h"
#include "support/ChunkLayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>

namespace
{

using qn::Document;

using testplugin::TestProcessor;

// The load tests compare these texts in full, so any change to the wording in the processor has to
// be made here too.
const juce::String bankNewer =
    "Unable to load bank. It has been saved with a newer version of the software.";
const juce::String presetNewer =
    "Unable to load preset. It has been saved with a newer version of the software.";

// A host buffer of exactly `size` bytes (so a read past it is caught under ASan), copied from
// the start of `chunk`.
struct HostBuffer
{
    // Allocates at least one byte, so an empty buffer still has a non-null pointer. Copies no more
    // than the chunk holds; if the buffer is larger, the rest stays zero because make_unique
    // clears the array.
    HostBuffer (const juce::MemoryBlock& chunk, size_t size)
        : bytes (std::make_unique<char[]> (juce::jmax<size_t> (size, 1)))
        , size (size)
    {
        std::memcpy (bytes.get(), chunk.getData(), juce::jmin (size, chunk.getSize()));
    }

    // Writes only what lies inside the buffer.
    void putInt32 (size_t offset, juce::int32 value)
    {
        // Stores the lowest byte first, so 1 becomes 01 00 00 00. Bytes past the end are skipped,
        // which lets the tests apply the same patch to full and shortened buffers.
        for (size_t i = 0; i < 4 && offset + i < size; ++i)
            bytes[offset + i] = (char) (((juce::uint32) value >> (8 * i)) & 0xff);
    }

    void putFloat (size_t offset, float value)
    {
        // Copies the bits instead of casting the pointer, which would break the aliasing rules.
        // NaN and infinity pass through unchanged.
        juce::int32 bits;
        std::memcpy (&bits, &value, 4);
        putInt32 (offset, bits);
    }

    std::unique_ptr<char[]> bytes;
    size_t size;
};

// Byte offset of parameter 0 in a bank chunk. Values are four-byte floats in index order, so
// parameter i lies 4 * i bytes further on and "+ 4" in the tests means parameter 1.
constexpr size_t bankParamsOffset = (size_t) testsupport::bankValueOffset (0);
constexpr size_t programParamsOffset = (size_t) testsupport::programValueOffset (0);

// Builds the expected bank from a bare Document, without a processor, so that the comparison sets
// two separate ways of producing the image against each other.
juce::MemoryBlock defaultBankImage()
{
    Document document;
    testsupport::loadDefaultBank (document);
    juce::MemoryBlock block;
    document.getBankData (block);
    return block;
}

// Non-realtime mode makes the value take effect immediately. The mode is always left at realtime,
// whatever it was before the call.
void setOffline (TestProcessor& processor, int index, float value)
{
    processor.setNonRealtime (true);
    processor.setParameter (index, value);
    processor.setNonRealtime (false);
}

TEST (ProcessorState, TheBankSavedAfterConstructionIsTheDefaultImage)
{
    TestProcessor processor;
    juce::MemoryBlock bank;
    processor.getStateInformation (bank);
    // An ASSERT, because the comparison below reads 7804 bytes starting at byte 4 and needs all
    // 7808 to be there.
    ASSERT_EQ (bank.getSize(), 7808u);
    EXPECT_EQ (bank, defaultBankImage());
    EXPECT_EQ (processor.getProgramName (0), "Tidewheel");

    juce::MemoryBlock program;
    processor.getCurrentProgramStateInformation (program);
    ASSERT_EQ (program.getSize(), 7804u);
    // A program chunk is the bank chunk without its first four bytes: 7808 - 4 = 7804.
    EXPECT_EQ (std::memcmp (program.getData(), (const char*) bank.getData() + 4, 7804), 0);
}

// Runs once with a bank chunk and once with a program chunk. The source is given values of several
// kinds, so a target still at its defaults would not match.
TEST (ProcessorState, SavedStatesRestoreEveryValueAndPort)
{
    for (const bool programChunk : {false, true})
    {
        TestProcessor source;
        setOffline (source, TestProcessor::steppedIndex, 1.0f);
        setOffline (source, TestProcessor::continuousIndex, 0.123f);
        setOffline (source, TestProcessor::reservedIndex, 0.5f);
        setOffline (source, 1000, 0.77f);
        juce::MemoryBlock chunk;
        if (programChunk)
            source.getCurrentProgramStateInformation (chunk);
        else
            source.getStateInformation (chunk);

        TestProcessor target;
        // Forgets the events from construction, so the counts below belong to the load alone.
        target.clearRecords();
        if (programChunk)
            target.setCurrentProgramStateInformation (chunk.getData(), (int) chunk.getSize());
        else
            target.setStateInformation (chunk.getData(), (int) chunk.getSize());
        // Port updates from the load may still be waiting at this point; draining them first makes
        // the port comparison below meaningful.
        target.drainParameterUpdates();

        for (int i = 0; i < 1944; ++i)
            ASSERT_EQ (target.getParameter (i), source.getParameter (i)) << i;
        for (int i : {0, 1, 3, 1000})
            EXPECT_EQ (target.port (i)->data[0], source.port (i)->data[0]) << i;

        EXPECT_EQ (target.programLoadedEvents, 1);
        EXPECT_EQ (target.programNames, (std::vector<juce::String>{"Tidewheel"}));
        // Both kinds of load raise one program-loaded event and leave the processor unmodified,
        // but a status text appears only for a preset.
        EXPECT_EQ (target.statusTexts, programChunk ? std::vector<juce::String>{"Loaded preset."}
                                                    : std::vector<juce::String>{});
        EXPECT_FALSE (target.isModified());
    }
}

TEST (ProcessorState, NewerVersionsAreRefusedWithTheirTextAndChangeNothing)
{
    struct Case
    {
        const char* name;
        bool program;
        size_t versionOffset;
        size_t size;
        juce::String text;
    };
    // A bank has its own version at byte 0 and its program's version at byte 4, while a program
    // chunk starts with its version. The short cases hold little more than these fields and still
    // expect the text, so a newer version must be reported even when the chunk is too short to
    // load.
    const Case cases[] = {
        {"bank version 1", false, 0, 7808, bankNewer},
        {"short bank version 1", false, 0, 8, bankNewer},
        {"bank whose program is version 1", false, 4, 7808, bankNewer},
        {"program version 1", true, 0, 7804, presetNewer},
        {"short program version 1", true, 0, 4, presetNewer},
    };

    for (const auto& c : cases)
    {
        TestProcessor processor;
        setOffline (processor, TestProcessor::continuousIndex, 0.5f);
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        if (c.program)
            processor.getCurrentProgramStateInformation (chunk);

        HostBuffer buffer (chunk, c.size);
        buffer.putInt32 (c.versionOffset, 1);
        // Plants 0.9 in parameter 1, so a load that went ahead in spite of the version would
        // replace the 0.5 set above. In the short cases the offset lies outside the buffer and
        // nothing is written.
        buffer.putFloat ((c.program ? programParamsOffset : bankParamsOffset) + 4, 0.9f);

        processor.clearRecords();
        if (c.program)
            processor.setCurrentProgramStateInformation (buffer.bytes.get(), (int) buffer.size);
        else
            processor.setStateInformation (buffer.bytes.get(), (int) buffer.size);
        processor.drainParameterUpdates();

        EXPECT_EQ (processor.statusTexts, std::vector<juce::String>{c.text}) << c.name;
        EXPECT_EQ (processor.getParameter (TestProcessor::continuousIndex), 0.5f) << c.name;
        EXPECT_EQ (processor.programLoadedEvents, 0) << c.name;
    }
}

TEST (ProcessorState, ShortChunksAreIgnoredWithoutAText)
{
    // The sizes cover an empty chunk, one too short for a four-byte version, one that ends early,
    // and one that lacks just the last byte of 7808 or 7804.
    const std::pair<bool, size_t> cases[] = {
        {false, 0}, {false, 3}, {false, 100}, {false, 7807},
        {true, 0},  {true, 3},  {true, 100},  {true, 7803},
    };
    for (const auto& [program, size] : cases)
    {
        TestProcessor processor;
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        HostBuffer buffer (chunk, size);
        buffer.putFloat (bankParamsOffset + 4, 0.9f);
        processor.clearRecords();
        if (program)
            processor.setCurrentProgramStateInformation (buffer.bytes.get(), (int) size);
        else
            processor.setStateInformation (buffer.bytes.get(), (int) size);

        EXPECT_TRUE (processor.statusTexts.empty()) << program << " " << size;
        EXPECT_EQ (processor.programLoadedEvents, 0) << program << " " << size;
    }

    TestProcessor processor;
    // A null pointer with a full-size length must be turned away before any byte is read. There is
    // nothing to compare; the calls just have to return.
    processor.setStateInformation (nullptr, 7808);
    processor.setCurrentProgramStateInformation (nullptr, 7804);
}

TEST (ProcessorState, StoredValuesThatAreNotFiniteOrOutOfRangeLoadSafely)
{
    // Values that are not finite become 0, even positive infinity, which is not clamped to 1.
    // Finite values are clamped to the nearer end of 0 to 1, so 2.5 gives 1 and -1 gives 0.
    const std::pair<float, float> cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {std::numeric_limits<float>::infinity(), 0.0f},
        {-std::numeric_limits<float>::infinity(), 0.0f},
        {2.5f, 1.0f},
        {-1.0f, 0.0f},
    };
    for (const auto& [stored, expected] : cases)
    {
        TestProcessor processor;
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        HostBuffer buffer (chunk, chunk.getSize());
        for (int index : {TestProcessor::steppedIndex, TestProcessor::continuousIndex,
                          TestProcessor::reservedIndex})
            buffer.putFloat (bankParamsOffset + 4 * (size_t) index, stored);

        processor.setStateInformation (buffer.bytes.get(), (int) buffer.size);
        processor.drainParameterUpdates();
        for (int index : {TestProcessor::steppedIndex, TestProcessor::continuousIndex,
                          TestProcessor::reservedIndex})
            EXPECT_EQ (processor.getParameter (index), expected) << stored << " " << index;
        EXPECT_EQ (processor.port (TestProcessor::continuousIndex)->data[0], expected);

        // Saving again shows that the corrected value, not the one that was read, goes into the
        // next chunk. A NaN left in place would fail here, since it equals nothing.
        juce::MemoryBlock saved;
        processor.getStateInformation (saved);
        float value = 0.0f;
        std::memcpy (&value, (const char*) saved.getData() + bankParamsOffset + 4, 4);
        EXPECT_EQ (value, expected) << stored;
    }
}

TEST (ProcessorState, ChunksNeedNotBeAlignedAndMayBeLonger)
{
    TestProcessor source;
    setOffline (source, TestProcessor::continuousIndex, 0.25f);
    juce::MemoryBlock chunk;
    source.getStateInformation (chunk);

    // The copy starts one byte into the block, so the floats inside can't sit on their natural
    // alignment. Of the 17 extra bytes, 16 follow the chunk as zeros, and the length passed below
    // includes them.
    juce::MemoryBlock shifted (chunk.getSize() + 17, true);
    shifted.copyFrom (chunk.getData(), 1, chunk.getSize());

    TestProcessor target;
    target.setStateInformation ((const char*) shifted.getData() + 1, (int) shifted.getSize() - 1);
    // The value can be read straight after the load, without draining the updates first.
    EXPECT_EQ (target.getParameter (TestProcessor::continuousIndex), 0.25f);
}

TEST (ProcessorState, ProgramNamesAndProgramNumbers)
{
    TestProcessor processor;
    processor.clearRecords();
    const juce::String thirty = "abcdefghijklmnopqrstuvwxyzABCD";
    processor.changeProgramName (0, thirty);
    // The stored name is cut to 23 characters, while the name passed on in the event is still the
    // full 30.
    EXPECT_EQ (processor.getProgramName (0), thirty.substring (0, 23));
    EXPECT_EQ (processor.programNames, (std::vector<juce::String>{thirty}));

    // Program 0 is the only one, so renaming program 1 changes nothing and its name reads as
    // empty.
    processor.changeProgramName (1, "other");
    EXPECT_EQ (processor.getProgramName (0), thirty.substring (0, 23));
    EXPECT_TRUE (processor.getProgramName (1).isEmpty());

    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    processor.clearRecords();
    processor.setCurrentProgram (1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.programLoadedEvents, 0);

    // Selecting the program that is already current still raises the loaded event, unlike the
    // number out of range above.
    processor.setCurrentProgram (0);
    EXPECT_EQ (processor.programLoadedEvents, 1);
}

} // namespace
