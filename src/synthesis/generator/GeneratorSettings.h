#pragma once

#include "synthesis/generator/IRGeneratorSnapshot.h"

#include <juce_core/juce_core.h>

#include <optional>

/** What one run of the IR generator works from: the positions of its controls, turned into samples and hertz. */
struct GeneratorSettings
{
    static constexpr double sampleRate = 44100.0;

    static constexpr double maxEarlySeconds = 0.5;
    static constexpr float maxGapRatio = 2.0f; ///< In lengths of the early part.
    static constexpr float maxTailSeconds = 30.0f;

    static constexpr juce::Range<float> topCutRangeHz { 1000.0f, 20000.0f };
    static constexpr juce::Range<float> bassCutRangeHz { 1.0f, 1000.0f };
    static constexpr juce::Range<float> sweepRangeHz { 1.0f, 20000.0f };
    static constexpr double maxResonance = 0.98; ///< Of the sweeping filter, at the top of its knob.

    explicit GeneratorSettings (const IRGeneratorSnapshot&);

    static float getTailSeconds (float knob) noexcept { return knob * knob * knob * maxTailSeconds; }

    /** The response ends with as much room as the early part takes, for the filters to ring in. */
    int getTotalLength() const noexcept { return gap + tail.length + early.length; }

    /** A stretch of random impulses. The fades are those of FadeParameters. */
    struct Part
    {
        int length = 0;
        int maxGap = 0; ///< The samples between two impulses, before their random scatter.
        float gain = 1.0f;
        float fadeIn = 0.0f, fadeInCurve = 0.5f, fadeOut = 1.0f, fadeOutCurve = 0.5f;
    };

    /** A filter whose cutoff moves from one end of the tail to the other. */
    struct Sweep
    {
        int filterType = 0; ///< See IRFilterState::modeForType().
        float startHz = 0.0f, endHz = 0.0f, resonance = 0.0f;
    };

    int numChannels = 0;
    juce::int64 seed = 0;
    Part early, tail;
    int gap = 0; ///< The sample at which the tail starts.
    std::optional<Sweep> sweep;
    std::optional<size_t> roomEq; ///< An index into roomEqualisations.
    float bassCutHz = 0.0f, topCutHz = 0.0f;
};
