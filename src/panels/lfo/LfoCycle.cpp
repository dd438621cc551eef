#include "panels/lfo/LfoCycle.h"

#include "processor/dsp/Lfo.h"

#include <array>

std::vector<float> renderLfoCycle (int shape, float phase, int numPoints)
{
    std::vector<float> cycle ((std::size_t) numPoints);

    if (static_cast<Lfo::Shape> (shape) == Lfo::Shape::sampleAndHold)
    {
        constexpr std::array steps { 0.75f, -0.5f, 0.29f };

        for (std::size_t i = 0; i < cycle.size(); ++i)
            cycle[i] = steps[i * steps.size() / cycle.size()];

        return cycle;
    }

    // The oscillator runs at 1 Hz, so a cycle is as many samples as its rate.
    Lfo oscillator;
    oscillator.shape = static_cast<Lfo::Shape> (shape);
    oscillator.prepare (numPoints);
    oscillator.resetPhase (phase * juce::MathConstants<double>::twoPi);
    oscillator.render (cycle);
    return cycle;
}
