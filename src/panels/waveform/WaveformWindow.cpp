/*
 * Shows one slot's waveform and takes in new files, by drag and drop or from the menu on a right
 * click. Both ways end in filesDropped(), which checks the files and leaves up to two of them in
 * droppedFiles; it loads nothing itself but sends a change message for the owner to act on.
 * Unloading clears the slot directly and sends the same message. Three layers fill the panel: the
 * thumbnail, a veil shown on demand and the hint for a drag.
 */
#include "panels/waveform/WaveformWindow.h"

#include "core/Paths.h"
#include "core/Platform.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "processor/loading/ResponseChoice.h"
#include "widgets/Fonts.h"

#include <utility>

namespace
{
constexpr auto acceptedExtensions = "wav;aif;aiff;flac";

const juce::Colour fadeCurveColour { 0xff5d7886 };
const juce::Colour hintColour { 0xffb2bfc9 };
const juce::Colour veilColour { 0xcc191b1c };

juce::StringArray acceptedAmong (const juce::StringArray& files)
{
    juce::StringArray accepted;

    // A folder may have a name like a file's, and the slot would take it for a file that has gone missing.
    for (const auto& path : files)
        if (const auto file = paths::resolve (path); file.hasFileExtension (acceptedExtensions) && ! file.isDirectory())
            accepted.add (path);

    return accepted;
}

/** The panel fills the upper part of a rounded box, so only its top corners are round. */
void drawVeil (juce::Graphics& g, juce::Rectangle<int> bounds, juce::Colour colour)
{
    constexpr auto cornerSize = 8.0f;
    g.setColour (colour);
    // The rectangle runs 8 pixels past the bottom, where its lower corners are clipped away: a
    // panel 100 high gets one of 108.
    g.fillRoundedRectangle (bounds.toFloat().withTrimmedBottom (-cornerSize), cornerSize);
}
} // namespace

WaveformWindow::WaveformWindow (Vyrmoth2AudioProcessor& processorToUse, int slotToShow)
    : processor (processorToUse), slot (slotToShow)
{
    thumbnail.setFadeColour (fadeCurveColour);
    // The layers cover the panel, so right clicks land on them and are passed on from there. The
    // overlay needs a listener as well, because it lies above the thumbnail when shown.
    thumbnail.addMouseListener (this, true);
    overlay.addMouseListener (this, false);
    // Otherwise the hint layer on top would take the clicks, even while it draws nothing.
    labels.setInterceptsMouseClicks (false, false);

    addAndMakeVisible (thumbnail);
    addChildComponent (overlay);
    addAndMakeVisible (labels);
}

void WaveformWindow::setShowFadeCurves (bool shouldShow)
{
    thumbnail.setShowFades (shouldShow);
}

void WaveformWindow::setOverlayShown (bool shouldShow)
{
    overlay.setVisible (shouldShow);
}

void WaveformWindow::resized()
{
    for (auto* layer : getChildren())
        layer->setBounds (getLocalBounds());
}

bool WaveformWindow::isInterestedInFileDrag (const juce::StringArray& files)
{
    return ! acceptedAmong (files).isEmpty();
}

void WaveformWindow::fileDragEnter (const juce::StringArray& files, int, int)
{
    // Counts only the accepted files, so a sound file dragged together with a text file gets the
    // hint for one.
    labels.setHint (acceptedAmong (files).size() > 1 ? "IR 1 + IR 2" : "Drop here...");
}

void WaveformWindow::fileDragExit (const juce::StringArray&)
{
    labels.setHint ({});
}

void WaveformWindow::filesDropped (const juce::StringArray& files, int, int)
{
    labels.setHint ({});

    // A file that cannot be loaded is refused here, or the slot would lose what it has for nothing.
    juce::StringArray accepted;

    for (const auto& path : acceptedAmong (files))
        if (isLoadableOrSayWhy (paths::resolve (path), dialogs))
            accepted.add (path);

    if (! accepted.isEmpty())
    {
        // Files after the second are ignored. With a single file, accepted[1] is past the end, for
        // which StringArray gives an empty string.
        droppedFiles = { accepted[0], accepted[1] };
        sendChangeMessage();
    }
}

void WaveformWindow::mouseDown (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown())
        return;

    juce::PopupMenu menu;
    menu.addItem ("Show In Folder", [this] { showInFolder(); });
    menu.addSeparator();
    menu.addItem ("Load Sample", [this] { chooseFile(); });
    menu.addItem ("Unload Sample", [this] { unload(); });
    dialogs.showMenu (std::move (menu));
}

juce::File WaveformWindow::getRequestedFile() const
{
    return paths::resolve (processor.requestedIrPath[(std::size_t) slot].load());
}

void WaveformWindow::showInFolder() const
{
    if (const auto file = getRequestedFile(); file != juce::File())
        platform::reveal (file);
}

void WaveformWindow::chooseFile()
{
    const FileQuery query { .title = "Load Impulse Response",
                            .start = getRequestedFile().getParentDirectory(),
                            .patterns = paths::getChooserPatterns (acceptedExtensions) };

    // Goes the same way as a drop, so the chosen file is checked and announced alike. The position
    // is not used.
    dialogs.chooseFile (query, [this] (const juce::File& file) { filesDropped ({ file.getFullPathName() }, 0, 0); });
}

void WaveformWindow::unload()
{
    // Cleared before the message goes out, so that its receiver does not find the files of an
    // earlier drop.
    clearDroppedFiles();
    processor.clearIRFile (slot);
    sendChangeMessage();
}

void WaveformWindow::LeftRightLabels::setHint (const juce::String& hint)
{
    // The title holds the hint, and an empty one makes paint() draw nothing.
    setTitle (hint);
    repaint();
}

void WaveformWindow::LeftRightLabels::paint (juce::Graphics& g)
{
    if (getTitle().isEmpty())
        return;

    // withAlpha() replaces the veil's own opacity of 0.8, so the waveform shows through more than
    // it does under the overlay.
    drawVeil (g, getLocalBounds(), veilColour.withAlpha (0.6f));
    g.setColour (hintColour);
    g.setFont (Fonts::regular (65.0f));
    g.drawText (getTitle(), getLocalBounds().withTrimmedBottom (15), juce::Justification::centred);
}

void WaveformWindow::AnotherDisabledOverlay::paint (juce::Graphics& g)
{
    drawVeil (g, getLocalBounds(), veilColour);
}
