#pragma once

#include "widgets/Dialogs.h"
#include "widgets/FadeAudioThumbnailComponent.h"

#include <array>

class Vyrmoth2AudioProcessor;

/** The waveform panel of one slot, on which files can be dropped.

    It loads nothing itself: a drop, a pick in its chooser or "Unload Sample" leaves paths in getDroppedFiles() and
    sends a change message. Message thread only.
*/
class WaveformWindow final : public juce::Component, public juce::ChangeBroadcaster, public juce::FileDragAndDropTarget
{
public:
    WaveformWindow (Vyrmoth2AudioProcessor&, int slot);

    /** One path for each slot if twoFilesDropped(); otherwise the first is for this slot, and empty to unload it. */
    const std::array<juce::String, 2>& getDroppedFiles() const { return droppedFiles; }
    bool twoFilesDropped() const { return droppedFiles[1].isNotEmpty(); }
    void clearDroppedFiles() { droppedFiles = {}; }

    /** The owner feeds it the response, the fades and the playhead. */
    vortan::FadeAudioThumbnailComponent& getThumbnail() { return thumbnail; }

    void setShowFadeCurves (bool);

    /** Veils the waveform while the slot is switched off. Repaints only on a change. */
    void setOverlayShown (bool);

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray& files, int x, int y) override;
    void fileDragExit (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    /** Says where the files being dragged over the panel would go. */
    class LeftRightLabels final : public juce::Component
    {
    public:
        void setHint (const juce::String&);
        void paint (juce::Graphics&) override;
    };

    class AnotherDisabledOverlay final : public juce::Component
    {
    public:
        void paint (juce::Graphics&) override;
    };

    juce::File getRequestedFile() const;
    void showInFolder() const;
    void chooseFile();
    void unload();

    Vyrmoth2AudioProcessor& processor;
    const int slot;
    std::array<juce::String, 2> droppedFiles;

    vortan::FadeAudioThumbnailComponent thumbnail;
    AnotherDisabledOverlay overlay;
    LeftRightLabels labels;
    Dialogs dialogs { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformWindow)
};
