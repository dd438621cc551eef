#pragma once

#include "core/Guarded.h"
#include "synthesis/Callbacks.h"
#include "synthesis/generator/ResponseFile.h"
#include "synthesis/pages/ExportColumn.h"
#include "widgets/Dialogs.h"
#include "widgets/RoundedBox.h"

class Vyrmoth2AudioProcessor;

/** What the two pages that synthesise a response share: their frame, the export column, and the way of a finished
    response into a file and from there into a slot. Message thread only.
*/
class SynthesisPage : public juce::Component, private juce::AsyncUpdater
{
public:
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

protected:
    SynthesisPage (Vyrmoth2AudioProcessor&, const juce::String& title);

    /** A handler that saves a response under the path shown now, and then has the page load it or report the failure.
        A state or preset that is taken over meanwhile has chosen the slots' files, and the response loads into none.
        It gives up when the thread that calls it is stopped, which the derived page must do before it is destroyed.
    */
    ResponseHandler createResponseHandler();

    Vyrmoth2AudioProcessor& processor;
    ExportColumn exportColumn;

private:
    struct FinishedRun
    {
        SavedResponse saved;
        int statesBefore = 0; ///< The processor's count of states taken over when the run started.
    };

    void handleAsyncUpdate() override;
    void loadIntoSlot (int slot, const juce::File&);

    vortan::RoundedBox background { vortan::RoundedBox::Style::page };
    Guarded<FinishedRun> lastRun;
    Dialogs dialogs { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SynthesisPage)
};
