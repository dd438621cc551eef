#pragma once

#include "core/AudioFileReading.h"

/** A rising phrase of plucked strings, with gaps in which the reverb can be heard. Stereo, 48 kHz. */
AudioFileContent makePluckedPhrase();

/** The response of a hall that rings for about two seconds and darkens as it fades. Stereo. */
juce::AudioBuffer<float> makeHallResponse (double sampleRate);
