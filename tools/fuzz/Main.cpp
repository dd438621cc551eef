/*
 * Connects libFuzzer to the functions that each fuzzer defines. The first entry point prepares
 * folders, JUCE and seeds once, and the second hands on one input per call.
 */
#include "Fuzzer.h"

#include "core/SafeXml.h"

#include <juce_events/juce_events.h>

namespace
{
juce::File inWorkingFolder (const juce::String& path)
{
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (path);
    file.getParentDirectory().createDirectory();
    return file;
}
} // namespace

void require (bool condition)
{
    // Aborting is what makes libFuzzer report the input.
    if (! condition)
        std::abort();
}

juce::File writeScratchFile (const juce::String& name, std::span<const uint8_t> data)
{
    // Not replaceWithData, which waits for the disk every time.
    const auto file = inWorkingFolder ("scratch/" + name);
    // appendData adds to the end, so the previous input has to go first.
    file.deleteFile();
    require (file.appendData (data.data(), data.size()));
    return file;
}

juce::String toText (std::span<const uint8_t> input)
{
    return safexml::decodeText (input.data(), input.size());
}

juce::MemoryBlock toBytes (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // Set before JUCE starts, so that whatever is stored under the home folder lands in scratch.
    for (const auto* variable : { "HOME", "XDG_DATA_HOME" })
        setenv (variable, inWorkingFolder ("scratch").getFullPathName().toRawUTF8(), 1);

    // Without a display JUCE makes no connection to an X server.
    unsetenv ("DISPLAY");
    juce::initialiseJuce_GUI();

    for (int number = 0; const auto& seed : createSeeds())
        inWorkingFolder ("corpus/seed-" + juce::String (++number)).replaceWithData (seed.getData(), seed.getSize());

    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    fuzz ({ data, size });
    return 0;
}
