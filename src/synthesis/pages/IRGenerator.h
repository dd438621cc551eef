#pragma once

#include "synthesis/generator/IRGeneratorThread.h"
#include "synthesis/pages/GeneratorControls.h"
#include "synthesis/pages/SynthesisPage.h"

/** The page that synthesises a response from seeded random impulses.

    Its values live in the processor, where they outlast the editor and are saved with the project. The page stores
    each change at once, and follows whatever a state or preset puts there.
*/
class IRGenerator final : public SynthesisPage, private juce::MultiTimer
{
public:
    explicit IRGenerator (Vyrmoth2AudioProcessor&);

    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    enum TimerId
    {
        refreshTimer,
        autoStartTimer,
        manualStartTimer
    };

    void timerCallback (int timerId) override;

    void followStoredValues();
    void applyParameterSnapshot (const IRGeneratorSnapshot&);
    void store (GeneratorValue, double);
    void storeOptions();
    void valueChanged (GeneratorValue, double);

    void scheduleRun (TimerId);
    void startScheduledRun (TimerId);
    void showActivity();

    int statesSeen;             ///< The processor's count of states taken over, when the page last followed one.
    IRGeneratorSnapshot values; ///< What the controls show.
    GeneratorControls controls;
    IRGeneratorThread thread;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IRGenerator)
};
