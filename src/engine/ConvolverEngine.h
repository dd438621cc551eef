#pragma once

#include "engine/PreparedResponse.h"
#include "engine/ShapingParameters.h"

#include <juce_events/juce_events.h>

#include <memory>

class LinearSmoother;

namespace vortan
{
/** The convolution of one slot: it keeps the loaded response, shapes it, and convolves the slot's signal with it.

    A change of shaping is prepared on the engine's own thread while the slot is faded out, or at once when no blocks
    arrive. A change message follows every new prepared response, and its removal.
*/
class ConvolverEngine : public juce::ChangeBroadcaster
{
public:
    /** The most samples per channel that a response may have, as loaded and after each step of its preparation:
        more than eleven minutes at 48 kHz.
    */
    static constexpr int maxResponseLength = 1 << 25;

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
    /** Takes a response of one or two channels and prepares it on the calling thread, with the shaping that was last
        given to setIRParameters(). It cuts a running re-preparation short, and waits for another load to end.

        @returns false if the response is empty, too long or does not fit into memory; the engine is then empty
    */
    bool loadImpulseResponse (juce::AudioBuffer<float> ir, const LoadSettings& settings);

    /** Drops the response, after which process() passes its input. Like a load, it may wait and it frees memory. */
    void stop();

    /** The block size of the background stage, from the next load on. Any thread. */
    void setTailBlockSetting (int samples) noexcept;
    int getTailBlockSetting() const noexcept;

    //==============================================================================
    /** Sets the shaping, whether or not a response is loaded; the last values set are the ones heard in the end.
        Safe on the audio thread, and cheap when nothing has changed. One caller at a time.
    */
    void setIRParameters (const ShapingParameters& shaping) noexcept;

    /** Makes the next block start without a trace of earlier input. Any thread. */
    void resetConvolvers() noexcept;

    /** Convolves the first numSamples samples of a stereo buffer in place. Audio thread only.

        @param blend  advanced once per sample while a response is convolved: 0 keeps the input, 1 replaces it
    */
    void process (juce::AudioBuffer<float>& buffer, int numSamples, LinearSmoother& blend) noexcept;

    //==============================================================================
    /** Never null. Any thread but the audio thread. */
    std::shared_ptr<const PreparedResponse> getPreparedIR() const;

    // The rest may be asked on any thread.
    bool isLoaded() const noexcept;
    bool isBusy() const noexcept;      ///< A load, a stop or a re-preparation is under way.
    bool isResetting() const noexcept; ///< A reset waits for the next block.
    bool isSettled() const noexcept;   ///< Not busy, and the prepared response has the shaping that was last set.

    double getProgress() const noexcept; ///< From 0 to finishedProgress.
    double getPreparationTimeMs() const noexcept;
    double getOriginalSeconds() const noexcept; ///< Length of the response as loaded; 0 while there is none.
    double getIRSampleRate() const noexcept;    ///< Rate of the response as loaded.
    double getGainFactor() const noexcept;
    int getPreparedLength() const noexcept; ///< In samples at the host's rate.

private:
    class Preparer;
    class Swap;

    std::unique_ptr<Preparer> preparer;
    std::unique_ptr<Swap> swap;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConvolverEngine)
};
} // namespace vortan
