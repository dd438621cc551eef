/*
 * Runs the sections named on the command line, or the whole registry when none is named, and
 * reports the outcome as an exit code: 0 if the checks passed, 1 if one was missed, 2 for an
 * unknown section or kernel set. Names are checked first, then the kernels are capped and the home
 * folder is replaced, since both must be in place when the sections start.
 */
#include "Benchmark.h"

#include "engine/kernels/Kernels.h"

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
    std::cout << "\nVYRMOTH_KERNELS=NAME has the convolution use that set of kernels at most, as AVX2 where AVX-512 "
                 "runs.\n";
}

/** Caps the convolvers' kernels at the set that VYRMOTH_KERNELS names, if any. */
bool chooseKernels()
{
    // An unset variable gives a null pointer, which juce::String takes as empty.
    const juce::String wanted (std::getenv ("VYRMOTH_KERNELS"));

    if (wanted.isEmpty())
        return true;

    for (const auto* set : vortan::kernels::getSupportedSets())
    {
        if (wanted.equalsIgnoreCase (set->name))
        {
            vortan::kernels::allowLanesUpTo (set->lanes);
            return true;
        }
    }

    std::cerr << "This processor has no kernels called " << wanted << "\n";
    return false;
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
    // Keeps JUCE's message manager alive for the sections, and shuts it down before main deletes
    // the scratch folder.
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

    // With no names this holds trivially, and runSections then takes them all.
    if (! std::ranges::all_of (names, isSection))
    {
        printUsage();
        return 2;
    }

    if (! chooseKernels())
        return 2;

    useScratchHome();
    runSections (names);
    bench::scratchFile ({}).deleteRecursively();

    return bench::haveAllChecksPassed() ? 0 : 1;
}
