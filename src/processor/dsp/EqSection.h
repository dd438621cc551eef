#pragma once

#include "core/LinearSmoother.h"
#include "core/Trigonometry.h"
#include "processor/dsp/StereoBlock.h"

/** One band of the slot equaliser: a stereo biquad in double precision, whose settings glide.

    A band that is set to do nothing fades out of the signal path and then costs nothing. Audio thread only.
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

    void process (StereoBlock) noexcept;

private:
    struct Coefficients
    {
        double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    };

    struct ChannelState
    {
        float process (float sample, const Coefficients&) noexcept;

        double z1 = 0.0, z2 = 0.0;
    };

    bool isGliding() const noexcept { return frequency.isRamping() || quality.isRamping() || gain.isRamping(); }
    bool isNeutral() const noexcept;
    void updateCoefficients() noexcept;
    Coefficients designPeak (double hertz, double q, float gainDb) noexcept;

    Type type;
    double sampleRate = 44100.0;
    LinearSmoother frequency { 1000.0f }, quality { 1.0f }, gain { 0.0f };
    LinearSmoother wetShare { 0.0f };
    Coefficients coefficients;
    float amplitudeDb = 0.0f;
    double amplitude = 1.0; ///< The square root of the peak's linear gain, at amplitudeDb.
    vortan::Phasor phasor;  ///< At the peak's frequency in radians per sample.
    std::array<ChannelState, 2> state;
};
