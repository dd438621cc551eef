#include "synthesis/generator/GeneratedFiles.h"

#include "core/SafeWrite.h"

#include <algorithm>

namespace
{
constexpr auto copyPrefix = "VyrIR-";

juce::File markerOf (const juce::File& copy)
{
    return copy.withFileExtension ("unsaved");
}

bool isKept (const juce::File& copy)
{
    return ! markerOf (copy).exists();
}

/** The 64-bit FNV-1a hash. Equal names are no proof of equal content, which is compared before a copy is shared. */
juce::String hashOf (const juce::MemoryBlock& content)
{
    juce::uint64 hash = 0xcbf29ce484222325;

    for (const auto byte : content)
        hash = (hash ^ static_cast<juce::uint8> (byte)) * 0x100000001b3;

    return juce::String::toHexString (hash).paddedLeft ('0', 16);
}

bool writeTemporaryCopy (const juce::File& source, const juce::File& copy)
{
    if (markerOf (copy).create() && safewrite::copy (source, copy))
        return true;

    markerOf (copy).deleteFile();
    return false;
}

void removeUnlessKept (const juce::File& copy)
{
    if (! isKept (copy) && copy.deleteFile())
        markerOf (copy).deleteFile();
}
} // namespace

GeneratedFiles::~GeneratedFiles()
{
    for (const auto& copy : ownCopies)
        removeUnlessKept (copy.file);
}

bool GeneratedFiles::namesCopy (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) && juce::File (path).getFileName().startsWith (copyPrefix);
}

std::optional<juce::File> GeneratedFiles::addCopyOf (const juce::File& source)
{
    juce::MemoryBlock content;

    if (! source.loadFileAsData (content))
        return std::nullopt;

    const auto name = copyPrefix + hashOf (content);
    const std::scoped_lock lock (mutex);

    for (int number = 1;; ++number)
    {
        const auto copy = source.getSiblingFile (name + (number > 1 ? "-" + juce::String (number) : "") + ".wav");

        if (! copy.exists())
        {
            if (! writeTemporaryCopy (source, copy))
                return std::nullopt;

            ownCopies.push_back ({ copy });
            return copy;
        }

        // Another instance's temporary copy may vanish at any moment, so it is never shared.
        if (auto* own = findOwn (copy); (own != nullptr || isKept (copy)) && copy.hasIdenticalContentTo (source))
        {
            if (own != nullptr)
                own->wasInUse = false;

            return copy;
        }
    }
}

void GeneratedFiles::keep (const juce::String& path)
{
    if (! namesCopy (path))
        return;

    const std::scoped_lock lock (mutex);
    markerOf (path).deleteFile();

    // The marker may be impossible to delete just now, and that must not cost the copy.
    std::erase_if (ownCopies, [file = juce::File (path)] (const Copy& copy) { return copy.file == file; });
}

void GeneratedFiles::keepIfForeign (const juce::String& path)
{
    if (! namesCopy (path))
        return;

    const std::scoped_lock lock (mutex);

    if (findOwn (path) == nullptr)
        markerOf (path).deleteFile();
}

void GeneratedFiles::removeUnused (const juce::StringArray& pathsInUse)
{
    const auto isInUse = [&] (const Copy& copy) { return pathsInUse.contains (copy.file.getFullPathName()); };
    const auto isReplaced = [&] (const Copy& copy) { return copy.wasInUse && ! isInUse (copy); };
    const std::scoped_lock lock (mutex);

    for (auto& copy : ownCopies)
    {
        copy.wasInUse |= isInUse (copy);

        if (isReplaced (copy))
            removeUnlessKept (copy.file);
    }

    std::erase_if (ownCopies, isReplaced);
}

GeneratedFiles::Copy* GeneratedFiles::findOwn (const juce::File& file)
{
    const auto found = std::ranges::find (ownCopies, file, &Copy::file);
    return found != ownCopies.end() ? &*found : nullptr;
}
