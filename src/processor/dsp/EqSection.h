#pragma once

#include "core/LinearSmoother.h"
#include "core/Trigonometry.h"
#include "processor/dsp/StereoBlock.h"

#include <numbers>
#include <optional>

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

    explicit EqSection (Type sectionType = Type::peak) noexcept : type (sectionType) {}

    void prepare (double newSampleRate) noexcept;

    /** Each value is limited to what the type and the sample rate allow. Only a peak has a gain. */
    void setTargets (float hertz, float q, float gainDb) noexcept;

    void snapToTargets() noexcept;

    /** Forgets the signal so far. */
    void reset() noexcept { state = {}; }

    void process (StereoBlock block) noexcept { processInSeries ({ this, 1 }, block); }

    /** The block through each section in turn; the same as calling process() for each, but cheaper. */
    static void processInSeries (std::span<EqSection>, StereoBlock) noexcept;

    class Plan;

    /** The same, while `aimAt (i)` gives the sections new targets ahead of sample i of the block, for each i that is a
        multiple of `interval`. It sounds exactly as processing the block piece by piece after each aim, but the bands
        plan and filter longer stretches at a time. What they plan goes to `record` where there is one, which must hold
        the block's length.
    */
    template <std::invocable<size_t> AimAt>
    static void processInSeries (std::span<EqSection> sections, StereoBlock block, size_t interval, AimAt&& aimAt,
                                 Plan* record = nullptr) noexcept;

    /** Filters the block as recorded, for sections that stood as those that recorded it did. It leaves their glides
        where they stood before.
    */
    static void processAsPlanned (std::span<EqSection>, StereoBlock, const Plan&) noexcept;

    /** All but the signal's state is the same, so that the two plan alike. */
    bool plansAs (const EqSection&) const noexcept;

    /** Takes where the other's glides stand, and keeps the signal's state. */
    void takePlanningOf (const EqSection&) noexcept;

    static constexpr size_t maxInSeries = 5;

private:
    /** How many samples the bands plan ahead of the signal. */
    static constexpr size_t stretchLength = 64;

    struct Coefficients
    {
        bool operator== (const Coefficients&) const = default;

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

    /** Where the band stands after it has planned some samples. */
    struct Course
    {
        size_t glidingFrames; ///< The first samples, filtered with a frame each.
        bool staysInPath;     ///< The rest is filtered with the settled coefficients, or not at all.
    };

    struct ChannelState
    {
        double z1 = 0.0, z2 = 0.0;
    };

    class Series;

    /** The bands' parts over a stretch of samples, planned a piece at a time and then filtered in one go. Each band
        glides, is settled or is out of the path at each sample; one that leaves the path forgets its signal right
        there, so that it comes back from silence even within the stretch.
    */
    class Stretch
    {
    public:
        explicit Stretch (std::span<EqSection>) noexcept;

        /** Plans the next samples, up to stretchLength in all, with the targets that the bands have now. */
        void plan (size_t numSamples) noexcept;

        /** Filters the samples planned, which start at those two, through these sections or others that planned
            alike.
        */
        void run (std::span<EqSection>, float* left, float* right) const noexcept;

        size_t size() const noexcept { return length; }

    private:
        using Samples = uint64_t; ///< A bit for each sample of the stretch.
        static_assert (stretchLength <= 64);

        std::span<EqSection> sections;
        std::array<std::array<Frame, stretchLength>, maxInSeries> frames; ///< Left uninitialised.
        std::array<Frame, maxInSeries> settled;                           ///< What each band had as the stretch began.
        std::array<bool, maxInSeries> glides {};    ///< Somewhere in the stretch, so each sample has a frame.
        std::array<Samples, maxInSeries> inPath {}; ///< Where each band filters.
        std::array<Samples, maxInSeries> leaves {}; ///< The samples after which each band leaves the path.
        std::array<bool, maxInSeries> clears {};    ///< Planning took it out: it forgets its signal.
        size_t length = 0;
    };

    /** Where no band glides, the block goes through them in one run. */
    static void processSettled (std::span<EqSection>, StereoBlock) noexcept;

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
    /** Works the amplitude out again only where the gain has changed. */
    void setPeakGain (float gainDb) noexcept;
    /** Of the peak's phasor at that frequency. */
    double getAngle (double hertz) const noexcept;
    static Coefficients getPeakCoefficients (const PeakShape&) noexcept;
    size_t planPeak (std::span<Frame>) noexcept;

    Type type;
    double sampleRate = 44100.0;
    double radiansPerHertz = 2 * std::numbers::pi / sampleRate; ///< Which saves a division at each sample.
    LinearSmoother frequency { 1000.0f }, quality { 1.0f }, gain { 0.0f };
    LinearSmoother wetShare { 0.0f };
    Coefficients coefficients;
    float amplitudeDb = 0.0f;
    double amplitude = 1.0; ///< The square root of the peak's linear gain, at amplitudeDb.
    vortan::Phasor phasor;  ///< At the peak's frequency in radians per sample.
    std::array<ChannelState, 2> state;
};

/** The stretches that the bands planned for a block, which bands that stand as they did can filter a block with. */
class EqSection::Plan
{
public:
    static constexpr size_t maxLength = 16 * stretchLength;

private:
    friend class EqSection;

    std::array<std::optional<Stretch>, maxLength / stretchLength> stretches;
    size_t numStretches = 0;
};

template <std::invocable<size_t> AimAt>
void EqSection::processInSeries (std::span<EqSection> sections, StereoBlock block, size_t interval, AimAt&& aimAt,
                                 Plan* record) noexcept
{
    jassert (interval > 0);
    jassert (record == nullptr || block.size() <= Plan::maxLength);

    std::optional<Stretch> own;

    for (size_t start = 0, index = 0; start < block.size(); ++index)
    {
        auto& stretch = (record != nullptr ? record->stretches[index] : own).emplace (sections);
        const auto first = start, end = std::min (start + stretchLength, block.size());

        while (start < end)
        {
            if (start % interval == 0)
                aimAt (start);

            const auto next = std::min (end, (start / interval + 1) * interval);
            stretch.plan (next - start);
            start = next;
        }

        stretch.run (sections, block.left.data() + first, block.right.data() + first);

        if (record != nullptr)
            record->numStretches = index + 1;
    }
}
