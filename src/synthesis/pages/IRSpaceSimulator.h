#pragma once

#include "synthesis/pages/SynthesisPage.h"
#include "synthesis/pages/room/SpaceSimulatorMainComponent.h"
#include "synthesis/pages/room/VendorComponent.h"

/** The page that computes the response of a rectangular room.

    The room belongs to the processor and outlasts the editor; the page's toggles and output path do not.
*/
class IRSpaceSimulator final : public SynthesisPage, private juce::MultiTimer
{
public:
    explicit IRSpaceSimulator (Vyrmoth2AudioProcessor&);

    /** Gives up a render under way: no file is written and nothing is loaded. */
    ~IRSpaceSimulator() override;

    void resized() override;

private:
    enum TimerId
    {
        refreshTimer,
        autoStartTimer
    };

    void timerCallback (int timerId) override;

    void roomEdited();
    void startSimulation();
    void stopSimulation();
    void showActivity();

    BackgroundProcess& renderer;
    int statesAtEdit = 0; ///< The processor's count of states taken over, at the latest edit.
    SpaceSimulatorMainComponent roomEditor { renderer };
    VendorComponent vendor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IRSpaceSimulator)
};
