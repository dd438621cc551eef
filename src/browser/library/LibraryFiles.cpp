/*
 * Carries out the basic file operations of the library: checking names, finding free ones,
 * copying, moving and trashing. move and trash take the turn themselves, so a caller that already
 * holds it must not call them, as the mutex is not recursive. The other functions do not lock, and
 * what they find out may have changed by the time it is used.
 */
#include "browser/library/LibraryFiles.h"

#include "core/Paths.h"
#include "core/Platform.h"
#include "core/SafeWrite.h"

namespace library
{
namespace
{
using juce::File;
using juce::Result;

// Tries the file itself, then "Hall (2).wav", "Hall (3).wav" and so on. Each number is added to
// the original name, never to the previous candidate. The loop ends only when the predicate
// accepts a name.
template <std::predicate<File> Predicate>
File findFirstNumbered (const File& file, Predicate isUsable)
{
    auto candidate = file;

    for (int number = 2; ! isUsable (candidate); ++number)
        candidate = getChild (file.getParentDirectory(), file.getFileNameWithoutExtension() + " ("
                                                             + juce::String (number) + ")" + file.getFileExtension());

    return candidate;
}
} // namespace

std::unique_lock<std::mutex> takeTurn()
{
    // A batch asks again as soon as it lets go. Whoever is waiting holds the queue, and so comes first.
    static std::mutex queue, files;

    // The place in the queue is given up on return, while the lock on the files goes to the
    // caller. Taking the two in the other order would let a batch overtake those who wait.
    const std::scoped_lock place (queue);
    return std::unique_lock (files);
}

Result checkName (const juce::String& name)
{
    if (paths::isValidName (name))
        return Result::ok();

    return Result::fail (name.quoted()
                         + " cannot be used as a name. A name cannot be blank, begin with a dot, be one that Windows"
                           " reserves, or contain any of these characters:\n/ \\ : * ? \" < > |");
}

File getChild (const File& folder, const juce::String& name)
{
    // With "./" in front, JUCE takes the text as a relative path, so "~Hall" stays a name inside
    // the folder.
    return folder.getChildFile ("./" + name);
}

juce::String withoutLiteralBackslashes (const juce::String& path)
{
    return File::getSeparatorChar() == '\\' ? path : path.replaceCharacter ('\\', '-');
}

bool isPresent (const File& file)
{
    return file.exists() || file.isSymbolicLink();
}

File findFreeName (const File& file)
{
    return findFirstNumbered (file, [] (const File& candidate) { return ! isPresent (candidate); });
}

FileOutcome copyIntoFolder (const File& source, const File& folder)
{
    // If "Hall.wav" differs but "Hall (2).wav" has the same content, the latter is used. Copying
    // the same file again thus adds no further copy.
    const auto target = findFirstNumbered (
        getChild (folder, withoutLiteralBackslashes (source.getFileName())),
        [&] (const File& candidate) { return ! isPresent (candidate) || candidate.hasIdenticalContentTo (source); });

    return { target.exists() ? Result::ok() : safewrite::copy (source, target), target };
}

Result move (const File& source, const File& target)
{
    const auto turn = takeTurn();

    // moveFileTo would replace an existing target, hence the test before it, made under the same
    // lock.
    if (! isPresent (target) && source.moveFileTo (target))
        return Result::ok();

    return Result::fail ("Could not move " + source.getFullPathName() + " to " + target.getFullPathName());
}

bool trash (const File& file)
{
    const auto turn = takeTurn();
    return ! isPresent (file) || platform::moveToTrash (file);
}
} // namespace library
