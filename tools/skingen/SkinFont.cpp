#include "SkinFont.h"

#include <stdexcept>

namespace qn::skingen
{

namespace
{

// DejaVu Sans of Debian's fonts-dejavu-core. The system's font matching is not used: what it
// answers depends on the fonts and settings of the machine.
constexpr const char* fontFolder = "/usr/share/fonts/truetype/dejavu/";

juce::Typeface::Ptr loadFace (const char* fileName)
{
    const juce::File file (juce::String (fontFolder) + fileName);
    juce::MemoryBlock data;
    if (!file.loadFileAsData (data) || data.getSize() == 0)
        throw std::runtime_error ("cannot read " + file.getFullPathName().toStdString() +
                                  " (Debian package fonts-dejavu-core)");

    auto face = juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
    if (face == nullptr || face->getAscent() <= 0.0f)
        throw std::runtime_error ("cannot load the font " + file.getFullPathName().toStdString());
    return face;
}

} // namespace

SkinFont::SkinFont()
    : regularFace (loadFace ("DejaVuSans.ttf"))
    , boldFace (loadFace ("DejaVuSans-Bold.ttf"))
{
}

juce::Font SkinFont::regular (float height) const
{
    return juce::Font (regularFace).withHeight (height);
}

juce::Font SkinFont::bold (float height) const
{
    return juce::Font (boldFace).withHeight (height);
}

} // namespace qn::skingen
