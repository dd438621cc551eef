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

/** How many top-level windows of this process are on the screen: the host's, and those of the plug-in's menus, file
    choosers and dialogs.
*/
int countOwnWindows();

/** Whether this is a Windows program that Wine runs. */
bool isUnderWine();

/** Mesa's driver forgets some memory when it is unloaded, and a leak report could then no longer tell whose it was.
    This keeps it loaded where there is one.
*/
void keepGraphicsDriverLoaded();
} // namespace host::process
