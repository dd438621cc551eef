/*
 * Frames a synthesis page and carries a finished response into a file and on into a slot. The
 * handler saves on the thread that calls it, leaves the outcome in lastRun and triggers an async
 * update; handleAsyncUpdate then reports a failure or loads the file on the message thread.
 */
#include "synthesis/pages/SynthesisPage.h"

#include "processor/Vyrmoth2AudioProcessor.h"
#include "synthesis/pages/PageLayout.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"

SynthesisPage::SynthesisPage (Vyrmoth2AudioProcessor& owner, const juce::String& title) : processor (owner)
{
    setTitle (title);
    addAndMakeVisible (background);
    addAndMakeVisible (exportColumn);
}

void SynthesisPage::paintOverChildren (juce::Graphics& g)
{
    using namespace synthesisLayout;

    g.setColour (Palette::pageText);
    g.setFont (Fonts::bold (titleFontHeight));
    g.drawText (getTitle(), 0, titleY, getWidth(), headingHeight, juce::Justification::centred);
}

void SynthesisPage::resized()
{
    using namespace synthesisLayout;

    background.setBounds (getLocalBounds());
    // The column ends 2 pixels above the lower row: from 31 to 144, a height of 113.
    exportColumn.setBounds (
        juce::Rectangle<int>::leftTopRightBottom (exportColumnX, upperRowY, getWidth() - margin, lowerRowY - 2));
}

ResponseHandler SynthesisPage::createResponseHandler()
{
    // The path and the count are copied now, so a later change to the path field does not touch a
    // run under way.
    return [this, path = exportColumn.getOutputPath(), statesBefore = processor.statesTakenOver.load()] (
               const juce::AudioBuffer<float>& response, double sampleRate)
    {
        const StopCheck shouldStop = juce::Thread::currentThreadShouldExit;
        const auto saved = saveResponse (response, sampleRate, path, processor.generatedFiles, shouldStop);

        // Only a failed save on a stopped thread is dropped; one that succeeded is still passed
        // on.
        if (saved.result.failed() && shouldStop())
            return;

        // The store comes first, because the message thread may read lastRun as soon as the update
        // is triggered.
        lastRun.store ({ saved, statesBefore });
        triggerAsyncUpdate();
    };
}

void SynthesisPage::handleAsyncUpdate()
{
    const auto [saved, statesBefore] = lastRun.load();

    if (saved.result.failed())
        dialogs.report ("Problem saving Impulse Response", saved.result.getErrorMessage());
    else if (const auto slot = exportColumn.getOptions().getTargetSlot();
             slot && statesBefore == processor.statesTakenOver)
        loadIntoSlot (*slot, saved.fileToLoad);
}

void SynthesisPage::loadIntoSlot (int slot, const juce::File& file)
{
    const auto path = file.getFullPathName();

    // The copy that is being replaced stays until the next time: the host may be storing its path at this moment.
    processor.generatedFiles.removeUnused (
        { path, processor.requestedIrPath[0].load(), processor.requestedIrPath[1].load() });

    processor.setIRFile (slot, path);
}
