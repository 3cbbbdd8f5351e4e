// Every image of the skin, drawn in the order of the editor's inventory of them.
#pragma once

#include "FactoryWaves.h"
#include "SkinFont.h"
#include "ui/SkinInventory.h"

#include <vector>

namespace qn::skingen
{

struct DrawnImage
{
    SkinImageId id;
    juce::String name; // the file name without ".png"
    int frames;
    juce::Image image;
};

class SkinCatalogue
{
public:
    // Throws std::logic_error when a drawing is not the size the inventory gives it.
    SkinCatalogue (const SkinFont& font, const FactoryWaves& waves);

    const std::vector<DrawnImage>& getImages() const { return images; }
    const DrawnImage& get (SkinImageId id) const { return images[(size_t) id]; }

private:
    std::vector<DrawnImage> images;
};

} // namespace qn::skingen
