#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>

/** Asked every few milliseconds by a synthesis, which gives up once it returns true. It never turns false again. */
using StopCheck = std::function<bool()>;

/** Receives a finished response on the thread that made it. It must not wait for the message thread. */
using ResponseHandler = std::function<void (const juce::AudioBuffer<float>& response, double sampleRate)>;
