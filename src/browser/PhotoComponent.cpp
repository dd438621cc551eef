/*
 * Shows a picture in a docked panel that a click enlarges and another click docks again. Whether
 * it is enlarged is read from its size, not from a flag. Choosing or dropping a file only stores
 * its path in the processor; the picture changes when setImage() is called.
 */
#include "browser/PhotoComponent.h"

#include "core/Paths.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "widgets/Artwork.h"
#include "widgets/Palette.h"

namespace
{
constexpr auto imageExtensions = "png;jpg;jpeg;bmp";
constexpr auto loadImageText = "Load Image";

constexpr float enlargementFactor = 2.5f;
constexpr int enlargedMargin = 20;

juce::Image createBlurredCopy (const juce::Image& picture, juce::Rectangle<int> bounds)
{
    constexpr int kernelSize = 15;
    constexpr float radius = 7.0f;

    // The kernel darkens a rim of half its size, which is cut off afterwards.
    const auto area = bounds.expanded (kernelSize / 2).withZeroOrigin();
    const auto stretched = picture.rescaled (area.getWidth(), area.getHeight());
    // A real copy is needed, as images share their pixels and the kernel must read unblurred ones
    // while it writes.
    auto blurred = stretched.createCopy();

    juce::ImageConvolutionKernel kernel (kernelSize);
    kernel.createGaussianBlur (radius);
    kernel.applyToImage (blurred, stretched, area);

    return blurred.getClippedImage (area.reduced (kernelSize / 2));
}
} // namespace

PhotoComponent::PhotoComponent (Vyrmoth2AudioProcessor& processorToUse) : processor (processorToUse)
{
    setTitle ("Photo");
    setBufferedToImage (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // Puts the default picture in place, so that enlarge() can divide by the picture's height from
    // the start.
    setImage ({}, false);
}

void PhotoComponent::setImage (const juce::Image& image, bool makeBackground)
{
    picture = image.isValid() ? image : artwork::getImage (artwork::Picture::defaultPhoto);
    // Made for the small bounds of this moment, so those should be set first; setting them later
    // does not renew the blur. The default picture gets no background.
    background = image.isValid() && makeBackground ? createBlurredCopy (image, smallBounds) : juce::Image();
    repaint();
}

void PhotoComponent::setSmallBounds (juce::Rectangle<int> bounds)
{
    smallBounds = bounds;
}

bool PhotoComponent::isEnlarged() const noexcept
{
    // Not by width alone: an upright picture is enlarged to less than the docked width.
    return getWidth() > smallBounds.getWidth() || getHeight() > smallBounds.getHeight();
}

void PhotoComponent::dock()
{
    setBounds (smallBounds);
}

// Fits the picture's shape into the parent, which must exist. With small bounds of 200 x 150 and a
// parent of 800 x 600, a 2:1 picture becomes 500 x 250. A 1:2 picture would be 1000 high, so it is
// held to 580 and is 290 wide. A 10:1 picture would be only 50 high and gets the docked 150,
// leaving room above and below it.
void PhotoComponent::enlarge()
{
    const auto parent = getParentComponent()->getLocalBounds().toFloat();
    const auto aspectRatio = (float) picture.getWidth() / (float) picture.getHeight();

    const auto widest =
        std::min (enlargementFactor * (float) smallBounds.getWidth(), parent.getWidth() - enlargedMargin);
    const auto naturalHeight = widest / aspectRatio;
    const auto height =
        std::max ((float) smallBounds.getHeight(), std::min (parent.getHeight() - enlargedMargin, naturalHeight));
    const auto width = naturalHeight > height ? height * aspectRatio : widest;

    setBounds ((int) ((parent.getWidth() - width) / 2), (int) ((parent.getHeight() - height) / 2), (int) width,
               (int) height);
}

void PhotoComponent::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    juce::Path outline;

    if (isEnlarged())
    {
        g.setColour (Palette::outline);
        g.drawRoundedRectangle (area.reduced (1.0f), 3.0f, 1.5f);
        outline.addRoundedRectangle (area.reduced (2.0f), 4.0f);
    }
    else
    {
        // Docked, only the upper corners are rounded.
        outline.addRoundedRectangle (0.0f, 0.0f, area.getWidth(), area.getHeight(), 4.5f, 4.5f, true, true, false,
                                     false);
    }

    g.reduceClipRegion (outline);
    g.fillAll (Palette::panel);
    // Images are drawn with the opacity of the current colour, so it is reset before they are.
    g.setOpacity (1.0f);

    if (background.isValid())
        g.drawImage (background, area);

    // The default placement centres the whole picture and keeps its shape; what it leaves free
    // shows the background or the panel colour.
    artwork::drawSmoothly (g, picture, juce::RectanglePlacement().appliedTo (picture.getBounds().toFloat(), area));
}

void PhotoComponent::mouseDown (const juce::MouseEvent& event)
{
    // Tested first, so that opening the menu neither docks nor enlarges the panel.
    if (event.mods.isPopupMenu())
        showMenu();
    else if (isEnlarged())
        dock();
    else if (getParentComponent() != nullptr)
        enlarge();
}

void PhotoComponent::showMenu()
{
    juce::PopupMenu menu;
    menu.addItem (loadImageText, [this] { chooseImage(); });
    menu.addItem ("Unload Image", [this] { juce::NullCheckedInvocation::invoke (onUnload); });
    dialogs.showMenu (std::move (menu));
}

void PhotoComponent::chooseImage()
{
    const auto current = paths::resolve (processor.photoFile.load());

    // The chooser opens beside the current photo. Without one, the start stays an empty file.
    dialogs.chooseFile ({ .title = loadImageText,
                          .start = current != juce::File() ? current.getParentDirectory() : current,
                          .patterns = paths::getChooserPatterns (imageExtensions) },
                        [this] (const juce::File& file) { takeImageFile (file); });
}

void PhotoComponent::takeImageFile (const juce::File& file)
{
    if (file.hasFileExtension (imageExtensions))
        processor.photoFile.store (file.getFullPathName());
}

bool PhotoComponent::isInterestedInFileDrag (const juce::StringArray& files)
{
    // The first image or audio file decides, and others before it are skipped: with notes.txt,
    // a.wav and b.png the audio file wins. Refusing the drag then leaves it to the component that
    // the callback uncovers.
    for (const auto& path : files)
    {
        const auto file = paths::resolve (path);

        if (file.hasFileExtension (imageExtensions))
            return true;

        if (paths::isAudioFile (file))
        {
            juce::NullCheckedInvocation::invoke (onAudioFileDrag);
            return false;
        }
    }

    return false;
}

void PhotoComponent::filesDropped (const juce::StringArray& files, int, int)
{
    takeImageFile (paths::resolve (files[0]));
}
