/*
 * Connects the controls, the processor's stored values and the thread that generates responses. A
 * user's change is stored, marked for the thread and, in automatic mode, followed by a delayed
 * run. A refresh timer watches for values that came from elsewhere and puts them on the page. Two
 * more timers delay the automatic and manual runs.
 */
#include "synthesis/pages/IRGenerator.h"

#include "processor/Vyrmoth2AudioProcessor.h"

namespace
{
constexpr int refreshPeriodMs = 66;
constexpr int startDelayMs = 500;
} // namespace

IRGenerator::IRGenerator (Vyrmoth2AudioProcessor& owner)
    : SynthesisPage (owner, "IMPULSE RESPONSE GENERATOR"), statesSeen (owner.statesTakenOver.load())
{
    // The count of states was read before these values, so a state that arrives in between is
    // noticed at the next refresh.
    applyParameterSnapshot (processor.generatorValues.load());

    controls.onChange = [this] (GeneratorValue which, double value) { valueChanged (which, value); };
    addAndMakeVisible (controls);

    exportColumn.onOptionsChange = [this] { storeOptions(); };
    exportColumn.onGenerate = [this] { scheduleRun (manualStartTimer); };
    exportColumn.onStop = [this]
    {
        thread.stop();
        showActivity();
    };

    startTimer (refreshTimer, refreshPeriodMs);
}

void IRGenerator::resized()
{
    SynthesisPage::resized();
    controls.setBounds (getLocalBounds());
}

void IRGenerator::mouseDown (const juce::MouseEvent&)
{
    controls.closeValueEditors();
}

void IRGenerator::timerCallback (int timerId)
{
    followStoredValues();
    controls.updateFromParameters();

    // Following a new state stops both start timers, perhaps the very one that is firing. The
    // second test keeps a run that was cancelled this way from starting.
    if (timerId != refreshTimer && isTimerRunning (timerId))
        startScheduledRun (static_cast<TimerId> (timerId));

    showActivity();
}

void IRGenerator::followStoredValues()
{
    // A state may bring the values that the page has already, and still choose other files for the slots.
    const auto states = processor.statesTakenOver.load();

    if (const auto stored = processor.generatorValues.load(); stored != values || states != statesSeen)
    {
        statesSeen = states;
        applyParameterSnapshot (stored);
    }
}

void IRGenerator::applyParameterSnapshot (const IRGeneratorSnapshot& newValues)
{
    // A state brings its own responses, which a run that was asked for earlier must not replace.
    stopTimer (autoStartTimer);
    stopTimer (manualStartTimer);
    thread.stop();
    // The new values may differ anywhere, so the next run must not reuse a part from the old ones.
    thread.markAllChanged();

    values = newValues;
    controls.show (values);
    exportColumn.setOptions ({ { values.isOn (GeneratorValue::loadInIr1), values.isOn (GeneratorValue::loadInIr2) },
                               values.isOn (GeneratorValue::autoGenerate) });
}

// Updates the page's values and the stored ones together. If they differed, the next refresh would
// take it for a new state and stop the run.
void IRGenerator::store (GeneratorValue which, double value)
{
    // Only this one value, since the others may have been loaded a moment ago.
    values.set (which, value);
    processor.generatorValues.update ([&] (IRGeneratorSnapshot& stored) { stored.set (which, value); });
}

void IRGenerator::storeOptions()
{
    const auto options = exportColumn.getOptions();

    store (GeneratorValue::loadInIr1, options.loadInSlot[0]);
    store (GeneratorValue::loadInIr2, options.loadInSlot[1]);
    store (GeneratorValue::autoGenerate, options.autoGenerate);
}

void IRGenerator::valueChanged (GeneratorValue which, double value)
{
    store (which, value);
    thread.markChanged (which);

    // The seed and the stereo switch let a run finish.
    if (static_cast<int> (which) < GeneratorParameters::size)
        thread.stop();

    if (values.isOn (GeneratorValue::autoGenerate))
        scheduleRun (autoStartTimer);
}

void IRGenerator::scheduleRun (TimerId timerId)
{
    // Starting a timer again restarts its wait, so a run begins 500 ms after the last of a series
    // of quick changes.
    startTimer (timerId, startDelayMs);
    showActivity();
}

void IRGenerator::startScheduledRun (TimerId timerId)
{
    // The timer is left running here, so it tries again 500 ms later until the thread is free.
    if (thread.isRunning())
        return;

    // JUCE timers repeat, so this makes it fire once per request.
    stopTimer (timerId);

    // Automatic mode may have been switched off during the wait; a manual request runs regardless.
    if (timerId == manualStartTimer || values.isOn (GeneratorValue::autoGenerate))
        thread.start (values, createResponseHandler());
}

void IRGenerator::showActivity()
{
    // The wait before a run counts as busy too, so the button responds to the click at once.
    const auto isScheduled = isTimerRunning (autoStartTimer) || isTimerRunning (manualStartTimer);
    exportColumn.showActivity (isScheduled || thread.isRunning(), thread.getProgress());
}
