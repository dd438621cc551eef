// Draws the plug-in's bitmaps into resources/pictures. The icons beside them are written by hand.

#include "Knobs.h"
#include "Scenes.h"

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
const juce::Colour blue { 0xff62a8d8 }, ice { 0xffa9dcf2 }, amber { 0xffd98a48 };

// The name becomes the file name. The numbers are width, height, arc radius, arc thickness and cap
// radius; a style that gives no tick count has no marks.
const std::pair<const char*, KnobStyle> knobs[] = {
    { "knob_main", { 80, 80, 33.0f, 3.5f, 25.0f, blue } },
    { "knob_small", { 80, 76, 30.0f, 3.0f, 23.0f, blue } },
    { "knob_dry_wet", { 76, 76, 30.0f, 3.0f, 23.0f, ice, 21 } },
    { "knob_fade_curve", { 40, 40, 16.5f, 2.5f, 11.5f, amber } },
    { "knob_routing", { 46, 46, 19.5f, 2.5f, 14.0f, blue } },
    { "knob_generator", { 50, 50, 21.5f, 2.5f, 16.0f, blue } },
    { "knob_generator_curve", { 44, 44, 16.5f, 2.5f, 11.5f, amber } },
};

// Not in the table above, because another function draws it.
const KnobStyle filterModeSelector { 52, 40, 19.5f, 3.5f, 13.0f, blue };

juce::Font loadFont (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    // The typeface is built from the file's own bytes, so the banner does not rely on the fonts
    // installed on the machine.
    return juce::Font (juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize()));
}

std::vector<std::pair<juce::String, juce::Image>> drawAll (const juce::File& fonts)
{
    std::vector<std::pair<juce::String, juce::Image>> pictures {
        { "knob_filter_mode", drawSelectorStrip (filterModeSelector) },
        { "background", drawBackground() },
        { "default_photo", drawDefaultPhoto() },
        { "vendor", drawVendorBanner (loadFont (fonts.getChildFile ("OpenSans-Regular.ttf")),
                                      loadFont (fonts.getChildFile ("OpenSans-Bold.ttf"))) },
    };

    for (const auto& [name, style] : knobs)
        pictures.emplace_back (name, drawKnobStrip (style));

    return pictures;
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    juce::MemoryOutputStream png;
    // Encodes into memory first, so the old file is replaced only once the whole picture has been
    // encoded.
    return juce::PNGImageFormat().writeImageToStream (image, png)
           && file.replaceWithData (png.getData(), png.getDataSize());
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "Usage: vyrmoth_artwork RESOURCES_FOLDER\n";
        // 2 stands for a wrong call, 1 for a file that could not be written.
        return 2;
    }

    // Comes before any font or image is made, and outlives them all.
    const juce::ScopedJuceInitialiser_GUI framework;
    // A relative argument starts at the current folder, while an absolute path is taken as it is.
    const auto resources = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);

    // All pictures are drawn before the first is written. A failed write ends the run, and the
    // files written before it stay.
    for (const auto& [name, image] : drawAll (resources.getChildFile ("fonts")))
    {
        if (const auto file = resources.getChildFile ("pictures/" + name + ".png"); ! writePng (image, file))
        {
            std::cerr << "Cannot write " << file.getFullPathName() << "\n";
            return 1;
        }
    }

    return 0;
}
