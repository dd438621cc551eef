#pragma once

#include "core/Guarded.h"
#include "core/WakeEvent.h"
#include "engine/LatestValue.h"
#include "engine/PreparedResponse.h"
#include "engine/Published.h"
#include "engine/ShapingParameters.h"
#include "engine/SwapFader.h"

#include <juce_events/juce_events.h>

class LinearSmoother;

namespace vortan
{
class ConvolverPair;

/** The convolution of one slot: it keeps the loaded response, shapes it, and convolves the slot's signal with it.

    A change of shaping is prepared on the engine's own thread while the slot is faded out, or at once when no blocks
    arrive. A change message follows every new prepared response, and its removal.
*/
class ConvolverEngine : public juce::ChangeBroadcaster, private platform::WakeableThread
{
public:
    static constexpr int maxResponseLength = PreparedResponse::maxLength;
    static constexpr int defaultTailBlockSize = 8192;
    static constexpr double finishedProgress = 10.0;

    struct LoadSettings
    {
        double irSampleRate = 44100.0;
        double hostSampleRate = 44100.0;
        int hostBlockSize = 256;
        double gainOverride = 1.0; ///< A fixed load gain; 0 or less asks for the automatic one.
    };

    ConvolverEngine();
    ~ConvolverEngine() override;

    //==============================================================================
    /** Why the engine convolves nothing although it holds a response. */
    enum class Problem
    {
        none,
        tooLong,    ///< The shaping would stretch the response beyond maxResponseLength.
        outOfMemory ///< Memory ran out while preparing it.
    };

    /** Takes a response of one or two channels and prepares it on the calling thread, with the shaping that was last
        given to setIRParameters(). It cuts a running re-preparation short, and waits for another load to end.

        @returns false if the response is empty or too long, or does not fit into memory. The engine then convolves
                 nothing; but unless the response was unusable as it came, it keeps it, and prepares it again when the
                 shaping changes, which may make it fit.
    */
    bool loadImpulseResponse (const juce::AudioBuffer<float>& ir, const LoadSettings& settings);

    /** Drops the response, after which process() passes its input. Like a load, it may wait and it frees memory. */
    void stop();

    /** Prepares a pending change of shaping on the calling thread, and spares the next block the fades that would
        have hidden it. For when nothing is being heard.
    */
    void prepareNow();

    /** Returns once the engine is no longer busy. The audio thread may only call it in an offline render. */
    void waitWhileBusy() const noexcept;

    /** The block size of the background stage, from the next load on. Any thread. */
    void setTailBlockSetting (int samples) noexcept { tailBlockSetting = samples; }
    int getTailBlockSetting() const noexcept { return tailBlockSetting; }

    //==============================================================================
    /** Sets the shaping, whether or not a response is loaded; the last values set are the ones heard in the end.
        Safe on the audio thread, and cheap when nothing has changed. One caller at a time.
    */
    void setIRParameters (const ShapingParameters& shaping) noexcept;

    /** Makes the next block start without a trace of earlier input. Any thread. */
    void resetConvolvers() noexcept { resetRequested = true; }

    /** Convolves the first numSamples samples of a stereo buffer in place. Audio thread only.

        @param blend  advanced once per sample while a response is convolved: 0 keeps the input, 1 replaces it
    */
    void process (juce::AudioBuffer<float>& buffer, int numSamples, LinearSmoother& blend) noexcept;

    //==============================================================================
    /** Never null. Any thread but the audio thread. */
    std::shared_ptr<const PreparedResponse> getPreparedIR() const { return preparedIR.load(); }

    // The rest may be asked on any thread.
    bool isLoaded() const noexcept { return convolvers.isPresent(); }

    /** A load, a stop or a re-preparation is under way. */
    bool isBusy() const noexcept { return pendingCommands > 0 || preparationRequested; }

    /** Not busy, and the prepared response has the shaping that was last set. */
    bool isSettled() const noexcept { return ! isOutOfDate() && ! isBusy(); }

    /** Why the last preparation failed; none once one has succeeded, and while the engine holds no response. */
    Problem getProblem() const noexcept { return problem; }

    /** From 0 to finishedProgress. */
    double getProgress() const noexcept { return progress; }
    double getPreparationTimeMs() const noexcept { return preparationTimeMs; }

    /** The length of the response as it was loaded; 0 while there is none. */
    double getOriginalSeconds() const noexcept { return originalSeconds; }
    double getIRSampleRate() const noexcept { return irSampleRate; }
    double getGainFactor() const noexcept { return gainFactor; }

    /** In samples at the host's rate. */
    int getPreparedLength() const noexcept { return preparedLength; }

private:
    class ScopedCommand;

    /** What a load fixes for every preparation that follows it. */
    struct Source
    {
        juce::AudioBuffer<float> rawIR; ///< With the load gain applied.
        size_t headBlockSize = 0;
        size_t tailBlockSize = 0;
    };

    // With the preparation lock held.
    bool takeSource (const juce::AudioBuffer<float>& ir, const LoadSettings& settings) noexcept;
    bool prepareImpulseResponse (const std::function<bool()>& shouldAbort) noexcept;
    bool buildAndPublish (const ShapingParameters& shaping, const std::function<bool()>& shouldAbort);
    void clearImpulseResponse();
    void clearPreparedResponse();

    // The engine's thread.
    void run() override;
    void prepareAgain();
    bool haveBlocksStopped();

    // The audio thread.
    void advanceSwap (int numSamples) noexcept;

    bool isOutOfDate() const noexcept { return preparedRevision != shapingRevision && hasSource; }

    // Keeps loads, stops and re-preparations apart. process() and setIRParameters() never take it.
    std::mutex preparationLock;
    Source source;

    // The shaping on its way in. Each change counts the revision up; a preparation records the one it has seen.
    ShapingParameters lastShapingSet;
    LatestValue<ShapingParameters> latestShaping;
    std::atomic<unsigned> shapingRevision { 0 }, preparedRevision { 0 };
    std::atomic<int> reprepareCountdown { 0 }; ///< Samples until a change starts a swap.

    // The results on their way out.
    Published<ConvolverPair> convolvers;
    Guarded<std::shared_ptr<const PreparedResponse>> preparedIR { std::make_shared<PreparedResponse>() };

    SwapFader swapFader;
    std::atomic<bool> preparationRequested { false }; ///< The slot is silent until the engine's thread clears this.
    std::atomic<bool> swapCancelled { false }, resetRequested { false }, blockArrived { false };
    std::atomic<bool> hasSource { false }; ///< A response was loaded, whether or not it could be prepared.
    std::atomic<Problem> problem { Problem::none };
    std::atomic<int> pendingCommands { 0 }; ///< Loads and stops that hold the lock or wait for it.

    std::atomic<int> tailBlockSetting { defaultTailBlockSize }, hostBlockSize { 0 }, preparedLength { 0 };
    std::atomic<double> hostSampleRate { 44100.0 }, irSampleRate { 44100.0 }, originalSeconds { 0.0 };
    std::atomic<double> gainFactor { 1.0 }, progress { finishedProgress }, preparationTimeMs { 0.0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConvolverEngine)
};
} // namespace vortan
