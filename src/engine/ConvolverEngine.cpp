// Loading and preparing. What runs on the audio thread is in EngineProcessing.cpp.

#include "engine/ConvolverEngine.h"

#include "core/Platform.h"
#include "engine/ConvolverPair.h"
#include "engine/ResponseShaping.h"

#include <bit>

namespace vortan
{
namespace
{
constexpr double startedProgress = 0.5;

/** Longer blocks would gain nothing; a host that sends them is served in several steps. */
constexpr int maxBlockSize = 1 << 16;

size_t chooseHeadBlockSize (int hostBlockSize) noexcept
{
    constexpr size_t sizeWhenUnknown = 128;
    return hostBlockSize < 0 ? sizeWhenUnknown : std::bit_ceil ((size_t) std::min (hostBlockSize, maxBlockSize));
}

bool isValidRate (double sampleRate) noexcept
{
    return std::isfinite (sampleRate) && sampleRate > 0.0;
}

bool neverAbort() noexcept
{
    return false;
}
} // namespace

/** Holds the preparation lock for a load or a stop. A re-preparation gives way as soon as one of these waits. */
class ConvolverEngine::ScopedCommand
{
public:
    explicit ScopedCommand (ConvolverEngine& engineToLock) : engine (engineToLock)
    {
        ++engine.pendingCommands;
        engine.preparationLock.lock();
    }

    ~ScopedCommand()
    {
        // A swap that was under way concerned the previous response.
        engine.preparationRequested = false;
        engine.swapCancelled = true;
        engine.progress = finishedProgress;

        engine.preparationLock.unlock();
        --engine.pendingCommands;
        engine.wake(); // The shaping may have changed meanwhile.
    }

private:
    ConvolverEngine& engine;

    JUCE_DECLARE_NON_COPYABLE (ScopedCommand)
};

//==============================================================================
ConvolverEngine::ConvolverEngine() : WakeableThread ("ConvolverEngineParameters") {}

ConvolverEngine::~ConvolverEngine()
{
    platform::joinThread (*this);
}

bool ConvolverEngine::loadImpulseResponse (const juce::AudioBuffer<float>& ir, const LoadSettings& settings)
{
    const ScopedCommand command (*this);
    progress = startedProgress;
    convolvers.replace (nullptr);

    const auto hasThread = isThreadRunning() || platform::startThread (*this, Priority::highest);

    if (! hasThread || ! takeSource (ir, settings))
    {
        clearImpulseResponse();
        return false;
    }

    if (prepareImpulseResponse (neverAbort))
        return true;

    // What was prepared before belongs to another response.
    clearPreparedResponse();
    return false;
}

void ConvolverEngine::stop()
{
    const ScopedCommand command (*this);

    if (hasSource || isLoaded())
        clearImpulseResponse();
}

void ConvolverEngine::prepareNow()
{
    const std::scoped_lock lock (preparationLock);

    if (isOutOfDate())
        prepareImpulseResponse (neverAbort);

    preparationRequested = false;
    swapCancelled = true;
}

void ConvolverEngine::waitWhileBusy() const noexcept
{
    while (isBusy())
        sleep (1);
}

bool ConvolverEngine::takeSource (const juce::AudioBuffer<float>& ir, const LoadSettings& settings) noexcept
{
    if (ir.getNumChannels() < 1 || ir.getNumChannels() > 2 || ir.getNumSamples() < 1
        || ir.getNumSamples() > maxResponseLength || ! isValidRate (settings.irSampleRate)
        || ! isValidRate (settings.hostSampleRate))
        return false;

    try
    {
        hasSource = false;
        source = {};
        source.rawIR.makeCopyOf (ir);
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }

    hasSource = true;
    gainFactor = settings.gainOverride > 0.0 ? settings.gainOverride : findAutomaticGain (ir);
    source.rawIR.applyGain ((float) gainFactor);
    source.headBlockSize = chooseHeadBlockSize (settings.hostBlockSize);
    source.tailBlockSize =
        std::max ((size_t) std::clamp (tailBlockSetting.load(), 0, maxBlockSize), 2 * source.headBlockSize);

    hostBlockSize = settings.hostBlockSize;
    hostSampleRate = settings.hostSampleRate;
    irSampleRate = settings.irSampleRate;
    originalSeconds = ir.getNumSamples() / settings.irSampleRate;
    return true;
}

/** A preparation that fails leaves the convolvers as they are, and is not tried again until the shaping changes. */
bool ConvolverEngine::prepareImpulseResponse (const std::function<bool()>& shouldAbort) noexcept
{
    const auto startMs = juce::Time::getMillisecondCounterHiRes();
    auto succeeded = false, aborted = false;
    preparedRevision = shapingRevision.load(); // Before the shaping is read, which is then at least as new.
    progress = startedProgress;

    const auto abortWhenAsked = [&]
    {
        aborted = aborted || shouldAbort();
        return aborted;
    };

    try
    {
        succeeded = buildAndPublish (latestShaping.read(), abortWhenAsked);

        if (succeeded || ! aborted)
            problem = succeeded ? Problem::none : Problem::tooLong;
    }
    catch (const std::bad_alloc&)
    {
        problem = Problem::outOfMemory;
    }

    preparationTimeMs = juce::Time::getMillisecondCounterHiRes() - startMs;
    progress = finishedProgress;

    // A failure is news too, while the engine has nothing else to show.
    if (succeeded || ! isLoaded())
        sendChangeMessage();

    return succeeded;
}

bool ConvolverEngine::buildAndPublish (const ShapingParameters& shaping, const std::function<bool()>& shouldAbort)
{
    const auto onStepDone = [&] (int step)
    {
        progress = step;
        return ! shouldAbort();
    };

    auto samples = shapeResponse (source.rawIR, irSampleRate, hostSampleRate, shaping, onStepDone);

    if (! samples)
        return false;

    auto pair = std::make_unique<ConvolverPair> (source.headBlockSize, source.tailBlockSize, *samples);
    auto response = std::make_shared<PreparedResponse> (
        PreparedResponse { std::move (*samples), hostSampleRate, gainFactor,
                           findOrigin (source.rawIR.getNumSamples(), irSampleRate, hostSampleRate, shaping) });

    preparedLength = response->samples.getNumSamples();
    preparedIR.store (std::move (response));
    convolvers.replace (std::move (pair));
    return true;
}

void ConvolverEngine::clearImpulseResponse()
{
    hasSource = false;
    problem = Problem::none;
    source = {};
    originalSeconds = 0.0;
    gainFactor = 1.0;
    clearPreparedResponse();
}

void ConvolverEngine::clearPreparedResponse()
{
    convolvers.replace (nullptr);
    preparedIR.store (std::make_shared<PreparedResponse>());
    preparedLength = 0;
    sendChangeMessage();
}

//==============================================================================
void ConvolverEngine::run()
{
    while (! threadShouldExit())
    {
        if (preparationRequested)
            prepareAgain();
        else if (! isOutOfDate())
            sleepUntilWoken();
        else if (haveBlocksStopped())
            preparationRequested = true;
    }
}

void ConvolverEngine::prepareAgain()
{
    const std::scoped_lock lock (preparationLock);

    if (preparationRequested && isOutOfDate())
        prepareImpulseResponse ([this] { return pendingCommands > 0 || threadShouldExit(); });

    preparationRequested = false;
}

/** Without blocks nothing would ever fade the slot out, and there is nothing to fade. Returns early, with false, when
    the thread is woken.
*/
bool ConvolverEngine::haveBlocksStopped()
{
    // Some hosts render ahead in bursts, so a pause has to be much longer than a block to count.
    constexpr auto longestPauseMs = 500.0;
    const auto blockMs = 1000.0 * std::clamp (hostBlockSize.load(), 0, maxBlockSize) / hostSampleRate;

    blockArrived = false;
    return ! sleepUntilWoken (juce::roundToInt (longestPauseMs + 2.0 * blockMs)) && ! blockArrived;
}
} // namespace vortan
