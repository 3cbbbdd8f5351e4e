// Every image of the skin under the name of its file in resources/, with its frame count.
#pragma once

#include "FactoryWaves.h"
#include "SkinFont.h"

#include <vector>

namespace qn::skingen
{

struct SkinImage
{
    juce::String name; // the file name without ".png"
    int frames;
    juce::Image image;
};

class SkinCatalogue
{
public:
    SkinCatalogue (const SkinFont& font, const FactoryWaves& waves);

    const std::vector<SkinImage>& getImages() const { return images; }
    // The image of that name; throws std::out_of_range for a name the skin does not have.
    const SkinImage& find (const juce::String& name) const;

    static juce::String waveButtonName (int wave);
    static juce::String loopLengthButtonName (int length);

private:
    std::vector<SkinImage> images;
};

} // namespace qn::skingen
