/*
 * Computes two sounds from formulas alone: a phrase of decaying notes and a stereo tail of
 * filtered noise. Nothing is read from disk, and the noise has a fixed seed, so the same sample
 * rate gives the same response on each run.
 */
#include "render/BuiltInSounds.h"

namespace
{
constexpr double twoPi = juce::MathConstants<double>::twoPi;

struct Note
{
    double startSeconds;
    int midiNote;
    float pan; ///< 0 is left, 1 right.
};

constexpr double noteSeconds = 0.5;

/** Harmonics that die away the sooner the higher they are. */
float pluckAt (double seconds, double hertz)
{
    constexpr int numHarmonics = 8;
    constexpr double level = 0.12, attackSeconds = 0.002, decayPerSecond = 14.0;

    double sum = 0.0;

    // The decay rate grows with the square root of the harmonic: 14 per second for the first, 28
    // for the fourth.
    for (int harmonic = 1; harmonic <= numHarmonics; ++harmonic)
        sum += std::sin (twoPi * hertz * harmonic * seconds) / harmonic
               * std::exp (-decayPerSecond * std::sqrt (harmonic) * seconds);

    return static_cast<float> (level * sum * std::min (1.0, seconds / attackSeconds));
}
} // namespace

AudioFileContent makePluckedPhrase()
{
    constexpr double sampleRate = 48000.0;
    constexpr std::array<Note, 6> notes { { { 0.0, 57, 0.3f },
                                            { 0.3, 64, 0.6f },
                                            { 0.6, 69, 0.4f },
                                            { 0.9, 72, 0.7f },
                                            { 2.1, 76, 0.5f },
                                            { 2.4, 69, 0.5f } } };

    const auto toSamples = [] (double seconds) { return juce::roundToInt (seconds * sampleRate); };

    // The last note in the table must also start last, since it sets the length: 2.4 s and 0.5 s
    // give 139200 samples.
    juce::AudioBuffer<float> phrase (2, toSamples (notes.back().startSeconds) + toSamples (noteSeconds));
    phrase.clear();

    for (const auto& note : notes)
    {
        for (int i = 0; i < toSamples (noteSeconds); ++i)
        {
            const auto sample = pluckAt (i / sampleRate, juce::MidiMessage::getMidiNoteInHertz (note.midiNote));
            // Added, not set, since notes overlap: the first ones start 0.3 s apart and last 0.5
            // s. The squares of the two gains add up to 1, so pan moves a note without changing
            // its power.
            phrase.addSample (0, toSamples (note.startSeconds) + i, sample * std::sqrt (1.0f - note.pan));
            phrase.addSample (1, toSamples (note.startSeconds) + i, sample * std::sqrt (note.pan));
        }
    }

    return { std::move (phrase), sampleRate };
}

juce::AudioBuffer<float> makeHallResponse (double sampleRate)
{
    constexpr double lengthSeconds = 3.0, reverbSeconds = 2.2, buildUpSeconds = 0.03;
    constexpr double brightestHertz = 9000.0, darkeningPerSecond = 1.1, level = 0.03;

    juce::AudioBuffer<float> response (2, juce::roundToInt (lengthSeconds * sampleRate));
    juce::Random random (1);

    for (int channel = 0; channel < response.getNumChannels(); ++channel)
    {
        double filtered = 0.0;

        for (int i = 0; i < response.getNumSamples(); ++i)
        {
            const auto seconds = i / sampleRate;
            const auto cutoff = brightestHertz * std::exp (-darkeningPerSecond * seconds);
            // The second factor falls by 60 dB, to a thousandth, in reverbSeconds.
            const auto envelope = std::min (1.0, seconds / buildUpSeconds) * std::pow (0.001, seconds / reverbSeconds);

            // A one-pole low-pass over white noise from -1 to 1, whose cutoff sinks from 9000 Hz
            // to about 3000 Hz after one second.
            filtered += (2.0 * random.nextDouble() - 1.0 - filtered) * (1.0 - std::exp (-twoPi * cutoff / sampleRate));
            response.setSample (channel, i, static_cast<float> (level * envelope * filtered));
        }
    }

    return response;
}
