#pragma once

/** What normalised values mean, where a parameter's text and the audio path have to agree. */
namespace units
{
inline constexpr float longestPreDelaySeconds = 0.5f;

inline constexpr float lowestCutoffHz = 20.0f;
inline constexpr float highestCutoffHz = 20000.0f;

/** The resonance at the top of the knob. At 1 nothing would damp the filter. */
inline constexpr float highestResonance = 0.98f;

inline constexpr float lowestThresholdDb = -100.0f;
inline constexpr float longestAttackMs = 300.0f;
inline constexpr float shortestReleaseMs = 10.0f;
inline constexpr float releaseSpanMs = 2990.0f;

constexpr float attackMs (float normalised) noexcept
{
    return longestAttackMs * normalised * normalised;
}

constexpr float releaseMs (float normalised) noexcept
{
    return releaseSpanMs * normalised * normalised + shortestReleaseMs;
}
} // namespace units
