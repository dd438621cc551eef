/*
 * Collects the report's sections and its verdict, and formats what they print on standard output.
 * A Section puts its own address into a registry as it is constructed, so those at file scope are
 * there when main asks for getSections(). printCheck folds its results into one flag, which main
 * reads through haveAllChecksPassed() for the exit code.
 */
#include "Benchmark.h"

#include <iostream>

namespace bench
{
namespace
{
bool allChecksPassed = true;

std::vector<const Section*>& getRegistry()
{
    // Made on first use, because Sections in other files may be constructed before this file's own
    // globals.
    static std::vector<const Section*> registry;
    return registry;
}
} // namespace

Section::Section (juce::String sectionName, juce::String sectionTitle, void (*runSection)())
    : name (std::move (sectionName)), title (std::move (sectionTitle)), run (runSection)
{
    getRegistry().push_back (this);
}

const std::vector<const Section*>& getSections()
{
    return getRegistry();
}

juce::File scratchFile (const juce::String& relativePath)
{
    // Named once per run, so that later calls share the folder. main passes an empty path to get
    // the folder itself.
    static const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                   .getChildFile ("vyrmoth-bench-" + juce::Uuid().toString());
    const auto file = folder.getChildFile (relativePath);
    file.getParentDirectory().createDirectory();
    return file;
}

void printTable (const std::vector<juce::StringArray>& rows)
{
    constexpr auto gap = 3;
    // The heading fixes the number of columns, so there must be at least one row. Cells that a
    // shorter row lacks print as blanks.
    std::vector<int> widths ((size_t) rows.front().size());

    for (const auto& row : rows)
        for (size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max (widths[column], row[(int) column].length());

    for (const auto& row : rows)
    {
        std::cout << row[0].paddedRight (' ', widths[0]);

        for (size_t column = 1; column < widths.size(); ++column)
            std::cout << row[(int) column].paddedLeft (' ', widths[column] + gap);

        std::cout << '\n';
    }

    std::cout << std::endl;
}

void printCheck (const juce::String& what, double value, double limit, const juce::String& unit)
{
    // Compared before rounding: 1.004 against 1 is missed, though it prints as 1.00.
    const auto passed = value <= limit;
    const auto suffix = unit.isEmpty() ? unit : " " + unit;
    allChecksPassed = allChecksPassed && passed;

    std::cout << (passed ? "ok      " : "MISSED  ") << what << ": " << juce::String (value, 2) << suffix << " (at most "
              << limit << suffix << ")" << std::endl;
}

bool haveAllChecksPassed()
{
    return allChecksPassed;
}
} // namespace bench
