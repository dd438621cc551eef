#include "Benchmark.h"

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
bool isSection (const juce::String& name)
{
    return std::ranges::any_of (bench::getSections(), [&] (const auto* section) { return section->name == name; });
}

void printUsage()
{
    std::vector<juce::StringArray> rows { { "Usage: vyrmoth-bench [SECTION...]" } };

    for (const auto* section : bench::getSections())
        rows.emplace_back ("  " + section->name.paddedRight (' ', 14) + section->title);

    bench::printTable (rows);
}

/** Keeps the user's settings, banks and start-up preset out of the figures, and out of harm's way. */
void useScratchHome()
{
    const auto home = bench::scratchFile ("home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_DATA_HOME", home.getChildFile ("data").getFullPathName().toRawUTF8(), 1);
}

void runSections (const juce::StringArray& names)
{
    const juce::ScopedJuceInitialiser_GUI messageLoop;

    for (const auto* section : bench::getSections())
    {
        if (names.isEmpty() || names.contains (section->name))
        {
            std::cout << "\n== " << section->title << " ==\n" << std::endl;
            section->run();
        }
    }
}
} // namespace

int main (int argc, char* argv[])
{
    const juce::StringArray names (argv + 1, argc - 1);

    if (! std::ranges::all_of (names, isSection))
    {
        printUsage();
        return 2;
    }

    useScratchHome();
    runSections (names);
    bench::scratchFile ({}).deleteRecursively();

    return bench::haveAllChecksPassed() ? 0 : 1;
}
