#include "processor/dsp/Chorus.h"
#include "processor/dsp/Phaser.h"
#include "support/Signals.h"
#include "support/Test.h"

namespace
{
constexpr double sampleRate = 48000.0;

/** Runs the effect over the signal in blocks of these lengths, in turn. */
template <typename Effect>
test::Audio processInBlocks (Effect& effect, test::Audio audio, std::span<const int> blockSizes)
{
    for (int start = 0, turn = 0; start < audio.getNumSamples(); ++turn)
    {
        const auto length = std::min (blockSizes[(size_t) turn % blockSizes.size()], audio.getNumSamples() - start);
        auto block = juce::dsp::AudioBlock<float> (audio).getSubBlock ((size_t) start, (size_t) length);
        effect.process (juce::dsp::ProcessContextReplacing<float> (block));
        start += length;
    }

    return audio;
}

/** Our effect beside JUCE's, with its dry signal mixed out, at settings from gentle to extreme. */
template <typename Ours, typename Juces>
void expectAsJuces (double toleranceDb)
{
    const struct
    {
        float rate, depth, feedback;
    } cases[] { { 0.5f, 0.5f, 0.0f }, { 5.0f, 1.0f, 0.9f }, { 20.0f, 0.2f, -0.7f } };

    const int blockSizes[] { 256, 37, 1, 100, 3 };
    const auto input = test::noise (2, 24000, 3);

    for (const auto& c : cases)
    {
        Juces reference;
        Ours ours;
        const juce::dsp::ProcessSpec spec { sampleRate, 256, 2 };

        reference.setMix (1.0f);
        reference.prepare (spec);
        ours.prepare (spec);

        reference.setRate (c.rate);
        reference.setDepth (c.depth);
        reference.setFeedback (c.feedback);
        ours.setRate (c.rate);
        ours.setDepth (c.depth);
        ours.setFeedback (c.feedback);

        const auto expected = processInBlocks (reference, input, blockSizes);
        EXPECT_LT (test::residualDecibels (processInBlocks (ours, input, blockSizes), expected), toleranceDb)
            << c.rate << " Hz, feedback " << c.feedback;
    }
}
} // namespace

TEST (ModulationEffects, SoundAsJucesDoWithOnlyTheWetSignal)
{
    // The phaser's all-passes are factored otherwise, which moves the rounding; the chorus does the same sums.
    expectAsJuces<Phaser, juce::dsp::Phaser<float>> (-110.0);
    expectAsJuces<Chorus, juce::dsp::Chorus<float>> (-200.0);
}
