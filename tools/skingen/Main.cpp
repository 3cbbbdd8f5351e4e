// skingen: draws every image of the editor's skin and the README's contact sheet.
//
//     skingen RESOURCES_FOLDER SHEET_FILE
//
// Writes RESOURCES_FOLDER/<name>.png for each image and the sheet to SHEET_FILE. The drawing
// depends on nothing but the program, the default bank and the installed DejaVu fonts, so the
// files come out byte for byte the same on every run.
#include "SkinCatalogue.h"
#include "SkinSheet.h"

#include <exception>
#include <iostream>

namespace
{

void writePng (const juce::Image& image, const juce::File& file)
{
    if (!file.getParentDirectory().createDirectory())
        throw std::runtime_error ("cannot create " +
                                  file.getParentDirectory().getFullPathName().toStdString());

    juce::MemoryOutputStream bytes;
    juce::PNGImageFormat png;
    if (!png.writeImageToStream (image, bytes))
        throw std::runtime_error ("cannot encode " + file.getFileName().toStdString());
    if (!file.replaceWithData (bytes.getData(), bytes.getDataSize()))
        throw std::runtime_error ("cannot write " + file.getFullPathName().toStdString());
}

} // namespace

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: skingen RESOURCES_FOLDER SHEET_FILE\n";
        return 2;
    }

    try
    {
        const auto cwd = juce::File::getCurrentWorkingDirectory();
        const auto folder = cwd.getChildFile (argv[1]);
        const qn::skingen::SkinFont font;
        const qn::skingen::FactoryWaves waves;
        const qn::skingen::SkinCatalogue catalogue (font, waves);

        for (const auto& image : catalogue.getImages())
            writePng (image.image, folder.getChildFile (image.name + ".png"));
        writePng (qn::skingen::SkinSheet::draw (catalogue, font), cwd.getChildFile (argv[2]));
    }
    catch (const std::exception& e)
    {
        std::cerr << "skingen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
