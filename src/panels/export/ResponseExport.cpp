/*
 * Turns a prepared response into an audio file: six steps, run in a fixed order, change one
 * working copy in place, and the result is written to the target. The steps share one signature
 * and read their options from the job, whose response must not be null. The caller's callback
 * receives the progress and can stop the work between steps. The remaining functions choose the
 * target's extension and name.
 */
#include "panels/export/ResponseExport.h"

#include "core/Paths.h"
#include "core/Resampling.h"
#include "core/SafeWrite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace
{
using Audio = juce::AudioBuffer<float>;

constexpr float silenceDb = -81.0f;
constexpr double trimMarginSeconds = 0.005;
constexpr float normalisedPeakDb = -0.1f;

std::span<float> samplesOf (Audio& audio, int channel)
{
    return { audio.getWritePointer (channel), (size_t) audio.getNumSamples() };
}

void copyResponse (Audio& audio, const ExportJob& job)
{
    const auto& response = *job.response;
    const auto& source = response.samples;
    // The job's positions refer to the response as loaded, so findPosition converts them first.
    // Range::between then puts them in order: converted positions of 900 and 100 keep samples 100
    // to 899.
    const auto kept = job.settings.overrideStartEnd ? juce::Range<int>::between (response.findPosition (job.start),
                                                                                 response.findPosition (job.end))
                                                    : juce::Range { 0, source.getNumSamples() };

    audio.setSize (source.getNumChannels(), kept.getLength());

    for (int channel = 0; channel < source.getNumChannels(); ++channel)
        audio.copyFrom (channel, 0, source, channel, kept.getStart(), kept.getLength());
}

// Shortens the end only; silence before the first sound stays.
void trimSilence (Audio& audio, const ExportJob& job)
{
    if (! job.settings.trimSilence)
        return;

    const auto isAudible = [threshold = juce::Decibels::decibelsToGain (silenceDb)] (float sample)
    { return std::abs (sample) >= threshold; };
    int audibleLength = 0;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        const auto samples = samplesOf (audio, channel);
        // The search runs backwards, so the distance from its hit to rend() is the length to keep:
        // a last audible sample at index 99 gives 100. A silent channel gives 0, and the longest
        // channel decides for all.
        audibleLength = std::max (audibleLength,
                                  (int) (samples.rend() - std::find_if (samples.rbegin(), samples.rend(), isAudible)));
    }

    // At 48000 Hz the margin is 240 samples, cut short where the audio ends sooner. Complete
    // silence gets no margin, so that the length becomes 0 and processAndWrite reports a failure.
    const auto margin = audibleLength > 0 ? juce::roundToInt (job.response->sampleRate * trimMarginSeconds) : 0;
    audio.setSize (audio.getNumChannels(), std::min (audibleLength + margin, audio.getNumSamples()), true, false, true);
}

void undoAutomaticGain (Audio& audio, const ExportJob& job)
{
    if (job.settings.autoGain && job.response->gainFactor > 0.0)
        audio.applyGain ((float) (1.0 / job.response->gainFactor));
}

void clip (Audio& audio, const ExportJob& job)
{
    if (job.settings.clip == ExportClip::off)
        return;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (auto& sample : samplesOf (audio, channel))
            sample = job.settings.clip == ExportClip::hard ? std::clamp (sample, -1.0f, 1.0f) : std::tanh (sample);
}

void resample (Audio& audio, const ExportJob& job)
{
    const auto from = job.response->sampleRate, to = job.settings.sampleRate;

    if (from == to)
        return;

    // Rounding up keeps the last fraction of a sample: 1000 samples taken from 44100 to 48000 Hz
    // make about 1088.4, so 1089.
    const auto length = std::ceil (audio.getNumSamples() * to / from);

    // A larger value would not fit the int below. The exception ends in exportResponse as the
    // message about memory.
    if (length > std::numeric_limits<int>::max())
        throw std::bad_alloc();

    audio = vortan::resampled (audio, from / to, (int) length);
}

void normalise (Audio& audio, const ExportJob& job)
{
    // Dividing by a peak that is too small to be a normal number would overflow.
    if (const auto peak = audio.getMagnitude (0, audio.getNumSamples()); job.settings.normalize && std::isnormal (peak))
        audio.applyGain (juce::Decibels::decibelsToGain (normalisedPeakDb) / peak);
}

std::unique_ptr<juce::AudioFormat> createFormat (ExportFormat format)
{
    if (format == ExportFormat::aiff)
        return std::make_unique<juce::AiffAudioFormat>();

    if (format == ExportFormat::flac)
        return std::make_unique<juce::FlacAudioFormat>();

    return std::make_unique<juce::WavAudioFormat>();
}

juce::Result processAndWrite (const ExportJob& job, const std::function<bool (double)>& shouldContinue)
{
    Audio audio;
    int stage = 1;

    // The order matters: trimming judges silence before the automatic gain is undone and measures
    // its margin at the response's own rate, and normalising comes last because clipping and
    // resampling can change the peak.
    for (const auto step : { copyResponse, trimSilence, undoAutomaticGain, clip, resample, normalise })
    {
        if (! shouldContinue (stage++))
            return juce::Result::fail ("The export was stopped.");

        step (audio, job);

        // Checked after each step, so that neither a later step nor the writer gets an empty
        // buffer.
        if (audio.getNumSamples() == 0)
            return juce::Result::fail ("There is nothing left to export. Check \"Sample Start\", \"Sample End\" and "
                                       "\"Trim Silence\".");
    }

    // Only WAV has 32 bits, which are floating point.
    const auto& settings = job.settings;
    const auto bits = settings.format == ExportFormat::wav ? settings.bitRate : std::min (settings.bitRate, 24);

    // The six steps leave stage at 7, so a file that is half written reports 8 of 9.
    return safewrite::audio (
        settings.file, audio, settings.sampleRate, *createFormat (settings.format), bits,
        [&] (double written)
        { return shouldContinue (juce::jmap (written, (double) stage, (double) ExportJob::numStages)); });
}

bool endsWithNumberInBrackets (const juce::String& name)
{
    // "Hall (12)" leaves "(12)" and passes; "Hall ()" fails, because the ? needs a character
    // between the brackets.
    const auto tail = name.fromLastOccurrenceOf ("(", true, false);
    return tail.matchesWildcard ("(?*)", false) && tail.substring (1, tail.length() - 1).containsOnly ("0123456789");
}
} // namespace

juce::Result exportResponse (const ExportJob& job, const std::function<bool (double)>& shouldContinue)
{
    try
    {
        return processAndWrite (job, shouldContinue);
    }
    catch (const std::bad_alloc&)
    {
        return juce::Result::fail ("There is not enough memory for a response of this length at this sample rate.");
    }
}

juce::String getExportExtension (ExportFormat format)
{
    return createFormat (format)->getFileExtensions()[0];
}

juce::File withExportExtension (const juce::File& file, ExportFormat format)
{
    const auto name = paths::isAudioFile (file) ? file.getFileNameWithoutExtension() : file.getFileName();
    // The "./" keeps the name relative, since JUCE takes a leading tilde on macOS and Linux for
    // the start of an absolute path.
    return file.getSiblingFile ("./" + name + getExportExtension (format));
}

juce::File findExportTarget (const ExportSettings& settings)
{
    const auto file = withExportExtension (settings.file, settings.format);

    if (! settings.autoIncrement || ! file.exists())
        return file;

    // The framework counts on from a number in brackets, but would put the first one straight after the name.
    const auto name = file.getFileNameWithoutExtension();
    const auto numbered =
        endsWithNumberInBrackets (name) ? file : file.getSiblingFile ("./" + name + " (2)" + file.getFileExtension());
    // If "Hall.wav" exists, this gives "Hall (2).wav", or "Hall (3).wav" if that exists too.
    return numbered.getNonexistentSibling();
}
