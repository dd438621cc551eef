#include "core/Paths.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "processor/state/pictures/PhotoSearch.h"

juce::String Vyrmoth2AudioProcessor::findPhotoForIR (const juce::File& irFile, bool tryEmbedded)
{
    if (! settings.searchForPhotos)
        return {};

    if (const auto extracted = tryEmbedded ? extractPhoto (irFile) : juce::File(); extracted != juce::File())
    {
        shownPhotoPath.store ({}); // the file's name is always the same, so the window would not notice
        return extracted.getFullPathName();
    }

    return findPhotoBeside (irFile).getFullPathName();
}

void Vyrmoth2AudioProcessor::updatePhotoFile()
{
    if (settings.searchForPhotos)
        photoFinder.find (paths::resolve (requestedIrPath[0].load()), photoFile.load());
}

/** Unless the picture has been chosen otherwise meanwhile. */
void Vyrmoth2AudioProcessor::takeFoundPhoto (const juce::String& pathWhenAsked, const juce::String& photo)
{
    photoFile.update (
        [&] (juce::String& path)
        {
            if (path == pathWhenAsked)
                path = photo;
        });
}
