/*
 * Turns a phase, kept in radians from 0 to below 2 pi, into wave values. getNextSample() evaluates
 * the chosen shape and then advances the phase, and render() scales the values by the depth. Only
 * the sine has a faster path through render(), which carries the same phase and smoothers forward.
 * The two random shapes draw anew when the square changes sides, so pulseWidth governs them too.
 */
#include "processor/dsp/Lfo.h"

#include "core/Trigonometry.h"
#include "core/VectorMath.h"

namespace
{
constexpr auto pi = juce::MathConstants<double>::pi;
constexpr auto twoPi = juce::MathConstants<double>::twoPi;

/** Within one cycle, from 0. */
double wrapPhase (double phase) noexcept
{
    // A negative phase, or one that is not a number, becomes 0 instead of wrapping. Beyond a cycle
    // the excess is kept: 7.0 gives about 0.717.
    return phase > 0.0 ? std::fmod (phase, twoPi) : 0.0;
}
} // namespace

Lfo::Lfo()
{
    // The glide keeps this length in samples at every rate.
    frequencySmoother.reset (sampleRate, 0.05);
    prepare (sampleRate);
}

void Lfo::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    radiansPerHertz = twoPi / sampleRate;
    frequencySmoother.snapToTarget();
    depthSmoother.reset (sampleRate);
    shapeFilter.prepare ({ sampleRate, 1, 1 });
    // Needed here because the filter's upper limit follows the sample rate, and setFrequency()
    // skips the update when the frequency stays the same.
    updateShapeFilter();
    resetPhase (0.0);
}

void Lfo::setFrequency (double hertz) noexcept
{
    if ((float) hertz == frequencySmoother.getTarget())
        return;

    frequencySmoother.setTarget ((float) hertz);
    updateShapeFilter();
}

void Lfo::updateShapeFilter() noexcept
{
    // A rate of 0 makes the quotient infinite, which the upper bound brings down to 22045.59 at
    // 44.1 kHz. The filter needs a cutoff below half the sample rate.
    shapeFilter.setCutoffFrequency (
        std::min (std::max (2.0 / frequencySmoother.getTarget(), 0.0001), 0.4999 * sampleRate));
}

void Lfo::resetPhase (double newPhase) noexcept
{
    phase = wrapPhase (newPhase);
}

float Lfo::getNextSample() noexcept
{
    // Taken before the advance. getRandomShapeValue() may itself move the phase, and the advance
    // then goes on from there.
    const auto value = shape == Shape::sampleAndHold ? getHeldValue()
                       : shape == Shape::randomShape ? getRandomShapeValue()
                                                     : getPlainValue (shape);

    advancePhase();
    return value;
}

void Lfo::advancePhase() noexcept
{
    phase += frequencySmoother.getNextValue() * radiansPerHertz;

    if (phase >= twoPi)
        resetPhase (phase);
}

void Lfo::render (std::span<float> destination) noexcept
{
    if (shape != Shape::sine)
    {
        for (auto& sample : destination)
            sample = getNextSample() * depthSmoother.getNextValue();

        return;
    }

    // The phases of a stretch first, then their sines, four at a time and none waiting on another, and then the depth.
    constexpr size_t stretchLength = 64;
    std::array<double, stretchLength> phases {}; // Whole groups of four are read.

    for (size_t start = 0; start < destination.size(); start += stretchLength)
    {
        const auto stretch = destination.subspan (start, std::min (stretchLength, destination.size() - start));

        // Tested once for a stretch: a glide that ends inside it is still followed sample by
        // sample to the stretch's end.
        if (frequencySmoother.isRamping())
        {
            for (size_t i = 0; i < stretch.size(); ++i)
            {
                phases[i] = phase;
                advancePhase();
            }
        }
        else
        {
            // advancePhase() with the step that the settled rate gives, and the phase in a register.
            const auto step = frequencySmoother.getTarget() * radiansPerHertz;
            auto next = phase;

            for (size_t i = 0; i < stretch.size(); ++i)
            {
                phases[i] = next;
                next += step;

                if (next >= twoPi)
                    next = wrapPhase (next);
            }

            phase = next;
        }

        // Each phase is folded into the half-cycle about 0 in double precision, where a float's sine is as exact as
        // the wave needs.
        for (size_t i = 0; i < stretch.size(); i += 4)
        {
            // Uses sin (x) = sin (pi - x): 0.75 pi becomes 0.25 pi, and 1.25 pi becomes -0.25 pi.
            // An angle above 1.5 pi loses a whole turn instead, so 1.75 pi becomes -0.25 pi, which
            // the second step leaves alone.
            const auto fold = [] (__m128d angle)
            {
                using vortan::vectorised::select;

                angle = select (_mm_cmpgt_pd (angle, _mm_set1_pd (1.5 * pi)), _mm_sub_pd (angle, _mm_set1_pd (twoPi)),
                                angle);
                return _mm_cvtpd_ps (
                    select (_mm_cmpgt_pd (angle, _mm_set1_pd (0.5 * pi)), _mm_sub_pd (_mm_set1_pd (pi), angle), angle));
            };

            const auto angles =
                _mm_movelh_ps (fold (_mm_loadu_pd (phases.data() + i)), fold (_mm_loadu_pd (phases.data() + i + 2)));
            vortan::vectorised::store (vortan::vectorised::sine (angles), stretch, i,
                                       std::min<size_t> (4, stretch.size() - i));
        }

        if (depthSmoother.isRamping())
        {
            for (auto& sample : stretch)
                sample *= depthSmoother.getNextValue();
        }
        else
        {
            for (auto& sample : stretch)
                sample *= depthSmoother.getTarget();
        }
    }
}

std::optional<Lfo::SineCourse> Lfo::getSineCourse() const noexcept
{
    if (shape != Shape::sine)
        return std::nullopt;

    return SineCourse { radiansPerHertz, phase, frequencySmoother, depthSmoother };
}

// radiansPerHertz is not copied, since equal courses already agree on it.
void Lfo::followSine (const Lfo& leader) noexcept
{
    jassert (shape == Shape::sine && leader.shape == Shape::sine);

    phase = leader.phase;
    frequencySmoother = leader.frequencySmoother;
    depthSmoother = leader.depthSmoother;
}

bool Lfo::isSquareHigh() const noexcept
{
    return phase < pulseWidth * twoPi;
}

bool Lfo::passedSquareEdge() noexcept
{
    // Compares with the side noted at the last call and notes the present one, so a second call at
    // the same phase reports no edge. As squareWasHigh starts false, the very first call at phase
    // 0 reports one for a positive pulse width.
    return std::exchange (squareWasHigh, isSquareHigh()) != isSquareHigh();
}

float Lfo::getPlainValue (Shape plainShape) const noexcept
{
    switch (plainShape)
    {
        case Shape::sine: return (float) vortan::sine (phase);
        // Like the sine it starts at 0 and rises: 1 at 0.5 pi, 0 at pi, -1 at 1.5 pi.
        case Shape::triangle: return (float) (1.0 - std::abs (std::fmod (phase / pi + 0.5, 2.0) * 2.0 - 2.0));
        case Shape::sawUp: return (float) (phase / pi - 1.0);
        case Shape::sawDown: return -getPlainValue (Shape::sawUp);
        case Shape::square: return isSquareHigh() ? 1.0f : -1.0f;
        case Shape::halfCosineUp: return -getPlainValue (Shape::halfCosineDown);
        case Shape::halfCosineDown: return (float) vortan::cosine (0.5 * phase);
        case Shape::exponentialUp: return -getPlainValue (Shape::exponentialDown);
        case Shape::exponentialDown: return (float) (2.0 * std::pow (phase + 1.0, -phase) - 1.0);
        case Shape::sampleAndHold:
        case Shape::randomShape: break;
    }

    return 0.0f;
}

float Lfo::getHeldValue() noexcept
{
    // Draws until the value differs, so that no edge goes by without a step.
    if (passedSquareEdge())
        for (const auto previous = heldValue; heldValue == previous;)
            heldValue = 2.0f * random.nextFloat() - 1.0f;

    return heldValue;
}

float Lfo::getRandomShapeValue() noexcept
{
    using enum Shape;
    // The sine stands twice and so is drawn with a chance of 2 in 8, each other shape with 1 in 8.
    constexpr std::array candidates { sawUp,         sawDown,         sine, halfCosineUp, halfCosineDown,
                                      exponentialUp, exponentialDown, sine };

    if (passedSquareEdge())
    {
        drawnShape = candidates[(size_t) random.nextInt ((int) candidates.size())];
        // The factor 0.99 keeps the new phase below a full cycle without a wrap.
        phase = random.nextFloat() * 0.99 * twoPi;
    }

    return (float) shapeFilter.processSample (0, getPlainValue (drawnShape));
}
