#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace bench
{
/** Defining one of these at file scope adds a section to the report. It runs on the message thread, and the user's
    folders are replaced by an empty temporary one.
*/
class Section
{
public:
    Section (juce::String name, juce::String title, void (*run)());

    const juce::String name; ///< Selects the section on the command line.
    const juce::String title;
    void (*const run)();
};

const std::vector<const Section*>& getSections();

/** A path in the temporary folder, which is removed when the program ends. */
juce::File scratchFile (const juce::String& relativePath);

/** Prints a table whose first row is its heading. The first column is aligned left, the others right. */
void printTable (const std::vector<juce::StringArray>& rows);

/** Prints a figure beside the limit that it should not exceed. One that does makes the program end in failure. */
void printCheck (const juce::String& what, double value, double limit, const juce::String& unit = {});

bool haveAllChecksPassed();
} // namespace bench
