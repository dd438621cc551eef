/*
 * Holds SlotFilter to exact equality with two references. The first is a plain model that aims and
 * runs its IRFilterState stages sample by sample, while type, knobs, modulation and switch change
 * between blocks. The second is the filter itself without a shared course, beside two that share
 * one. In both tests each contender filters its own copy of the signal in place, with its own
 * enable smoother, and the buffers are compared only after the last block.
 */
#include "processor/dsp/SlotFilter.h"

#include "core/Interpolation.h"
#include "core/StereoLaws.h"
#include "core/VectorMath.h"
#include "support/LinkedSlots.h"
#include "support/Signals.h"
#include "support/Test.h"

namespace
{
constexpr double sampleRate = 48000.0;

/** The filter as the stages glide by themselves: every target handed to both at every sample, and each stage moved
    on and filtering a sample at a time.
*/
class StagesGlidingThemselves
{
public:
    StagesGlidingThemselves()
    {
        for (auto& stage : stages)
            stage.prepare (sampleRate);
    }

    // Both targets are aimed at once with no offset, so the knobs take effect even in blocks that
    // bring no modulation.
    void setParameters (int type, float cutoff, float resonance)
    {
        for (auto& stage : stages)
            stage.setType (IRFilterState::modeForType (type));

        normalisedCutoff = cutoff;
        normalisedResonance = resonance;
        aim (0.0f, 0.0f);

        // The second stage filters nothing while the type has two poles, so what it remembers is
        // stale by the time four are wanted. It is cleared only on that change; going from one
        // four-pole type to another keeps its memory.
        if (! std::exchange (fourPole, IRFilterState::isFourPole (type)) && fourPole)
            stages.back().reset();
    }

    // Filters the block in place and moves the smoother on by one step a sample. A block must hold
    // at least one sample if it is modulated, as the switched-off path reads the last offset.
    void process (StereoBlock block, LinearSmoother& enable, const SlotFilter::Modulation& modulation)
    {
        // Off, it only follows where it would be heading, and forgets everything.
        if (! enable.isRamping() && enable.getTarget() <= 0.0f)
        {
            const auto last = block.size() - 1;
            aim (modulation.cutoff.empty() ? 0.0f : modulation.cutoff[last],
                 modulation.resonance.empty() ? 0.0f : modulation.resonance[last], ! modulation.cutoff.empty(),
                 ! modulation.resonance.empty());

            for (auto& stage : stages)
                stage.reset();

            // The smoother is not moved on here, which is harmless as it has already come to rest.
            return;
        }

        for (size_t i = 0; i < block.size(); ++i)
        {
            // An empty modulation leaves that target as it was last set instead of aiming at it
            // again.
            aim (modulation.cutoff.empty() ? 0.0f : modulation.cutoff[i],
                 modulation.resonance.empty() ? 0.0f : modulation.resonance[i], ! modulation.cutoff.empty(),
                 ! modulation.resonance.empty());

            // Taken once a sample, so that both channels and both stages blend by the same share.
            const auto share = enable.getNextValue();

            for (size_t stage = 0; stage < (fourPole ? 2u : 1u); ++stage)
            {
                // The stages run in series, each blended with its own input: at a share of 0.3 the
                // second stage hears the first one's output mixed at 0.3 with the dry sample, not
                // the fully filtered signal.
                block.left[i] = vortan::blend (block.left[i], stages[stage].processSample (block.left[i], 0), share);
                block.right[i] = vortan::blend (block.right[i], stages[stage].processSample (block.right[i], 1), share);
            }
        }
    }

private:
    // Turns knobs and offsets into targets for both stages, including the second while it is idle.
    // A flag that is false leaves that target untouched.
    void aim (float cutoffOffset, float resonanceOffset, bool movesCutoff = true, bool movesResonance = true)
    {
        using namespace vortan::vectorised;
        // The offset is added on the knob's own scale and clamped before the mapping, which is
        // even in octaves: 0.5 gives about 632 Hz, the geometric mean of 20 and 20000. The
        // exponential is the vectorised one, because std::exp may round differently and the
        // comparison allows no difference.
        const auto logHertz = vortan::linearInterpolate (vortan::clamp01 (normalisedCutoff + cutoffOffset),
                                                         std::log (20.0f), std::log (20000.0f));
        const auto hertz = ofOne<exponential> (logHertz);
        // Here the offset is added after the scaling: a knob at 0.6 gives 0.588, and an offset of
        // 0.5 takes that to 1.088, which is held at 0.98.
        const auto resonance = std::clamp (normalisedResonance * 0.98f + resonanceOffset, 0.0f, 0.98f);

        for (auto& stage : stages)
        {
            if (movesCutoff)
                stage.setCutoff (hertz);

            if (movesResonance)
                stage.setResonance (resonance);
        }
    }

    std::array<IRFilterState, 2> stages;
    bool fourPole = false;
    float normalisedCutoff = 1.0f, normalisedResonance = 0.0f;
};
} // namespace

TEST (SlotFilter, GlidesAndSoundsExactlyAsItsStagesWouldByThemselves)
{
    struct Case
    {
        const char* name;
        // A false flag hands over an empty span, which is not the same as a modulation of zeros:
        // the filter is then not aimed anew at each sample.
        bool movesCutoff, movesResonance;
        float lfoHz, depth;
    };

    // From the fastest LFO at full depth, which clamps at both ends of the range, to knobs that only glide.
    const Case cases[] {
        { "cutoff, fast and deep", true, false, 50.0f, 1.0f },
        { "cutoff and resonance", true, true, 7.0f, 0.4f },
        { "resonance", false, true, 20.0f, 0.5f },
        { "knobs", false, false, 0.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        SlotFilter filter;
        StagesGlidingThemselves reference;
        filter.prepare (sampleRate);

        LinearSmoother enable (1.0f), referenceEnable (1.0f);

        for (auto* smoother : { &enable, &referenceEnable })
            smoother->reset (sampleRate);

        // The copy is taken before any filtering, so both sides start from the same noise.
        auto input = test::noise (2, (int) sampleRate, 5, 0.3f), expected = input;
        std::vector<float> lfo ((size_t) input.getNumSamples());

        for (size_t i = 0; i < lfo.size(); ++i)
            lfo[i] =
                c.depth * (float) std::sin (juce::MathConstants<double>::twoPi * c.lfoHz * (double) i / sampleRate);

        for (int start = 0, block = 0; start < input.getNumSamples(); ++block)
        {
            const auto length = std::min (50 + 97 * (block % 4), input.getNumSamples() - start);

            // The type changes between two and four poles, and the knobs move now and then.
            if (block % 7 == 0)
            {
                // As this runs in every seventh block, the types follow one another through all
                // eight, and the cutoff knob goes from 0.3 to 0.7. With the deepest LFO added, the
                // sum passes both 0 and 1.
                const auto type = (block / 7) % 8;
                const auto cutoff = 0.3f + 0.1f * (float) (block % 5), resonance = 0.2f * (float) (block % 4);
                filter.setParameters (type, cutoff, resonance);
                reference.setParameters (type, cutoff, resonance);
            }

            // The switch goes part of the way, and off for a while.
            for (auto* smoother : { &enable, &referenceEnable })
                smoother->setTarget (block % 11 == 5 ? 0.3f : block % 13 >= 7 && block % 13 < 10 ? 0.0f : 1.0f);

            const auto signal = std::span (lfo).subspan ((size_t) start, (size_t) length);
            const SlotFilter::Modulation modulation { c.movesCutoff ? signal : std::span<const float>(),
                                                      c.movesResonance ? signal : std::span<const float>() };
            // Captures start by reference, so it must be called before start moves on.
            const auto blockOf = [&] (test::Audio& audio)
            {
                return StereoBlock { std::span (audio.getWritePointer (0) + start, (size_t) length),
                                     std::span (audio.getWritePointer (1) + start, (size_t) length) };
            };

            filter.process (blockOf (input), enable, modulation);
            reference.process (blockOf (expected), referenceEnable, modulation);
            start += length;
        }

        EXPECT_EQ (test::residualDecibels (input, expected), -std::numeric_limits<double>::infinity());
    }
}

TEST (SlotFilter, FiltersThatShareACourseSoundExactlyAsEachAlone)
{
    // Two slots, moved alike by the same LFO at times and apart at others, beside two that share nothing.
    auto course = std::make_unique<SlotFilter::SharedCourse>();
    std::array<SlotFilter, 2> sharing, alone;

    // The course is given before prepare, and declared first so that it is destroyed after the
    // filters that point to it.
    for (auto& filter : sharing)
        filter.shareCourse (course.get());

    for (auto* filter : { &sharing[0], &sharing[1], &alone[0], &alone[1] })
        filter->prepare (sampleRate);

    std::array<LinearSmoother, 4> enables { LinearSmoother (1.0f), LinearSmoother (1.0f), LinearSmoother (1.0f),
                                            LinearSmoother (1.0f) };

    for (auto& enable : enables)
        enable.reset (sampleRate);

    test::LinkedSlots slots (sampleRate, 7, 9.0, 0.6f);
    auto &inputs = slots.inputs, &expected = slots.expected;
    const auto lfo = slots.lfo, otherLfo = slots.otherLfo;

    for (int start = 0, block = 0; start < slots.length; ++block)
    {
        // The second slot set apart for a while.
        const auto length = slots.getBlockLength (block, start);
        const auto apart = block % 17 >= 12;
        // Both slots change type together, every 23 blocks.
        const auto type = (block / 23) % 2;

        for (size_t slot = 0; slot < 2; ++slot)
        {
            // Only the cutoff sets the second slot apart, in blocks 12 to 16 of every 17; the
            // resonance knob moves alike in both.
            const auto cutoff = slot == 1 && apart ? 0.45f : 0.5f, resonance = block % 29 < 20 ? 0.4f : 0.6f;
            sharing[slot].setParameters (type, cutoff, resonance);
            alone[slot].setParameters (type, cutoff, resonance);

            // Now and then only the resonance of the second slot is moved otherwise.
            const auto signal = slot == 1 && block % 13 == 6 ? otherLfo : lfo;
            const auto modulation = signal.subspan ((size_t) start, (size_t) length);
            const auto resonanceModulation =
                slot == 1 && block % 11 == 3 ? otherLfo.subspan ((size_t) start, (size_t) length) : modulation;
            // The second condition keeps the resonance modulated in the blocks where it differs
            // between the slots. Block 14 is one: it is no multiple of 3, so the difference would
            // otherwise be dropped.
            const SlotFilter::Modulation moved { modulation, block % 3 == 0 || block % 11 == 3
                                                                 ? resonanceModulation
                                                                 : std::span<const float>() };

            // The filters run in the order shared, alone for the first slot, then the same for the
            // second, so the second sharing filter comes to the course after the first has used it
            // for this block.
            for (auto* audio : { &inputs[slot], &expected[slot] })
            {
                const StereoBlock stereo { std::span (audio->getWritePointer (0) + start, (size_t) length),
                                           std::span (audio->getWritePointer (1) + start, (size_t) length) };
                auto& filter = audio == &inputs[slot] ? sharing[slot] : alone[slot];
                filter.process (stereo, enables[slot * 2 + (audio == &inputs[slot] ? 0 : 1)], moved);
            }
        }

        start += length;
    }

    for (size_t slot = 0; slot < 2; ++slot)
        EXPECT_EQ (test::residualDecibels (inputs[slot], expected[slot]), -std::numeric_limits<double>::infinity());
}
