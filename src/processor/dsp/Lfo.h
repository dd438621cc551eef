#pragma once

#include "core/LinearSmoother.h"

#include <juce_dsp/juce_dsp.h>

#include <optional>
#include <span>

/** A low-frequency oscillator with values from -1 to 1. Belongs to one thread. */
class Lfo
{
public:
    /** In the order of the "LFO Wave" choices, which end before the last. */
    enum class Shape
    {
        sine,
        triangle,
        sawUp,
        sawDown,
        square,
        halfCosineUp,
        halfCosineDown,
        exponentialUp,
        exponentialDown,
        sampleAndHold, ///< A new random value at each edge of the square.
        randomShape    ///< At each edge of the square another shape, from a random phase, smoothed.
    };

    /** A sine of 1 Hz at 44.1 kHz, at full depth. */
    Lfo();

    /** Ends the glides of the rate and the depth, and starts a cycle. */
    void prepare (double newSampleRate);

    /** Glides to the new rate. */
    void setFrequency (double hertz) noexcept;

    /** Glides to the factor by which render() scales the wave. */
    void setDepth (float depth) noexcept { depthSmoother.setTarget (depth); }

    /** In radians; wrapped into one cycle. */
    void resetPhase (double newPhase) noexcept;

    /** The wave at the present phase, which then advances by one sample. */
    float getNextSample() noexcept;

    /** The next samples, scaled by the depth. */
    void render (std::span<float> destination) noexcept;

    /** All that the next samples of a sine follow from. */
    struct SineCourse
    {
        bool operator== (const SineCourse&) const = default;

        double radiansPerHertz, phase;
        LinearSmoother frequency, depth;
    };

    /** None unless the wave is a sine, which another LFO that starts alike renders to the bit. */
    std::optional<SineCourse> getSineCourse() const noexcept;

    /** Moves on as if it had rendered what `leader` just did, from the course that both had. */
    void followSine (const Lfo& leader) noexcept;

    Shape shape = Shape::sine;
    float pulseWidth = 0.5f; ///< The share of a cycle for which the square is high.

private:
    void advancePhase() noexcept;
    bool isSquareHigh() const noexcept;
    bool passedSquareEdge() noexcept;
    float getPlainValue (Shape) const noexcept;
    float getHeldValue() noexcept;
    float getRandomShapeValue() noexcept;
    void updateShapeFilter() noexcept;

    double sampleRate = 44100.0;
    double radiansPerHertz = 0.0;
    double phase = 0.0;
    LinearSmoother frequencySmoother { 1.0f };
    LinearSmoother depthSmoother { 1.0f };

    juce::Random random;
    bool squareWasHigh = false;
    float heldValue = 0.0f;
    Shape drawnShape = Shape::sawUp;
    juce::dsp::FirstOrderTPTFilter<double> shapeFilter;
};
