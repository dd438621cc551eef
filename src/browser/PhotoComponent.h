#pragma once

#include "widgets/Dialogs.h"

class Vyrmoth2AudioProcessor;

/** Shows the picture of the current response, docked or, after a click, enlarged over its parent.

    A dropped or chosen picture only becomes the processor's photo file: the owner loads it and calls setImage().
    Message thread only.
*/
class PhotoComponent final : public juce::Component, public juce::FileDragAndDropTarget
{
public:
    explicit PhotoComponent (Vyrmoth2AudioProcessor&);

    /** Sets where the panel docks, in its parent's coordinates. Does not move it. */
    void setSmallBounds (juce::Rectangle<int>);

    bool isEnlarged() const noexcept;

    /** Returns to the small bounds. */
    void dock();

    /** With makeBackground, a blurred copy fills what the picture leaves free.
        An invalid image, as from a file that could not be decoded, shows the default picture.
    */
    void setImage (const juce::Image&, bool makeBackground);

    /** An audio file is being dragged over the panel, which should make way for the waveform below it. */
    std::function<void()> onAudioFileDrag;

    /** The user has chosen "Unload Image". */
    std::function<void()> onUnload;

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void enlarge();
    void showMenu();
    void chooseImage();
    void takeImageFile (const juce::File&);

    Vyrmoth2AudioProcessor& processor;
    juce::Image picture;    ///< Always valid.
    juce::Image background; ///< May be null.
    juce::Rectangle<int> smallBounds;
    Dialogs dialogs { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PhotoComponent)
};
