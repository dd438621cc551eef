#include "core/SafeWrite.h"
#include "render/BuiltInSounds.h"
#include "render/Render.h"

#include <iostream>

#if JUCE_WINDOWS
#include <windows.h>

#include <shellapi.h>
#endif

namespace
{
constexpr auto usage = "Usage: vyrmoth_render [IN.wav] OUT.wav [--ir FILE] [--preset FILE]";

struct Options
{
    RenderSettings settings { .plugin = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                                            .getParentDirectory()
                                            .getChildFile (juce::CharPointer_UTF8 (VYRMOTH_CLAP_FILE)) };
    juce::File input, output;
};

Options parse (const juce::StringArray& arguments)
{
    const auto fileAt = [&arguments] (int index)
    {
        if (arguments[index].isEmpty() || arguments[index].startsWith ("--"))
            throw std::runtime_error (usage);

        return juce::File::getCurrentWorkingDirectory().getChildFile (arguments[index]);
    };

    Options options;
    std::vector<juce::File> files;

    for (int index = 0; index < arguments.size(); ++index)
    {
        if (arguments[index] == "--ir")
            options.settings.response = fileAt (++index);
        else if (arguments[index] == "--preset")
            options.settings.preset = fileAt (++index);
        else
            files.push_back (fileAt (index));
    }

    if (files.empty() || files.size() > 2)
        throw std::runtime_error (usage);

    options.input = files.size() == 2 ? files.front() : juce::File();
    options.output = files.back();
    return options;
}

AudioFileContent readSound (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    if (reader == nullptr || reader->sampleRate <= 0.0 || reader->lengthInSamples > std::numeric_limits<int>::max())
        throw std::runtime_error ("Cannot read " + file.getFullPathName().toStdString() + " as WAV, AIFF or FLAC");

    AudioFileContent sound { { static_cast<int> (reader->numChannels), static_cast<int> (reader->lengthInSamples) },
                             reader->sampleRate };

    if (! reader->read (sound.samples.getArrayOfWritePointers(), sound.samples.getNumChannels(), 0,
                        sound.samples.getNumSamples()))
        throw std::runtime_error (file.getFullPathName().toStdString() + " is damaged");

    return sound;
}

void run (const Options& options)
{
    if (options.output == options.input || options.output == options.settings.response)
        throw std::runtime_error ("The result would overwrite " + options.output.getFullPathName().toStdString());

    const auto sound = options.input != juce::File() ? readSound (options.input) : makePluckedPhrase();
    const auto audio = render (sound, options.settings);

    // Floating point, so that peaks above full scale are kept.
    juce::WavAudioFormat wav;

    if (const auto result = safewrite::audio (options.output, audio, sound.sampleRate, wav, 32); result.failed())
        throw std::runtime_error (result.getErrorMessage().toStdString());

    const auto peak = juce::Decibels::gainToDecibels (audio.getMagnitude (0, audio.getNumSamples()));

    std::cout << "Wrote " << options.output.getFullPathName() << " ("
              << juce::String (audio.getNumSamples() / sound.sampleRate, 1) << " s, peak " << juce::String (peak, 1)
              << " dBFS)\n";
}

/** Windows gives main its arguments in the ANSI code page, which cannot hold every name of a file. */
juce::StringArray getArguments ([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
    juce::StringArray arguments;

#if JUCE_WINDOWS
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype (&LocalFree)> wide (CommandLineToArgvW (GetCommandLineW(), &count),
                                                               LocalFree);

    for (int index = 1; wide != nullptr && index < count; ++index)
        arguments.add (juce::String (wide.get()[index]));
#else
    for (int index = 1; index < argc; ++index)
        arguments.add (juce::String::fromUTF8 (argv[index]));
#endif

    return arguments;
}
} // namespace

int main (int argc, char** argv)
{
    try
    {
        run (parse (getArguments (argc, argv)));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
