#pragma once

#include <juce_core/juce_core.h>

/** Everything that differs between Windows and Linux. Any thread, unless it says otherwise. */
namespace platform
{
/** Where the maker's folder lies: the shell's shared documents on Windows, the XDG data folder on Linux.
    It is the profile folder when the system names none.
*/
juce::File getSharedDocumentsFolder();

/** The user's home folder. */
juce::File getProfileFolder();

/** Moves a file or folder to the trash. Where there can be no trash it fails, and never deletes instead. */
[[nodiscard]] bool moveToTrash (const juce::File&);

/** The absolute path of a file or folder with every link and junction resolved, which is the same for every way that
    leads to it. File() for one that does not exist.
*/
juce::File getRealPath (const juce::File&);

/** Renames a file over the target in one step, so that the target is either the old file or the new one. */
[[nodiscard]] bool replaceFile (const juce::File& source, const juce::File& target);

/** Shows a folder, or the folder of a file, in the file manager. Use it in place of File::revealToUser, which on
    Linux lets a shell interpret the folder's name.
*/
void reveal (const juce::File&);

/** True for a file that holds data, which is not a folder, a pipe or a device: reading one of those could block. */
bool isOrdinaryFile (const juce::File&);

/** Eight-bit text in the system's code page: the ANSI one on Windows, and Latin-1 on Linux, where every byte means
    a character of its own.
*/
juce::String decodeSystemText (const char* text, size_t size);

/** False where the framework's web streams would crash: on Linux they need libcurl, which a system may lack. */
bool canMakeWebRequests();

/** False where no window can be opened. Message thread only. */
bool hasDisplay();

/** A host may destroy its window, and ours with it, before the editor has closed. X11 would then end the process at
    our next use of that window; after this call it does not. Message thread only.
*/
void tolerateLostWindows();

/** Starts a thread, at the normal priority if the system refuses the one asked for. */
inline bool startThread (juce::Thread& thread, juce::Thread::Priority priority = juce::Thread::Priority::normal)
{
    return thread.startThread (priority) || (! thread.isThreadRunning() && thread.startThread());
}

/** Asks a thread to stop and waits until it has: a thread that is killed leaves its locks held. */
inline void joinThread (juce::Thread& thread)
{
    thread.stopThread (-1);
}
} // namespace platform
