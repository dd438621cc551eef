/*
 * Renders a sound file, or a built-in phrase, through the plug-in and writes the result. main()
 * turns the arguments into Options, and run() checks the output's format and the files before it
 * reads, renders and writes, so a wrong name fails before the slow work. Errors travel as
 * exceptions to main(), which prints them and returns a failure code. An empty juce::File stands
 * for a file that was not named.
 */
#include "core/Platform.h"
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
constexpr auto usage = "Usage: vyrmoth_render [IN.wav] OUT.wav [--ir FILE] [--preset FILE]\n"
                       "OUT may end in .wav, .aiff or .flac";

struct Options
{
    // The plug-in is looked for beside this program, whatever the working directory is.
    RenderSettings settings { .plugin = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                                            .getParentDirectory()
                                            .getChildFile (juce::CharPointer_UTF8 (VYRMOTH_CLAP_FILE)) };
    juce::File input, output;
};

Options parse (const juce::StringArray& arguments)
{
    const auto fileAt = [&arguments] (int index)
    {
        // An index past the end gives an empty string, so an --ir with nothing after it ends here,
        // as does an unknown option that starts with two dashes.
        if (arguments[index].isEmpty() || arguments[index].startsWith ("--"))
            throw std::runtime_error (usage);

        // An absolute path is taken as it is, a relative one is resolved against the working
        // directory.
        return juce::File::getCurrentWorkingDirectory().getChildFile (arguments[index]);
    };

    Options options;
    std::vector<juce::File> files;

    for (int index = 0; index < arguments.size(); ++index)
    {
        // Stepping index here uses up the option's value, so the loop does not take it for a sound
        // file. Where an option is repeated, the last one counts.
        if (arguments[index] == "--ir")
            options.settings.response = fileAt (++index);
        else if (arguments[index] == "--preset")
            options.settings.preset = fileAt (++index);
        else
            files.push_back (fileAt (index));
    }

    if (files.empty() || files.size() > 2)
        throw std::runtime_error (usage);

    // A single name is the output, and input stays empty, which selects the built-in phrase.
    options.input = files.size() == 2 ? files.front() : juce::File();
    options.output = files.back();
    return options;
}

AudioFileContent readSound (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    // AudioBuffer counts its samples in an int, so a longer file is refused before its length is
    // narrowed below.
    if (reader == nullptr || reader->sampleRate <= 0.0 || reader->lengthInSamples > std::numeric_limits<int>::max())
        throw std::runtime_error ("Cannot read " + file.getFullPathName().toStdString() + " as WAV, AIFF or FLAC");

    AudioFileContent sound { { static_cast<int> (reader->numChannels), static_cast<int> (reader->lengthInSamples) },
                             reader->sampleRate };

    if (! reader->read (sound.samples.getArrayOfWritePointers(), sound.samples.getNumChannels(), 0,
                        sound.samples.getNumSamples()))
        throw std::runtime_error (file.getFullPathName().toStdString() + " is damaged");

    return sound;
}

struct OutputFormat
{
    const char* extensions;
    std::function<std::unique_ptr<juce::AudioFormat>()> create;
    int bitsPerSample;
};

// Floating point where the format has it, so that peaks above full scale are kept.
const OutputFormat outputFormats[] {
    { "wav;bwf", [] { return std::make_unique<juce::WavAudioFormat>(); }, 32 },
    { "aif;aiff", [] { return std::make_unique<juce::AiffAudioFormat>(); }, 24 },
    { "flac", [] { return std::make_unique<juce::FlacAudioFormat>(); }, 24 },
};

const OutputFormat& findOutputFormat (const juce::File& output)
{
    // Each entry lists its extensions between semicolons, and the comparison ignores case, so
    // OUT.WAV counts as WAV.
    for (const auto& format : outputFormats)
        if (output.hasFileExtension (format.extensions))
            return format;

    throw std::runtime_error ("The result cannot be written to " + output.getFullPathName().toStdString()
                              + ": its name must end in .wav, .aiff or .flac");
}

/** Fails unless every file named exists, and the result would replace none of them. */
void checkFiles (const Options& options)
{
    for (const auto& file : { options.input, options.settings.response, options.settings.preset })
        if (file != juce::File() && ! file.existsAsFile())
            throw std::runtime_error (file.getFullPathName().toStdString()
                                      + (file.exists() ? " is not a file" : " does not exist"));

    // With one name, that of the output, a slip of the keyboard must not cost the user a file.
    if (options.input == juce::File() && options.output.exists())
        throw std::runtime_error (options.output.getFullPathName().toStdString()
                                  + " exists already, and the built-in sound is written only to a new file. To play it"
                                    " through the plug-in, name an output too: vyrmoth_render IN.wav OUT.wav");

    auto read = listFilesRead (options.settings);
    read.add (options.input);

    // By their real paths, since either may be a link to the other.
    const auto output = platform::getRealPath (options.output);

    // An empty path for the output could match an input that was not named, so it is left out of
    // the comparison.
    for (const auto& file : read)
        if (output != juce::File() && platform::getRealPath (file) == output)
            throw std::runtime_error ("The result would overwrite " + file.getFullPathName().toStdString());
}

void run (const Options& options)
{
    // The reference points into outputFormats, which lives as long as the program.
    const auto& format = findOutputFormat (options.output);
    checkFiles (options);

    const auto sound = options.input != juce::File() ? readSound (options.input) : makePluckedPhrase();
    const auto audio = render (sound, options.settings);

    if (const auto result =
            safewrite::audio (options.output, audio, sound.sampleRate, *format.create(), format.bitsPerSample);
        result.failed())
        throw std::runtime_error (result.getErrorMessage().toStdString());

    // Full scale is 0 dB, so a peak of 2.0 shows as 6.0 dBFS. The 24-bit formats clip it, while
    // the 32-bit WAV is floating point and keeps it.
    const auto peak = juce::Decibels::gainToDecibels (audio.getMagnitude (0, audio.getNumSamples()));
    const auto clipped = format.bitsPerSample < 32 && peak > 0.0f;

    std::cout << "Wrote " << options.output.getFullPathName() << " ("
              << juce::String (audio.getNumSamples() / sound.sampleRate, 1) << " s, peak " << juce::String (peak, 1)
              << " dBFS" << (clipped ? ", clipped at full scale: only WAV keeps what is louder" : "") << ")\n";
}

/** Windows gives main its arguments in the ANSI code page, which cannot hold every name of a file. */
juce::StringArray getArguments ([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
    juce::StringArray arguments;

#if JUCE_WINDOWS
    int count = 0;
    // CommandLineToArgvW allocates one block for the whole list, which its caller must release
    // with LocalFree.
    const std::unique_ptr<LPWSTR, decltype (&LocalFree)> wide (CommandLineToArgvW (GetCommandLineW(), &count),
                                                               LocalFree);

    // Index 0 is the program's own name. If the split fails, the list stays empty and parse()
    // answers with the usage text.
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
