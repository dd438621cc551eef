#include "synthesis/generator/IRGeneratorThread.h"

#include "core/Platform.h"

IRGeneratorThread::IRGeneratorThread() : juce::Thread ("IRGeneratorThread") {}

IRGeneratorThread::~IRGeneratorThread()
{
    stop();
}

void IRGeneratorThread::markChanged (GeneratorValue changed) noexcept
{
    using Value = GeneratorValue;
    const auto isAmong = [changed] (Value first, Value last) { return first <= changed && changed <= last; };

    if (isAmong (Value::erLength, Value::erFadeOutCurve))
        earlyDirty = true;
    else if (isAmong (Value::tailLength, Value::tailFadeOutCurve)
             || isAmong (Value::tailFilterSweep, Value::tailFilterType))
        tailDirty = true;
    else if (isAmong (Value::stereo, Value::seed))
        markAllChanged();
}

void IRGeneratorThread::start (const IRGeneratorSnapshot& newValues, ResponseHandler handler)
{
    stop();

    if (std::exchange (earlyDirty, false))
        synthesiser.discardEarlyPart();

    if (std::exchange (tailDirty, false))
        synthesiser.discardTail();

    values = newValues;
    onGenerated = std::move (handler);
    platform::startThread (*this, Priority::highest);
}

void IRGeneratorThread::stop()
{
    platform::joinThread (*this);
}

void IRGeneratorThread::run()
{
    const IRSynthesiser::Monitor monitor { [this] { return threadShouldExit(); },
                                           [this] (double done) { progress = done; } };

    if (const auto response = synthesiser.generateImpulseResponse (GeneratorSettings (values), monitor))
        onGenerated (*response, GeneratorSettings::sampleRate);

    progress = 1.0;
}
