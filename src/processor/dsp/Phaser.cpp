#include "processor/dsp/Phaser.h"

#include "core/VectorMath.h"

namespace
{
constexpr float lowestHz = 20.0f;

float getHighestHz (double sampleRate) noexcept
{
    return (float) std::min (20000.0, 0.49 * sampleRate);
}
} // namespace

void Phaser::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    prepareSweep (sampleRate, sampleRate / samplesPerUpdate, (int) spec.maximumBlockSize / samplesPerUpdate + 1);
    setCutoff (cutoff);
    reset();
}

void Phaser::reset() noexcept
{
    resetSweep();
    channels = {};
    updateCounter = 0;
}

void Phaser::setCutoff (float hertz) noexcept
{
    cutoff = hertz;
    setTangent ((float) std::tan (juce::MathConstants<double>::pi * cutoff / sampleRate));
}

/** @param g  the tangent of the cutoff's angle, the integrators' gain before their feedback. */
void Phaser::setTangent (float g) noexcept
{
    const auto integratorGain = g / (1.0f + g);

    direct = 2.0f * integratorGain - 1.0f;
    fromState = 2.0f * (1.0f - integratorGain);
    fromInput = 2.0f * integratorGain;
    keptState = 1.0f - 2.0f * integratorGain;

    // The last stage's output as a sum over the input and the states: each stage's output passes through all the
    // stages after it, so its state is weighted by the direct gain to the power of how many follow it.
    auto power = 1.0;

    for (auto stage = (size_t) numStages; stage-- > 0;)
    {
        stateWeights[stage] = (float) (power * fromState);
        power *= direct;
    }

    throughAll = (float) power;
}

/** The LFO sweeps the cutoff on a logarithmic scale, of which each stage takes the tangent of the angle. */
std::span<const float> Phaser::renderTangents (size_t numSamples) noexcept
{
    using namespace vortan::vectorised;

    const auto firstUpdate = (size_t) ((samplesPerUpdate - updateCounter) % samplesPerUpdate);

    if (numSamples <= firstUpdate)
        return {};

    const auto values = renderSweep ((numSamples - firstUpdate + samplesPerUpdate - 1) / samplesPerUpdate);

    // juce::mapToLog10(), with the logarithms of the range's ends worked out once.
    const auto logLowest = std::log10 (lowestHz), logHighest = std::log10 (getHighestHz (sampleRate));

    for (auto& value : values)
        value = std::pow (10.0f,
                          juce::jlimit (0.0f, 1.0f, value + normalisedCentre) * (logHighest - logLowest) + logLowest);

    cutoff = values.back();

    // Then the tangents, two at a time in double precision as JUCE's phaser has them, which a resonant sweep needs.
    const auto radiansPerHertz = _mm_set1_pd (juce::MathConstants<double>::pi / sampleRate);

    for (size_t start = 0; start < values.size(); start += 2)
    {
        const auto count = std::min<size_t> (2, values.size() - start);
        const auto angles = _mm_mul_pd (_mm_cvtps_pd (load (values, start, count)), radiansPerHertz);
        store (_mm_cvtpd_ps (tangent (angles)), values, start, count);
    }

    return values;
}

void Phaser::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const auto numSamples = block.getNumSamples();
    const auto* nextTangent = renderTangents (numSamples).data();

    auto* const left = block.getChannelPointer (0);
    auto* const right = block.getChannelPointer (1);

    // Left and right in the lanes of a vector.
    using Pair [[gnu::vector_size (4 * sizeof (float))]] = float;
    std::array<Pair, numStages> states;
    Pair lastOutput { channels[0].lastOutput, channels[1].lastOutput };

    for (size_t stage = 0; stage < states.size(); ++stage)
        states[stage] = Pair { channels[0].states[stage], channels[1].states[stage] };

    for (size_t i = 0; i < numSamples; ++i)
    {
        if (updateCounter == 0)
            setTangent (*nextTangent++);

        updateCounter = (updateCounter + 1) % samplesPerUpdate;

        const auto gain = feedbackGain.getNextValue();
        const auto input = Pair { left[i], right[i] } - lastOutput;

        // The output comes from the input and the states in one sum, so that the feedback need not wait for the
        // stages one after the other. The last stage's state comes last, as it is the last to be ready.
        static_assert (numStages == 6, "the sum is written out for each stage");
        const auto& w = stateWeights;
        const auto fromStates =
            (((w[0] * states[0] + w[1] * states[1]) + (w[2] * states[2] + w[3] * states[3])) + w[4] * states[4])
            + w[5] * states[5];
        const auto output = throughAll * input + fromStates;

        // The states move on as the stages in turn would move them.
        auto stageInput = input;

        for (auto& state : states)
        {
            const auto stageOutput = direct * stageInput + fromState * state;
            state = fromInput * stageInput + keptState * state;
            stageInput = stageOutput;
        }

        left[i] = output[0];
        right[i] = output[1];
        lastOutput = output * gain;
    }

    for (size_t channel = 0; channel < channels.size(); ++channel)
    {
        for (size_t stage = 0; stage < states.size(); ++stage)
            channels[channel].states[stage] = states[stage][channel];

        channels[channel].lastOutput = lastOutput[channel];
    }
}
