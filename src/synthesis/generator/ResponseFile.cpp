/*
 * Writes a finished response to disk and tells the caller which file to load. A chosen file is
 * written and loaded directly, while the default file goes through a staged file and a lasting
 * copy.
 */
#include "synthesis/generator/ResponseFile.h"

#include "core/Platform.h"
#include "core/SafeWrite.h"
#include "services/GlobalSettings.h"

namespace
{
juce::Result writeWav (const juce::File& target, const juce::AudioBuffer<float>& response, double sampleRate,
                       const StopCheck& shouldStop)
{
    constexpr int bitsPerSample = 24;
    juce::WavAudioFormat format;
    // The writer's progress callback doubles as the stop check: returning false ends the write.
    return safewrite::audio (target, response, sampleRate, format, bitsPerSample,
                             [&] (double) { return ! shouldStop(); });
}
} // namespace

juce::File getDefaultResponseFile()
{
    return GlobalSettings::getTempFolder().getChildFile ("VyrTempIR.wav");
}

SavedResponse saveResponse (const juce::AudioBuffer<float>& response, double sampleRate, const juce::String& path,
                            GeneratedFiles& generatedFiles, const StopCheck& shouldStop)
{
    if (! juce::File::isAbsolutePath (path))
        return { juce::Result::fail ("Please enter the full path of the output file.") };

    const juce::File target (path);

    // Only an existing copy is protected, since a project may already refer to it.
    if (GeneratedFiles::namesCopy (path) && target.existsAsFile())
        return { juce::Result::fail ("Saved projects may rely on " + path + ". Please choose another file.") };

    if (target != getDefaultResponseFile())
        return { writeWav (target, response, sampleRate, shouldStop), target };

    // The copy is taken before the file gets its shared name, under which another instance could replace it.
    const juce::TemporaryFile staged (target, juce::TemporaryFile::useHiddenFile);

    // The order matters: the copy needs a complete staged file, and the shared file is replaced
    // last, so a failure before that leaves it untouched. The caller gets the copy's path, not the
    // target's. TemporaryFile deletes the staged file on the way out if it is still there.
    if (writeWav (staged.getFile(), response, sampleRate, shouldStop))
        if (const auto copy = generatedFiles.addCopyOf (staged.getFile()))
            if (! shouldStop() && platform::replaceFile (staged.getFile(), target))
                return { juce::Result::ok(), *copy };

    return { juce::Result::fail ("Could not write " + path + ". The disk may be full, or the file in use.") };
}
