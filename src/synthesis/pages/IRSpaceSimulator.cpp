#include "synthesis/pages/IRSpaceSimulator.h"

#include "processor/Vyrmoth2AudioProcessor.h"
#include "synthesis/pages/PageLayout.h"

namespace
{
constexpr int refreshPeriodMs = 100;
constexpr int autoStartDelayMs = 1000;

/** A render does not say how far it has come; the bar's moving marker shows that it is alive. */
constexpr double progressWhileRendering = 0.3;
} // namespace

IRSpaceSimulator::IRSpaceSimulator (Vyrmoth2AudioProcessor& owner)
    : SynthesisPage (owner, "IMPULSE RESPONSE SPACE SIMULATOR"), renderer (owner.roomSimulator)
{
    roomEditor.onEdit = [this] { roomEdited(); };
    addAndMakeVisible (roomEditor);
    addAndMakeVisible (vendor);

    exportColumn.onGenerate = [this] { startSimulation(); };
    exportColumn.onStop = [this] { stopSimulation(); };
}

IRSpaceSimulator::~IRSpaceSimulator()
{
    renderer.cancelRender();
}

void IRSpaceSimulator::resized()
{
    using namespace synthesisLayout;

    SynthesisPage::resized();

    const auto content = getLocalBounds().reduced (margin).withTop (upperRowY);
    roomEditor.setBounds (content.withRight (exportColumnX - margin));
    vendor.setBounds (content.withLeft (exportColumnX).withTop (lowerRowY + margin));
}

void IRSpaceSimulator::timerCallback (int timerId)
{
    // An edit during a render waits for that render to end.
    if (timerId == autoStartTimer && ! renderer.isRendering())
    {
        stopTimer (autoStartTimer);

        // A state taken over since the edit has brought its own room and responses.
        if (exportColumn.getOptions().autoGenerate && statesAtEdit == processor.statesTakenOver)
            startSimulation();
    }

    showActivity();
}

void IRSpaceSimulator::roomEdited()
{
    if (! exportColumn.getOptions().autoGenerate)
        return;

    statesAtEdit = processor.statesTakenOver;

    // Later edits do not put the render off, so that a slow drag is heard as it goes.
    if (! isTimerRunning (autoStartTimer))
        startTimer (autoStartTimer, autoStartDelayMs);
}

void IRSpaceSimulator::startSimulation()
{
    stopTimer (autoStartTimer);
    renderer.startRender (createResponseHandler());
    startTimer (refreshTimer, refreshPeriodMs);
    showActivity();
}

void IRSpaceSimulator::stopSimulation()
{
    stopTimer (autoStartTimer);
    renderer.cancelRender();
    showActivity();
}

void IRSpaceSimulator::showActivity()
{
    const auto isRendering = renderer.isRendering();
    exportColumn.showActivity (isRendering, isRendering ? progressWhileRendering : 1.0);

    if (! isRendering)
        stopTimer (refreshTimer);
}
