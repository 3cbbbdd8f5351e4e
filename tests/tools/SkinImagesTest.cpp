// The skin generator against the committed images: the same bytes, the sizes and frame layouts
// of the editor's inventory, frames that differ from state to state, and see-through overlays.
#include "support/TestPaths.h"
#include "ui/SkinInventory.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

#include <cstdlib>
#include <cstring>

namespace
{

// Runs the generator once for the suite into a temporary folder and checks its output in three
// ways: byte for byte against the images in the source tree, against the size and frame count that
// the inventory gives for each image id, and by sampled pixels. SetUpTestSuite fills the shared
// folder, the fixture's tests only read from it, and TearDownTestSuite deletes it. The last test
// does without the fixture and starts the generator itself with arguments that have to fail.
juce::File sourceFile (const juce::String& path)
{
    return juce::File (testpaths::sourceDir()).getChildFile (path);
}

// The command goes through the shell, so a path in the arguments has to arrive quoted. Standard
// error joins standard output in one temporary log, which is read back into output and deleted.
// WEXITSTATUS takes the exit code out of the raw wait status: an exit with 2 comes back from
// std::system as 512 on Linux.
int runSkingen (const juce::String& arguments, juce::String& output)
{
    const auto log = juce::File::createTempFile (".txt");
    const auto command = juce::String (testpaths::skingen()).quoted() + " " + arguments + " > " +
                         log.getFullPathName().quoted() + " 2>&1";
    const int status = std::system (command.toRawUTF8());
    output = log.loadFileAsString();
    log.deleteFile();
    return WEXITSTATUS (status);
}

bool sameFrame (const juce::Image& strip, int frameHeight, int a, int b)
{
    const juce::Image::BitmapData data (strip, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < frameHeight; ++y)
        if (std::memcmp (data.getLinePointer (a * frameHeight + y),
                         data.getLinePointer (b * frameHeight + y),
                         (size_t) (data.pixelStride * strip.getWidth())) != 0)
            return false;
    return true;
}

class SkinImages : public testing::Test
{
protected:
    // The generator runs once, into a folder of its own.
    static void SetUpTestSuite()
    {
        // Picks a name that is not taken yet, so the folder of another run is neither reused nor
        // deleted at teardown.
        folder() = juce::File::getSpecialLocation (juce::File::tempDirectory)
                       .getNonexistentChildFile ("skingen", "");
        juce::String output;
        const auto arguments = folder().getChildFile ("resources").getFullPathName().quoted() +
                               " " + sheet().getFullPathName().quoted();
        ASSERT_EQ (runSkingen (arguments, output), 0) << output;
    }

    static void TearDownTestSuite() { folder().deleteRecursively(); }

    // A function-local static gives the static setup and teardown one shared File, built on first
    // use. It is returned by reference because SetUpTestSuite assigns to it.
    static juce::File& folder()
    {
        static juce::File file;
        return file;
    }

    static juce::File generated (const juce::String& name)
    {
        return folder().getChildFile ("resources").getChildFile (name + ".png");
    }

    static juce::File sheet() { return folder().getChildFile ("skin-sheet.png"); }

    static juce::Image load (const juce::String& name)
    {
        return juce::ImageFileFormat::loadFrom (generated (name));
    }
};

TEST_F (SkinImages, TheCommittedImagesAreWhatTheGeneratorDrawsNow)
{
    // Any name would do for generated() here: only the parent, the output folder, is wanted.
    const auto made =
        generated ("x").getParentDirectory().findChildFiles (juce::File::findFiles, false, "*.png");
    const auto committed =
        sourceFile ("resources").findChildFiles (juce::File::findFiles, false, "*.png");
    // The counts catch a committed image that the generator no longer draws; the loop below goes
    // over the generated files and would not visit it.
    EXPECT_EQ (made.size(), committed.size()) << "run ninja skin_images";
    for (const auto& file : made)
    {
        const auto mine = sourceFile ("resources").getChildFile (file.getFileName());
        EXPECT_TRUE (mine.existsAsFile() && mine.hasIdenticalContentTo (file))
            << "resources/" << file.getFileName() << " is stale: run ninja skin_images";
    }
    EXPECT_TRUE (sourceFile ("docs/skin-sheet.png").hasIdenticalContentTo (sheet()))
        << "docs/skin-sheet.png is stale: run ninja skin_images";
}

TEST_F (SkinImages, EveryImageHasItsSizeAndFrameLayout)
{
    // Counts files of every type, not just PNGs, so a stray file beside the images fails too.
    EXPECT_EQ (generated ("x").getParentDirectory().getNumberOfChildFiles (juce::File::findFiles),
               qn::skinImageCount);
    for (int index = 0; index < qn::skinImageCount; ++index)
    {
        const auto name = qn::skinFileName (qn::SkinImageId (index));
        const auto& layout = qn::skinLayout (qn::SkinImageId (index));
        const auto image = load (name);
        ASSERT_TRUE (image.isValid()) << name;
        EXPECT_EQ (image.getWidth(), layout.width) << name;
        EXPECT_EQ (image.getHeight(), layout.frameHeight * layout.frames) << name;
    }
}

// A state drawn like the one before it would leave a control without feedback.
TEST_F (SkinImages, NoFrameRepeatsTheOneBeforeIt)
{
    for (int index = 0; index < qn::skinImageCount; ++index)
    {
        const auto name = qn::skinFileName (qn::SkinImageId (index));
        const auto& layout = qn::skinLayout (qn::SkinImageId (index));
        const auto image = load (name);
        // Starts at 1, so an image with a single frame has no pair to compare. Only neighbours are
        // compared: frames 0 and 2 may be alike.
        for (int frame = 1; frame < layout.frames; ++frame)
            EXPECT_FALSE (sameFrame (image, layout.frameHeight, frame - 1, frame))
                << name << " frame " << frame;
    }
}

TEST_F (SkinImages, TheFaceIsOpaqueAndTheOverlaysLetItShowThrough)
{
    const auto face = load ("background");
    // Looks at every seventh pixel in both directions, so a hole smaller than that grid can slip
    // through.
    for (int y = 0; y < face.getHeight(); y += 7)
        for (int x = 0; x < face.getWidth(); x += 7)
            ASSERT_EQ (face.getPixelAt (x, y).getAlpha(), 255) << x << ", " << y;

    // The veil at a corner is translucent; the panel and the splash card are solid.
    const struct
    {
        const char* name;
        // A point, in the image's own pixels, that lies on the solid panel or card and not on the
        // veil.
        int solidX, solidY;
    } overlays[] = {{"advancedPanel", 300, 220}, {"splash", 300, 160}};
    for (const auto& overlay : overlays)
    {
        const auto image = load (overlay.name);
        const auto veil = image.getPixelAt (4, 4).getAlpha();
        EXPECT_GT (veil, 0) << overlay.name;
        EXPECT_LT (veil, 255) << overlay.name;
        EXPECT_EQ (image.getPixelAt (overlay.solidX, overlay.solidY).getAlpha(), 255)
            << overlay.name;
    }

    // The placeholders draw nothing one could see, and differ.
    const auto placeholder = load ("placeholder").getPixelAt (0, 0);
    const auto small = load ("smallPlaceholder").getPixelAt (0, 0);
    EXPECT_LE (placeholder.getAlpha(), 1);
    EXPECT_LE (small.getAlpha(), 1);
    // Compares the whole ARGB value, so a difference in alpha alone, 0 against 1, is enough.
    EXPECT_NE (placeholder.getARGB(), small.getARGB());
}

TEST (SkingenCommand, FailsWithOneLineOnBadArguments)
{
    const juce::String cases[] = {"", "only-one", "/etc/hostname/resources /tmp/x.png"};
    for (const auto& arguments : cases)
    {
        juce::String output;
        EXPECT_NE (runSkingen (arguments, output), 0) << arguments;
        EXPECT_TRUE (output.startsWith ("skingen: ") || output.startsWith ("usage: skingen"))
            << arguments << ": " << output;
        // The trailing newline has to go first, since fromLines would count the empty text after
        // it as a second line.
        EXPECT_EQ (juce::StringArray::fromLines (output.trimEnd()).size(), 1) << output;
    }
}

} // namespace
