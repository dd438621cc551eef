#include "core/Interpolation.h"
#include "core/StereoLaws.h"
#include "panels/equaliser/EQWrapperEditor.h"
#include "processor/AudioPath.h"
#include "processor/loading/Loading.h"

namespace
{
using Signal = std::span<const float>;

/** What a slot's two LFOs move during a block. A signal is empty where none does. */
struct SlotModulation
{
    SlotEqState::Modulations equaliser;
    SlotFilter::Modulation filter;
    Signal balance, mix, output;
    bool movesEqualiser = false;
};

/** On the equaliser both LFOs add up; anywhere else the second replaces the first. */
SlotModulation routeLfos (int slot, const HostParameters& parameters,
                          const std::array<Signal, numLfos>& signals) noexcept
{
    SlotModulation modulation;

    for (int source = 0; source < numLfos / numSlots; ++source)
    {
        const auto lfo = slot + source * numSlots;
        const auto destination = parameters.lfos[lfo].destination->getIndex();
        const auto signal = signals[lfo];

        if (signal.empty())
            continue;

        if (destination < (int) eq::numValues)
        {
            modulation.equaliser[source] = { (size_t) destination, signal };
            modulation.movesEqualiser = true;
        }

        switch ((LfoDestination) destination)
        {
            case LfoDestination::filterCutoff: modulation.filter.cutoff = signal; break;
            case LfoDestination::filterResonance: modulation.filter.resonance = signal; break;
            case LfoDestination::balance: modulation.balance = signal; break;
            case LfoDestination::mix: modulation.mix = signal; break;
            case LfoDestination::output: modulation.output = signal; break;
        }
    }

    return modulation;
}

/** Calls process (index, value) for every sample, with the parameter's normalised value moved by the LFO. */
template <typename Process>
void forEachModulated (vortan::VortanParameterFloat& parameter, Signal lfo, Process process) noexcept
{
    parameter.updateSmoothers();

    for (size_t i = 0; i < lfo.size(); ++i)
        process (i, vortan::clamp01 (parameter.getNormalisedSmoother().getNextValue() + lfo[i]));

    parameter.getPlainSmoother().snapToTarget();
}

void applyOutput (StereoBlock block, vortan::VortanParameterFloat& output, Signal lfo) noexcept
{
    if (lfo.empty())
        return output.applyGainRamp (block.left, block.right);

    forEachModulated (output, lfo,
                      [&] (size_t i, float value)
                      {
                          const auto gain = output.convertFrom0to1 (value);
                          block.left[i] *= gain;
                          block.right[i] *= gain;
                      });
}

void applyBalance (StereoBlock block, vortan::VortanParameterFloat& balance, Signal lfo) noexcept
{
    if (lfo.empty())
        return balance.applyBalance (block.left, block.right);

    forEachModulated (balance, lfo,
                      [&] (size_t i, float value) { vortan::balanceFrame (block.left[i], block.right[i], value); });
}

void applyMix (StereoBlock block, StereoBlock dry, vortan::VortanParameterFloat& mix, Signal lfo) noexcept
{
    if (lfo.empty())
        return mix.applyMix (dry.left, dry.right, block.left, block.right);

    forEachModulated (mix, lfo,
                      [&] (size_t i, float value)
                      {
                          block.left[i] = vortan::blend (dry.left[i], block.left[i], value);
                          block.right[i] = vortan::blend (dry.right[i], block.right[i], value);
                      });
}
} // namespace

/** In "SERIAL" slot 1 always passes its input, or slot 2 would have none. */
bool Vyrmoth2AudioProcessor::isMutedWhenBypassed (int slot) const noexcept
{
    return settings.muteIRWhenBypassed && ! (slot == 0 && parameters.getConvolutionMode() == ConvolutionMode::serial);
}

/** Forgets the signal so far, and ends the glides. */
void Vyrmoth2AudioProcessor::resetSlot (int slot) noexcept
{
    auto& chain = audioPath->slots[slot];

    chain.preDelayLine.reset();
    chain.filter.reset();
    chain.equaliser.snapToTargets();
    chain.equaliser.reset();
    engines[slot].resetConvolvers();
}

/** After a bypass, a preview or a mode without it, the slot must not go on with the tail that it broke off. Its input
    fades in, or the onset would come out of the response as a click.
*/
void Vyrmoth2AudioProcessor::resumeSlot (int slot) noexcept
{
    resetSlot (slot);

    if (engines[slot].isLoaded())
        audioPath->slots[slot].inputRamp.restart();
}

/** Turns the slot's input into its output, in place. */
void Vyrmoth2AudioProcessor::processSlot (int slot, StereoBlock block)
{
    const auto& values = parameters.slots[slot];
    auto& chain = audioPath->slots[slot];

    if (chain.bypassFader.isFullyBypassed())
    {
        if (isMutedWhenBypassed (slot))
            block.clear();

        eqModulated[slot] = false;
        return;
    }

    if (std::exchange (chain.lastBlockRun, audioPath->blockCount) + 1 != audioPath->blockCount)
        resumeSlot (slot);

    const auto numSamples = block.getNumSamples();
    const auto dry = StereoBlock::of (audioPath->slotDryBuffer, numSamples);
    const auto modulation = routeLfos (slot, parameters, audioPath->lfoSignals);
    const auto filterMode = values.getFilterMode();
    auto buffer = block.asBuffer();

    dry.copyFrom (block);
    eqModulated[slot] = modulation.movesEqualiser && values.eqEnable->get();
    chain.inputRamp.apply (buffer, numSamples);
    chain.preDelayLine.process (block);

    if (filterMode == FilterMode::preIR)
        chain.filter.process (block, values.filterEnable->getUpdatedSmoother(), modulation.filter);

    // On the response, the filter hears none of the signal, and must not come back with what it heard before.
    if (filterMode == FilterMode::onResponse)
        chain.filter.reset();

    advanceSlotLoad (slot);
    engines[slot].process (buffer, numSamples, values.irBypass->getUpdatedSmoother());
    loading->fades[slot].apply (buffer, numSamples);

    // The slot is silent during a preparation, in whose time an offline render would get through many seconds.
    if (audioPath->isRenderingOffline)
        engines[slot].waitWhileBusy();

    chain.equaliser.processBlock (block, values.eqEnable->getUpdatedSmoother(), modulation.equaliser);

    if (auto* spectrum = eqEditors[slot]->getVisibleSpectroscope())
        spectrum->pushBuffer (buffer, numSamples);

    if (filterMode == FilterMode::postIR)
        chain.filter.process (block, values.filterEnable->getUpdatedSmoother(), modulation.filter);

    applyOutput (block, *values.output, modulation.output);
    applyBalance (block, *values.balance, modulation.balance);
    applyMix (block, dry, *values.mix, modulation.mix);

    // A slot that will be muted fades to silence, and not to its input only to be cut off there.
    if (isMutedWhenBypassed (slot))
        dry.clear();

    chain.bypassFader.process (buffer, audioPath->slotDryBuffer, numSamples);
}
