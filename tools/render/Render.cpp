/*
 * Renders a sound offline through a hosted plug-in and lets the user's choice of preset and
 * response decide the state that goes into it. The state is an XML tree: it comes from a preset or
 * from the plug-in itself, gets its response paths filled in, and is loaded before activation.
 * Afterwards the plug-in's state is read back to learn which responses it holds, and their length
 * bounds how much silence is fed in after the sound. What stays inaudible at the end is then cut
 * off. Errors found here leave as exceptions through one helper.
 */
#include "render/Render.h"

#include "core/Paths.h"
#include "core/Product.h"
#include "core/SafeWrite.h"
#include "core/SafeXml.h"
#include "host/HostedClap.h"
#include "processor/state/PresetFormat.h"
#include "render/BuiltInSounds.h"

namespace
{
constexpr int blockSize = 512, numOutputChannels = 2;

[[noreturn]] void fail (const juce::String& message)
{
    throw std::runtime_error (message.toStdString());
}

/** A host's state is a preset's tree, but for its paths, which cannot be relative to the preset. */
juce::XmlElement readPresetAsState (const juce::File& preset)
{
    const auto tree = safexml::parse (preset);
    auto* state = tree != nullptr ? tree->getChildByName (presetFormat::stateTag) : nullptr;

    // A tree that failed to parse leaves state null as well, so the first test keeps the second
    // from dereferencing a null tree.
    if (state == nullptr || ! tree->getTagName().startsWith ("Vyrmoth"))
        fail (preset.getFullPathName() + " is not a preset of " + product::name);

    // What is not there is left as it stands, for the plug-in to seek in the user's search folders.
    for (const auto* key : presetFormat::waveFile)
        if (const auto file = paths::resolve (state->getStringAttribute (key), preset.getParentDirectory());
            file.existsAsFile())
            state->setAttribute (key, file.getFullPathName());

    state->setAttribute ("Bypass", 1);
    // The edits above went through a pointer into this tree, so the copy that is returned contains
    // them.
    return *tree;
}

juce::StringArray getResponsePaths (const juce::XmlElement& tree)
{
    const auto& state = *tree.getChildByName (presetFormat::stateTag);
    // A missing attribute reads as an empty string, so there are two entries whatever the state
    // names, and the index is the slot.
    return { state.getStringAttribute (presetFormat::waveFile[0]),
             state.getStringAttribute (presetFormat::waveFile[1]) };
}

void setFirstResponse (juce::XmlElement& tree, const juce::File& response)
{
    auto& state = *tree.getChildByName (presetFormat::stateTag);
    state.setAttribute (presetFormat::waveFile[0], response.getFullPathName());

    // A second entry of this kind refers to the first file, which is how measureResponses reads
    // it, so it must not outlive a change of that file. An ordinary second path stays.
    if (paths::isTrueStereoQuad (state.getStringAttribute (presetFormat::waveFile[1])))
        state.removeAttribute (presetFormat::waveFile[1]);
}

void writeHall (const juce::File& file, double sampleRate)
{
    juce::WavAudioFormat wav;

    if (const auto result = safewrite::audio (file, makeHallResponse (sampleRate), sampleRate, wav, 32);
        result.failed())
        fail (result.getErrorMessage());
}

/** The total length of the responses that the plug-in holds. Fails if it could not load one of those wanted. */
double measureResponses (host::HostedPlugin& plugin, const juce::StringArray& wanted)
{
    // The paths are asked of the plug-in, not taken from the state sent to it, since it may have
    // found a file in another folder.
    const auto held = getResponsePaths (plugin.saveStateXml());
    double seconds = 0.0;

    for (int slot = 0; slot < wanted.size(); ++slot)
    {
        const auto path = paths::isTrueStereoQuad (held[slot]) ? held[0] : held[slot];

        // Lengths are added, since two responses in series last as long as both together: 2 s and
        // 1.5 s give 3.5 s. An empty slot that opens nothing adds nothing and is no error.
        if (const auto reader = openImpulseResponseFile (paths::resolve (path)))
            seconds += static_cast<double> (reader->lengthInSamples) / reader->sampleRate;
        else if (wanted[slot].isNotEmpty())
            fail ("Cannot load the response " + wanted[slot]);
    }

    return seconds;
}

/** The plug-in reports no tail, and silence proves nothing, since a response may have gaps. So this is a bound. */
double getLongestTail (const host::HostedPlugin& plugin, double responseSeconds)
{
    constexpr double octavesOfPitchRange = 6.0, preDelaysAndEffectsSeconds = 3.0;

    // Including 0.5 keeps a raised pitch from shortening the bound. With 2 s of responses, a
    // lowest pitch of 0.5 gives 2 * 1 + 3 = 5 s, and one of 0 gives 2 * 2^3 + 3 = 19 s.
    const auto lowestPitch = std::min ({ 0.5, plugin.getValue (plugin.findParameter ("Pitch 1")),
                                         plugin.getValue (plugin.findParameter ("Pitch 2")) });

    return responseSeconds * std::exp2 (octavesOfPitchRange * (0.5 - lowestPitch)) + preDelaysAndEffectsSeconds;
}

int findEndOfSound (const juce::AudioBuffer<float>& audio, int earliest)
{
    constexpr float inaudible = 1.0e-6f;

    auto end = audio.getNumSamples();

    // Searching backwards leaves gaps inside the sound alone. The limit keeps the result at least
    // as long as the input, even if all of it is silent.
    while (end > earliest && audio.getMagnitude (end - 1, 1) < inaudible)
        --end;

    return end;
}

juce::AudioBuffer<float> playWithTail (host::HostedPlugin& plugin, const AudioFileContent& sound, double tailSeconds)
{
    const auto soundLength = sound.samples.getNumSamples();
    const auto length = soundLength + tailSeconds * sound.sampleRate;

    // The length is still a double here, so a huge tail is caught before the cast to int. The
    // margin lets a position one block past the end fit in an int too.
    if (length > std::numeric_limits<int>::max() - blockSize)
        fail ("The result would be too long");

    juce::AudioBuffer<float> audio (numOutputChannels, static_cast<int> (length));
    // A new buffer's samples are not initialised, and the plug-in must hear silence during the
    // tail.
    audio.clear();

    for (int channel = 0; channel < sound.samples.getNumChannels(); ++channel)
        audio.copyFrom (channel, 0, sound.samples, channel, 0, soundLength);

    plugin.processInBlocks (audio, blockSize);
    audio.setSize (numOutputChannels, findEndOfSound (audio, soundLength), true, false, true);
    return audio;
}
} // namespace

juce::AudioBuffer<float> render (const AudioFileContent& sound, const RenderSettings& settings)
{
    // Declared before the plug-in, so that the file is deleted only after the plug-in is gone.
    const juce::TemporaryFile hall (".wav");
    host::HostedClap plugin (settings.plugin);

    auto state = settings.preset != juce::File() ? readPresetAsState (settings.preset) : plugin.saveStateXml();

    if (settings.response != juce::File())
    {
        setFirstResponse (state, settings.response);
    }
    else if (getResponsePaths (state).joinIntoString ({}).isEmpty())
    {
        writeHall (hall.getFile(), sound.sampleRate);
        setFirstResponse (state, hall.getFile());
    }

    if (! plugin.setLayout ({ sound.samples.getNumChannels(), numOutputChannels }))
        fail ("The input must be mono or stereo");

    // The plug-in loads the state's responses while it is being activated.
    plugin.loadStateXml (state);
    plugin.activate (sound.sampleRate, blockSize);

    // Measuring has to wait for activation, and it throws before any audio is processed if a
    // wanted response is absent.
    return playWithTail (plugin, sound, getLongestTail (plugin, measureResponses (plugin, getResponsePaths (state))));
}

juce::Array<juce::File> listFilesRead (const RenderSettings& settings)
{
    // The built-in hall is not listed, since render writes that file itself.
    juce::Array<juce::File> files { settings.plugin };

    if (settings.preset != juce::File())
    {
        files.add (settings.preset);

        for (const auto& path : getResponsePaths (readPresetAsState (settings.preset)))
            files.add (paths::resolve (path));
    }

    if (settings.response != juce::File())
        files.add (settings.response);

    return files;
}
