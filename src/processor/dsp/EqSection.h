#pragma once

#include "core/LinearSmoother.h"
#include "core/Trigonometry.h"
#include "processor/dsp/StereoBlock.h"

/** One band of the slot equaliser: a stereo biquad in double precision, whose settings glide.

    A band that is set to do nothing fades out of the signal path and then costs nothing. Bands in series run sample
    by sample through all of them, both channels side by side, so that no band's recursion waits on its own last
    sample alone. Audio thread only.
*/
class EqSection
{
public:
    enum class Type
    {
        highPass,
        peak,
        lowPass
    };

    explicit EqSection (Type sectionType) noexcept : type (sectionType) {}

    void prepare (double newSampleRate) noexcept;

    /** Each value is limited to what the type and the sample rate allow. Only a peak has a gain. */
    void setTargets (float hertz, float q, float gainDb) noexcept;

    void snapToTargets() noexcept;

    /** Forgets the signal so far. */
    void reset() noexcept { state = {}; }

    void process (StereoBlock block) noexcept { processInSeries ({ this, 1 }, block); }

    /** The block through each section in turn; the same as calling process() for each, but cheaper. */
    static void processInSeries (std::span<EqSection>, StereoBlock) noexcept;

    static constexpr size_t maxInSeries = 5;

private:
    struct Coefficients
    {
        double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    };

    /** What a band filters one sample with: each coefficient for both channels, as the vector unit takes it. Left
        uninitialised in bulk.
    */
    struct Frame
    {
        using Pair = std::array<double, 2>;

        alignas (16) Pair b0, b1, b2, a1, a2;
        float wetShare;
    };

    /** Where the band stands after it has planned a stretch. */
    struct Course
    {
        size_t glidingFrames; ///< The stretch's first samples, filtered with a frame each.
        bool staysInPath;     ///< The rest of the stretch is filtered with the settled coefficients, or not at all.
    };

    struct ChannelState
    {
        double z1 = 0.0, z2 = 0.0;
    };

    class Series;

    Course plan (std::span<Frame>) noexcept;
    /** Where a peak stands at a sample. */
    struct PeakShape
    {
        double sine, cosine, q, amplitude;
    };

    static Frame toFrame (const Coefficients& coefficients, float share) noexcept
    {
        const auto pair = [] (double value) { return Frame::Pair { value, value }; };
        const auto& [b0, b1, b2, a1, a2] = coefficients;
        return { pair (b0), pair (b1), pair (b2), pair (a1), pair (a2), share };
    }

    bool isGliding() const noexcept { return frequency.isRamping() || quality.isRamping() || gain.isRamping(); }

    /** Its coefficients move on with the next sample. */
    bool isGlidingOn() const noexcept { return wetShare.isRamping() || (isGliding() && ! isNeutral()); }
    bool isNeutral() const noexcept;
    void updateCoefficients() noexcept;
    Coefficients designPeak (double hertz, double q, float gainDb) noexcept;
    void turnPeakTo (double hertz, float gainDb) noexcept;
    static Coefficients getPeakCoefficients (const PeakShape&) noexcept;
    size_t planPeak (std::span<Frame>) noexcept;

    Type type;
    double sampleRate = 44100.0;
    LinearSmoother frequency { 1000.0f }, quality { 1.0f }, gain { 0.0f };
    LinearSmoother wetShare { 0.0f };
    Coefficients coefficients;
    float amplitudeDb = 0.0f;
    double amplitude = 1.0; ///< The square root of the peak's linear gain, at amplitudeDb.
    vortan::Phasor phasor;  ///< At the peak's frequency in radians per sample.
    std::array<ChannelState, 2> state;
    bool leftPath = false; ///< Left the signal path during the stretch planned last, so its state is to be cleared.
};
