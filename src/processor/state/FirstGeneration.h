#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Reads a parameter from a STATE element of the product's first generation, which had one slot and other names.

    `value` is what the element gives under the parameter's present name. The result is normalised, but is as unchecked
    as the element.
*/
double convertFirstGeneration (const juce::XmlElement& state, const juce::AudioProcessorParameter& parameter,
                               double value);
