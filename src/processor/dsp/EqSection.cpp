#include "processor/dsp/EqSection.h"

#include "core/StereoLaws.h"

#include <juce_dsp/juce_dsp.h>

#include <bit>
#include <emmintrin.h>

namespace
{
constexpr float lowestAudibleHz = 20.0f;
constexpr float highestAudibleHz = 20000.0f;

/** Of the sample rate. Closer to half of it, the poles of a band come so near the unit circle that a glide rings. */
constexpr float highestShareOfRate = 0.49f;
} // namespace

/** The bands' parts in a stretch of samples, over which each band either glides, is settled or is out of the path. */
class EqSection::Series
{
public:
    /** A band's part in a segment of the stretch, over which the part does not change. */
    struct Lane
    {
        const Frame* frames; ///< The first sample's.
        size_t stride;       ///< 0 where the band is settled, and one frame serves every sample.
        bool blends;         ///< Crossfades by the frames' wet shares.
        std::array<ChannelState, 2>* state;
    };

    /** Filters the samples, left and right in the two lanes of a vector, with the same sums as one channel alone.

        Step t runs band b on sample t - b, whose input the band before made in the step before: no band waits on
        another within a step, and a sample on its way through the bands stays in registers.
    */
    template <size_t numLanes>
    static void run (const std::array<Lane, numLanes>& lanes, float* left, float* right, size_t numSamples) noexcept
    {
        __m128d z1[numLanes], z2[numLanes];
        __m128 inputs[numLanes]; // Each band's next input.

        for (size_t band = 0; band < numLanes; ++band)
        {
            const auto& [first, second] = *lanes[band].state;
            z1[band] = _mm_set_pd (second.z1, first.z1);
            z2[band] = _mm_set_pd (second.z2, first.z2);
        }

        const auto one = _mm_set1_ps (1.0f);

        const auto filter = [&] (size_t band, size_t i) noexcept
        {
            const auto& [frames, stride, blends, state] = lanes[band];
            const auto& c = frames[i * stride];
            const auto frame =
                band == 0 ? _mm_unpacklo_ps (_mm_load_ss (left + i), _mm_load_ss (right + i)) : inputs[band];
            const auto input = _mm_cvtps_pd (frame);
            const auto output = _mm_add_pd (_mm_mul_pd (_mm_load_pd (c.b0.data()), input), z1[band]);

            z1[band] = _mm_sub_pd (_mm_add_pd (_mm_mul_pd (_mm_load_pd (c.b1.data()), input), z2[band]),
                                   _mm_mul_pd (_mm_load_pd (c.a1.data()), output));
            z2[band] = _mm_sub_pd (_mm_mul_pd (_mm_load_pd (c.b2.data()), input),
                                   _mm_mul_pd (_mm_load_pd (c.a2.data()), output));

            auto filtered = _mm_cvtpd_ps (output);

            if (blends)
            {
                const auto share = _mm_set1_ps (c.wetShare);
                filtered = _mm_add_ps (_mm_mul_ps (filtered, share), _mm_mul_ps (frame, _mm_sub_ps (one, share)));
            }

            if (band + 1 < numLanes)
            {
                inputs[band + 1] = filtered;
            }
            else
            {
                _mm_store_ss (left + i, filtered);
                _mm_store_ss (right + i, _mm_shuffle_ps (filtered, filtered, 1));
            }
        };

        // The last band first, which takes its input before the band ahead of it gives the next one.
        const auto step = [&]<bool atEitherEnd> (size_t t) noexcept
        {
            for (size_t band = numLanes; band-- > 0;)
                if (! atEitherEnd || (t >= band && t - band < numSamples))
                    filter (band, t - band);
        };

        const auto numSteps = numSamples + numLanes - 1;
        const auto firstFull = std::min (numLanes - 1, numSteps), endOfFull = std::max (firstFull, numSamples);
        size_t t = 0;

        for (; t < firstFull; ++t)
            step.template operator()<true> (t);

        for (; t < endOfFull; ++t)
            step.template operator()<false> (t);

        for (; t < numSteps; ++t)
            step.template operator()<true> (t);

        for (size_t band = 0; band < numLanes; ++band)
        {
            auto& [first, second] = *lanes[band].state;
            _mm_storel_pd (&first.z1, z1[band]);
            _mm_storeh_pd (&second.z1, z1[band]);
            _mm_storel_pd (&first.z2, z2[band]);
            _mm_storeh_pd (&second.z2, z2[band]);
        }
    }

    /** A fixed number of lanes keeps every band's state in registers. */
    static void run (std::span<const Lane> lanes, float* left, float* right, size_t numSamples) noexcept
    {
        const auto runFixed = [&]<size_t numLanes>
        {
            std::array<Lane, numLanes> fixed;
            std::ranges::copy (lanes, fixed.begin());
            run (fixed, left, right, numSamples);
        };

        static_assert (maxInSeries == 5);

        switch (lanes.size())
        {
            case 1: return runFixed.template operator()<1>();
            case 2: return runFixed.template operator()<2>();
            case 3: return runFixed.template operator()<3>();
            case 4: return runFixed.template operator()<4>();
            case 5: return runFixed.template operator()<5>();
            default: return;
        }
    }
};

void EqSection::processAsPlanned (std::span<EqSection> sections, StereoBlock block, const Plan& plan) noexcept
{
    for (size_t index = 0, first = 0; index < plan.numStretches; first += plan.stretches[index++]->size())
        plan.stretches[index]->run (sections, block.left.data() + first, block.right.data() + first);
}

bool EqSection::plansAs (const EqSection& other) const noexcept
{
    const auto planning = [] (const EqSection& section)
    {
        return std::tie (section.type, section.sampleRate, section.radiansPerHertz, section.frequency, section.quality,
                         section.gain, section.wetShare, section.coefficients, section.amplitudeDb, section.amplitude,
                         section.phasor);
    };

    return planning (*this) == planning (other);
}

void EqSection::takePlanningOf (const EqSection& other) noexcept
{
    const auto signal = state;
    *this = other;
    state = signal;
}

void EqSection::processInSeries (std::span<EqSection> sections, StereoBlock block) noexcept
{
    if (std::ranges::none_of (sections, &EqSection::isGlidingOn))
        processSettled (sections, block);
    else
        processInSeries (sections, block, stretchLength, [] (size_t) {});
}

void EqSection::processSettled (std::span<EqSection> allSections, StereoBlock block) noexcept
{
    jassert (allSections.size() <= maxInSeries);

    std::array<Frame, maxInSeries> settled;
    std::array<Series::Lane, maxInSeries> lanes;
    size_t numLanes = 0;

    for (auto& section : allSections.first (std::min (allSections.size(), maxInSeries)))
    {
        if (section.plan ({}).staysInPath)
        {
            settled[numLanes] = toFrame (section.coefficients, 1.0f);
            lanes[numLanes] = { &settled[numLanes], 0, false, &section.state };
            ++numLanes;
        }
        else
        {
            section.reset();
        }
    }

    Series::run (std::span (lanes).first (numLanes), block.left.data(), block.right.data(), block.size());
}

EqSection::Stretch::Stretch (std::span<EqSection> allSections) noexcept
    : sections (allSections.first (std::min (allSections.size(), maxInSeries)))
{
    jassert (allSections.size() <= maxInSeries);

    for (size_t band = 0; band < sections.size(); ++band)
        settled[band] = toFrame (sections[band].coefficients, 1.0f);
}

/** A band that glides anywhere in the stretch takes a frame at each sample, so that the bands in the path change only
    where one enters or leaves it. Where it is settled, its frame has a wet share of 1, which gives exactly what it
    filtered.
*/
void EqSection::Stretch::plan (size_t numSamples) noexcept
{
    jassert (length + numSamples <= stretchLength);

    const auto from = length;
    length += numSamples;

    const auto between = [] (size_t begin, size_t end)
    {
        const auto below = [] (size_t n) { return n < 64 ? (Samples { 1 } << n) - 1 : ~Samples {}; };
        return below (end) & ~below (begin);
    };

    for (size_t band = 0; band < sections.size(); ++band)
    {
        auto& section = sections[band];
        auto& own = frames[band];
        const auto [glidingFrames, staysInPath] = section.plan (std::span (own).subspan (from, numSamples));
        const auto glideEnd = from + glidingFrames;

        // Settled so far, with the coefficients that it had at the start.
        if (glidingFrames > 0 && ! std::exchange (glides[band], true))
            std::fill (own.begin(), own.begin() + (ptrdiff_t) from, settled[band]);

        if (staysInPath)
        {
            inPath[band] |= between (from, length);

            if (glides[band])
                std::fill (own.begin() + (ptrdiff_t) glideEnd, own.begin() + (ptrdiff_t) length,
                           toFrame (section.coefficients, 1.0f));
        }
        else
        {
            inPath[band] |= between (from, glideEnd);

            if (glideEnd == 0)
                clears[band] = true;
            else
                leaves[band] |= Samples { 1 } << (glideEnd - 1);
        }
    }
}

void EqSection::Stretch::run (std::span<EqSection> bands, float* left, float* right) const noexcept
{
    jassert (bands.size() >= sections.size());

    // A band that planning found out of the path forgets its signal before any of the stretch is filtered.
    for (size_t band = 0; band < sections.size(); ++band)
        if (clears[band])
            bands[band].reset();

    // Where a band enters or leaves, a segment of the stretch ends.
    Samples ends = 0;

    for (size_t band = 0; band < sections.size(); ++band)
        ends |= (inPath[band] ^ (inPath[band] >> 1)) | leaves[band];

    for (size_t from = 0, to = 0; from < length; from = to)
    {
        const auto later = ends & (~Samples {} << from);
        to = later == 0 ? length : std::min (length, (size_t) std::countr_zero (later) + 1);

        std::array<Series::Lane, maxInSeries> lanes;
        size_t numLanes = 0;

        for (size_t band = 0; band < sections.size(); ++band)
        {
            if (((inPath[band] >> from) & 1) == 0)
                continue;

            if (glides[band])
                lanes[numLanes++] = { &frames[band][from], 1, true, &bands[band].state };
            else
                lanes[numLanes++] = { &settled[band], 0, false, &bands[band].state };
        }

        Series::run (std::span (lanes).first (numLanes), left + from, right + from, to - from);

        for (size_t band = 0; band < sections.size(); ++band)
            if (((leaves[band] >> (to - 1)) & 1) != 0)
                bands[band].reset();
    }
}

void EqSection::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    radiansPerHertz = 2 * juce::MathConstants<double>::pi / sampleRate;

    for (auto* smoother : { &frequency, &quality, &gain, &wetShare })
        smoother->reset (sampleRate);

    setTargets (frequency.getTarget(), quality.getTarget(), gain.getTarget());
    snapToTargets();
    reset();
}

void EqSection::setTargets (float hertz, float q, float gainDb) noexcept
{
    const auto lowest = type == Type::highPass ? 1.0f : lowestAudibleHz;
    const auto highest = std::min (highestAudibleHz, highestShareOfRate * (float) sampleRate);

    frequency.setTarget (std::min (std::max (hertz, lowest), highest));
    quality.setTarget (std::clamp (q, 0.1f, 10.0f));
    gain.setTarget (std::clamp (gainDb, -24.0f, 24.0f));
    wetShare.setTarget (isNeutral() ? 0.0f : 1.0f);
}

bool EqSection::isNeutral() const noexcept
{
    switch (type)
    {
        case Type::highPass: return frequency.getTarget() <= lowestAudibleHz;
        case Type::lowPass: return frequency.getTarget() >= highestAudibleHz;
        case Type::peak: break;
    }

    return gain.getTarget() == 0.0f;
}

void EqSection::snapToTargets() noexcept
{
    for (auto* smoother : { &frequency, &quality, &gain, &wetShare })
        smoother->snapToTarget();

    phasor.forget();

    if (! isNeutral())
        updateCoefficients();
}

void EqSection::updateCoefficients() noexcept
{
    using Design = juce::dsp::IIR::ArrayCoefficients<double>;

    const double hertz = frequency.getNextValue();
    const double q = quality.getNextValue();

    if (type == Type::peak)
    {
        coefficients = designPeak (hertz, q, gain.getNextValue());
        return;
    }

    const auto [b0, b1, b2, a0, a1, a2] = type == Type::highPass ? Design::makeHighPass (sampleRate, hertz, q)
                                                                 : Design::makeLowPass (sampleRate, hertz, q);

    const auto scale = 1.0 / a0;
    coefficients = { b0 * scale, b1 * scale, b2 * scale, a1 * scale, a2 * scale };
}

/** JUCE's peak filter, but for the square root of its gain, which is kept while only the frequency or Q glides, and
    over its a0 at the cost of one division, as a glide works it out at every sample.
*/
EqSection::Coefficients EqSection::designPeak (double hertz, double q, float gainDb) noexcept
{
    setPeakGain (gainDb);
    phasor.turnTo (getAngle (hertz));
    return getPeakCoefficients ({ phasor.getSine(), phasor.getCosine(), q, amplitude });
}

void EqSection::setPeakGain (float gainDb) noexcept
{
    if (gainDb != amplitudeDb)
    {
        amplitudeDb = gainDb;
        amplitude = std::max (0.0, std::sqrt (juce::Decibels::decibelsToGain ((double) gainDb)));
    }
}

double EqSection::getAngle (double hertz) const noexcept
{
    return std::max (hertz, 2.0) * radiansPerHertz;
}

EqSection::Coefficients EqSection::getPeakCoefficients (const PeakShape& shape) noexcept
{
    // With alpha = sin / 2q, a0 = 1 + alpha / A = (2qA + sin) / 2qA, and each coefficient's 2qA cancels.
    const auto [sine, cosine, q, amplitude] = shape;
    const auto twoQA = 2 * q * amplitude;
    const auto overSum = 1.0 / (twoQA + sine);
    const auto sineTimesASquared = sine * amplitude * amplitude;
    const auto feedback = -2 * cosine * twoQA * overSum;

    return { (twoQA + sineTimesASquared) * overSum, feedback, (twoQA - sineTimesASquared) * overSum, feedback,
             (twoQA - sine) * overSum };
}

/** A peak's glide in three passes: where its smoothers go, one sample after the other; then its phasor, whose turns
    are all that waits on the sample before; and then the coefficients of every sample, whose divisions need not wait
    on each other.
*/
size_t EqSection::planPeak (std::span<Frame> frames) noexcept
{
    struct Point
    {
        PeakShape shape;
        float wetShare;
    };

    std::array<Point, stretchLength> points; // Left uninitialised.
    std::array<double, stretchLength> angles;
    size_t length = 0;

    for (; length < std::min (frames.size(), points.size()) && isGlidingOn(); ++length)
    {
        const double hertz = frequency.getNextValue();
        const double q = quality.getNextValue();
        setPeakGain (gain.getNextValue());
        angles[length] = getAngle (hertz);
        points[length] = { { 0.0, 0.0, q, amplitude }, wetShare.getNextValue() };
    }

    // A copy, which the compiler can keep in registers.
    auto turning = phasor;

    for (size_t i = 0; i < length; ++i)
    {
        turning.turnTo (angles[i]);
        points[i].shape.sine = turning.getSine();
        points[i].shape.cosine = turning.getCosine();
    }

    phasor = turning;

    for (size_t i = 0; i < length; ++i)
        frames[i] = toFrame (getPeakCoefficients (points[i].shape), points[i].wetShare);

    if (length > 0)
        coefficients = getPeakCoefficients (points[length - 1].shape);

    return length;
}

/** Glides as far as the stretch goes or the glide lasts. A band that comes to do nothing then leaves the path. */
EqSection::Course EqSection::plan (std::span<Frame> frames) noexcept
{
    size_t i = type == Type::peak ? planPeak (frames) : 0;

    for (; i < frames.size() && isGlidingOn(); ++i)
    {
        updateCoefficients();
        frames[i] = toFrame (coefficients, wetShare.getNextValue());
    }

    if (isNeutral() && ! wetShare.isRamping())
    {
        snapToTargets();
        return { i, false };
    }

    return { i, true };
}
