/*
 * Runs the glides of the filter and turns them into coefficients. setCutoff() and setResonance()
 * only move a ramp's target; each frame then steps the ramps and computes the coefficients again
 * only if a ramp was running, which saves the tangent while nothing glides. Both channels share
 * ramps and coefficients and differ only in their integrators, so a frame must step the ramps
 * once, not once per channel.
 */
#include "engine/IRFilterState.h"

#include "core/VectorMath.h"

#include <algorithm>
#include <numbers>

namespace
{
constexpr double initialSampleRate = 44100.0;
} // namespace

// Neighbouring choices share a mode, as they differ only in their number of poles: 4 and 5 both
// give unityBandPass. An index out of range goes to the nearer end.
IRFilterState::Mode IRFilterState::modeForType (int filterType) noexcept
{
    constexpr std::array modes { Mode::lowPass, Mode::highPass, Mode::unityBandPass, Mode::notch };
    return modes[(size_t) std::clamp (filterType / 2, 0, (int) modes.size() - 1)];
}

IRFilterState::IRFilterState() noexcept : cutoffRamp (1000.0f), resonanceRamp (0.5f), gainRamp (0.0f)
{
    // The rate is still 0 here, so prepare() does not return early, and sets the limit and the
    // coefficients.
    prepare (initialSampleRate);
}

void IRFilterState::prepare (double newSampleRate) noexcept
{
    if (newSampleRate == sampleRate)
        return;

    sampleRate = newSampleRate;
    maxCutoff = getHighestCutoff (sampleRate);
    // Limits the old target anew, so maxCutoff must be set first. At a rate of 8 kHz a target of
    // 10 kHz drops to 3999 Hz, and it stays there when the rate rises again.
    setCutoff (getCutoffTarget());
    endRamps();
}

void IRFilterState::reset() noexcept
{
    state = {};
    endRamps();
}

IRFilterState::PairedIntegrators IRFilterState::getPairedState() const noexcept
{
    // Regroups the state from two integrators per channel to two channels per integrator.
    return { ChannelPair { state[0].first, state[1].first }, ChannelPair { state[0].second, state[1].second } };
}

void IRFilterState::setPairedState (const PairedIntegrators& paired) noexcept
{
    for (size_t channel = 0; channel < state.size(); ++channel)
        state[channel] = { paired.first[channel], paired.second[channel] };
}

void IRFilterState::setCutoff (float hz) noexcept
{
    cutoffRamp.setTarget (limit (hz, lowestCutoff, maxCutoff));
}

void IRFilterState::setResonance (float value) noexcept
{
    resonanceRamp.setTarget (limit (value, 0.0f, 1.0f));
}

void IRFilterState::setCutoffImmediate (float hz) noexcept
{
    setCutoff (hz);
    cutoffRamp.snapToTarget();
    // The coefficients follow the ramp's current value, not its target, so this has to come after
    // the snap.
    updateCoefficients();
}

void IRFilterState::setResonanceImmediate (float value) noexcept
{
    setResonance (value);
    resonanceRamp.snapToTarget();
    updateCoefficients();
}

float IRFilterState::processSample (float sample, int channel) noexcept
{
    // Within a frame channel 0 has to come first, as channel 1 is filtered with the coefficients
    // it leaves behind.
    if (channel == 0)
        advanceRamps();

    return processSampleWithoutRamp (sample, channel);
}

void IRFilterState::processMono (float* samples, int count, int channel) noexcept
{
    for (int i = 0; i < count; ++i)
        samples[i] = processSample (samples[i], channel);
}

void IRFilterState::processStereo (float* left, float* right, int count) noexcept
{
    for (int i = 0; i < count; ++i)
    {
        advanceRamps();
        left[i] = processSampleWithoutRamp (left[i], 0);
        right[i] = processSampleWithoutRamp (right[i], 1);
    }
}

void IRFilterState::endRamps() noexcept
{
    for (auto* ramp : { &cutoffRamp, &resonanceRamp, &gainRamp })
        ramp->reset (sampleRate);

    updateCoefficients();
}

inline bool IRFilterState::moveRampsOn() noexcept
{
    if (! (cutoffRamp.isRamping() || resonanceRamp.isRamping() || gainRamp.isRamping()))
        return false;

    cutoffRamp.getNextValue();
    resonanceRamp.getNextValue();
    gainRamp.getNextValue();
    return true;
}

void IRFilterState::advanceRamps() noexcept
{
    if (moveRampsOn())
        updateCoefficients();
}

// Equal ramp values give equal coefficients, so an exact comparison is enough. If the leader
// stands elsewhere, the result is still right but costs a tangent. The gain is not copied, as it
// is read from this filter's own ramp.
void IRFilterState::advanceRampsAlong (const IRFilterState& leader) noexcept
{
    if (! moveRampsOn())
        return;

    // The coefficients depend on nothing else.
    if (sampleRate == leader.sampleRate && cutoffRamp.getCurrentValue() == leader.cutoffRamp.getCurrentValue()
        && resonanceRamp.getCurrentValue() == leader.resonanceRamp.getCurrentValue())
    {
        g = leader.g;
        damping = leader.damping;
        feedbackScale = leader.feedbackScale;
    }
    else
    {
        updateCoefficients();
    }
}

// At 44.1 kHz, a cutoff of 1 kHz and a resonance of 0.5 give g = tan (0.0712) = 0.0714, a damping
// of 1 and a feedbackScale of 1 / (1 + 0.0714 x 1.0714) = 0.929.
void IRFilterState::updateCoefficients() noexcept
{
    // The rounding of a ramp may carry it past its target, and past half the sample rate the tangent turns negative.
    const auto cutoff = limit (cutoffRamp.getCurrentValue(), lowestCutoff, maxCutoff);
    const auto designed = designFor (
        vortan::vectorised::ofOne<vortan::vectorised::tangent> (cutoff * (float) (std::numbers::pi / sampleRate)),
        resonanceRamp.getCurrentValue());

    g = designed.g;
    damping = designed.damping;
    feedbackScale = designed.feedbackScale;
}
