#pragma once

#include <juce_core/juce_core.h>

/** What a host can learn of the libraries and threads of its own process. */
namespace host::process
{
/** Whether the library is loaded, without loading it. */
bool isLoaded (const juce::File& library);

int countThreads();

/** The names that the library exports. Throws if it cannot be read. */
juce::StringArray listExports (const juce::File& library);

/** How many windows of this process are on the screen, where a system's own dialogs open in windows of their own;
    0 where they do not (on Linux, JUCE's file chooser opens inside the editor).
*/
int countOwnWindows();

/** Whether this is a Windows program that Wine runs. */
bool isUnderWine();

/** Mesa's driver forgets some memory when it is unloaded, and a leak report could then no longer tell whose it was.
    This keeps it loaded where there is one.
*/
void keepGraphicsDriverLoaded();
} // namespace host::process
