/*
 * Saves a shape by writing it to a temporary file and then swapping that over the target. Each
 * failure ends in the same message, naming the target and not the temporary.
 */
#include "ui/waveedit/WaveFileWriter.h"

namespace qn
{

namespace
{
constexpr int streamBufferSize = 8192;
} // namespace

juce::File WaveFileWriter::withWaveExtension (const juce::File& chosen)
{
    // The test is case-sensitive and looks at the whole ending: "lead.wav" becomes
    // "lead.wav.wave".
    const juce::String path = chosen.getFullPathName();
    return path.endsWith (".wave") ? chosen : juce::File (path + ".wave");
}

juce::Result WaveFileWriter::write (const WaveShape& shape, const juce::File& file)
{
    const auto failed = [&file]
    {
        return juce::Result::fail ("The file \"" + file.getFullPathName() +
                                   "\" could not be written.");
    };
    if (file.isDirectory())
        return failed();

    juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);
    {
        // The stream lives only in this block, so the file is closed before it replaces the
        // target; Windows can refuse to move an open file.
        juce::FileOutputStream out (temporary.getFile(), streamBufferSize);
        if (!out.openedOk())
            return failed();

        bool written = true;
        for (const int32_t x : shape.x)
            written = written && out.writeInt (x);
        for (const float y : shape.y)
            written = written && out.writeFloat (y);
        for (const int32_t type : shape.type)
            written = written && out.writeInt (type);
        // The 480 bytes fit in the 8192-byte buffer, so a full disk may show only after this
        // flush; the status is read after it.
        out.flush();
        if (!written || out.getStatus().failed())
            return failed();
    }
    return temporary.overwriteTargetFileWithTemporary() ? juce::Result::ok() : failed();
}

} // namespace qn
