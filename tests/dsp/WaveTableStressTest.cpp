// The published wave table under an editor that reads it while the audio thread re-renders:
// every read under the table lock sees one whole rendering.
#include "dsp/WaveCubic.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace
{

using qn::Wave;
using qn::WaveCubic;
using qn::waveTableSize;

// Sets a line from full level at step 0 down to the bottom at bottomStep. Only that step differs
// between the two renderings.
void setLine (qn::WaveRecord& record, int bottomStep)
{
    record.points[0].x.setStep (0);
    record.points[0].y.setValue (1.0f);
    record.points[0].type.setStep (3);
    record.points[1].x.setStep (bottomStep);
    record.points[1].y.setValue (0.0f);
    record.points[1].type.setStep (3);
}

TEST (WaveTableStress, EditorReadsOnlyWholeRenderings)
{
    const auto root = std::make_unique<qn::AudioNode> (nullptr);
    auto& record = root->ports->waves[0];
    juce::SpinLock lock;
    WaveCubic wave (root.get(), true, &record, nullptr);
    wave.setTableLock (&lock);

    // The two renderings that the audio thread alternates between.
    std::vector<float> renderings[2];
    const int bottoms[2] = {2000, 7000};
    // Both reference tables are made before the thread starts. The published table then holds the
    // second one, so the editor's first read already finds a whole rendering.
    for (int r = 0; r < 2; ++r)
    {
        setLine (record, bottoms[r]);
        wave.markDirty();
        wave.renderNow();
        renderings[r].assign (wave.getTable(), wave.getTable() + waveTableSize);
    }
    // If the two were equal, a mixture of them could not be recognised.
    ASSERT_NE (renderings[0], renderings[1]);

    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};

    std::thread editor (
        [&]
        {
            std::vector<float> copy ((size_t) waveTableSize);
            while (!done.load())
            {
                {
                    // Only the copy is made under the lock. The comparison comes after its
                    // release, which leaves the renderer more chances to publish.
                    const juce::SpinLock::ScopedLockType paint (lock);
                    std::copy (wave.getTable(), wave.getTable() + waveTableSize, copy.begin());
                }
                if (copy != renderings[0] && copy != renderings[1])
                    ++torn;
                ++reads;
            }
        });

    for (int round = 0; round < 200; ++round)
    {
        setLine (record, bottoms[round % 2]);
        wave.markDirty();
        // At least two updates are needed, because the stage is still idle before the first one
        // and would end the loop at once. Further updates follow while the editor's lock holds up
        // the copy.
        for (int block = 0; block < 2 || wave.getStage() != Wave::stageIdle; ++block)
            wave.update();
    }
    done = true;
    // The thread uses locals of this test by reference, so it must end before they do.
    editor.join();

    EXPECT_EQ (torn.load(), 0);
    // Without a single read, a torn count of 0 would mean nothing.
    EXPECT_GT (reads.load(), 0);
}

} // namespace
