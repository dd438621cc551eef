/*
 * Checks that a plan shared between two equalisers leaves no trace in the sound. Two pairs get the
 * same targets and modulations block by block, one pair holding a common SharedPlan and the other
 * none. Each equaliser filters its own buffer in place; the targets are compared after every block
 * and the audio once at the end.
 */
#include "processor/dsp/SlotEqState.h"

#include "support/LinkedSlots.h"
#include "support/Test.h"

TEST (SlotEqState, EqualisersThatShareAPlanSoundExactlyAsEachAlone)
{
    constexpr double sampleRate = 48000.0;

    // Two slots, moved alike by the same LFOs at times and apart at others, beside two that share nothing.
    auto plan = std::make_unique<SlotEqState::SharedPlan>();
    std::array<SlotEqState, 2> sharing, alone;
    std::array<LinearSmoother, 4> enables;

    // The plan is handed over before prepare, and it is declared ahead of the equalisers so that
    // it outlives the pointers they hold.
    for (auto& equaliser : sharing)
        equaliser.sharePlan (plan.get());

    for (auto* equaliser : { &sharing[0], &sharing[1], &alone[0], &alone[1] })
        equaliser->prepare (sampleRate);

    for (auto& enable : enables)
    {
        enable.reset (sampleRate);
        enable.setTarget (1.0f);
        enable.snapToTarget();
    }

    test::LinkedSlots slots (sampleRate, 11, 6.0, 0.3f);
    auto &inputs = slots.inputs, &expected = slots.expected;
    const auto lfo = slots.lfo, otherLfo = slots.otherLfo;

    for (int start = 0, block = 0; start < slots.length; ++block)
    {
        // A gain that takes a band out of the path and back, and the second slot set apart for a while.
        const auto length = slots.getBlockLength (block, start);

        for (size_t slot = 0; slot < 2; ++slot)
        {
            eq::Values normalised;
            normalised.fill (0.6f);
            normalised[eq::gainIndex (1)] = block % 19 < 9 ? 0.5f : 0.7f;

            if (slot == 1 && block % 17 >= 12)
                normalised[eq::qIndex (3)] = 0.4f;

            eq::Values plain;

            // The moving gain runs from -24 to 24, so 0.5 becomes 48 * 0.5 - 24 = 0 and 0.7
            // becomes 9.6.
            for (size_t i = 0; i < plain.size(); ++i)
                plain[i] = i == eq::gainIndex (1) ? 48.0f * normalised[i] - 24.0f : 1000.0f * normalised[i];

            const auto signal = slot == 1 && block % 13 == 6 ? otherLfo : lfo;
            const auto moved = signal.subspan ((size_t) start, (size_t) length);
            // Now and then the second slot's second LFO moves another value.
            const auto secondTarget = slot == 1 && block % 11 == 3 ? eq::gainIndex (2) : eq::gainIndex (3);
            // In block 3 both slots have a second modulation, but it moves gain 3 in the first and
            // gain 2 in the second, so only its target differs.
            const SlotEqState::Modulations modulations {
                { { eq::frequencyIndex (2), moved },
                  { secondTarget, block % 3 == 0 || block % 11 == 3 ? moved : std::span<const float>() } }
            };

            for (auto* audio : { &inputs[slot], &expected[slot] })
            {
                const auto isShared = audio == &inputs[slot];
                auto& equaliser = isShared ? sharing[slot] : alone[slot];
                const StereoBlock stereo { std::span (audio->getWritePointer (0) + start, (size_t) length),
                                           std::span (audio->getWritePointer (1) + start, (size_t) length) };

                equaliser.setTargets (plain, normalised);
                // Each equaliser has a switch of its own, 0 and 1 for the first slot and 2 and 3
                // for the second, so none is moved on twice in a block.
                equaliser.processBlock (stereo, enables[slot * 2 + (isShared ? 0 : 1)], modulations);
            }

            EXPECT_EQ (sharing[slot].getCurrentTargets(), alone[slot].getCurrentTargets());
        }

        start += length;
    }

    // Minus infinity is the level of no residual at all, so even a difference in rounding fails.
    for (size_t slot = 0; slot < 2; ++slot)
        EXPECT_EQ (test::residualDecibels (inputs[slot], expected[slot]), -std::numeric_limits<double>::infinity());
}
