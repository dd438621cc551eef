#include "editor/slots/PhotoSection.h"

#include "core/Paths.h"
#include "editor/BaseSize.h"
#include "editor/slots/SlotView.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "processor/state/pictures/PhotoSearch.h"
#include "processor/state/pictures/PictureDecoding.h"

PhotoSection::PhotoSection (Vyrmoth2AudioProcessor& owner, ControlRegistry& registry)
    : Section (owner, registry), photo (processor)
{
    setSize (baseSize::width, baseSize::height);

    veil.setBounds (getLocalBounds());
    veil.addChangeListener (this);
    addChildComponent (veil);

    photo.setSmallBounds (SlotView::waveformArea.withTrimmedBottom (1));
    photo.dock();
    photo.onUnload = [this] { processor.clearPhotoFile(); };
    photo.onAudioFileDrag = [this]
    {
        processor.settings.photoVisible = false;
        processor.saveGlobalSettings();
    };
    addChildComponent (photo);

    // All instances extract their pictures to one file, which another may have replaced meanwhile.
    if (isExtractedPhoto (processor.photoFile.load()))
        processor.updatePhotoFile();
}

void PhotoSection::refresh()
{
    const auto isShown = processor.settings.photoVisible;

    if (isShown)
        updatePhoto();
    else
        photo.dock();

    photo.setVisible (isShown);
}

void PhotoSection::childBoundsChanged (juce::Component*)
{
    veil.setVisible (photo.isEnlarged());
    juce::NullCheckedInvocation::invoke (onEnlarged, photo.isEnlarged());
}

void PhotoSection::updatePhoto()
{
    const auto path = processor.photoFile.load();

    // The processor empties its copy when it rewrites a file under the same name, so it cannot say what is on show.
    if (processor.shownPhotoPath.exchange (path) != path || path != decodedPath)
    {
        decodedPath = path;
        photo.setImage (loadPicture (paths::resolve (path)), true);
    }
}

void PhotoSection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    photo.dock();
}
