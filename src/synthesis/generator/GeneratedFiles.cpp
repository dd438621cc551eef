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
    removeUnused ({});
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

            ownCopies.push_back (copy);
            return copy;
        }

        // Another instance's temporary copy may vanish at any moment, so it is never shared.
        const auto isOwn = std::ranges::find (ownCopies, copy) != ownCopies.end();

        if ((isOwn || isKept (copy)) && copy.hasIdenticalContentTo (source))
            return copy;
    }
}

void GeneratedFiles::keep (const juce::String& path)
{
    if (! juce::File::isAbsolutePath (path))
        return;

    if (const juce::File file (path); file.getFileName().startsWith (copyPrefix))
        markerOf (file).deleteFile();
}

void GeneratedFiles::removeUnused (const juce::StringArray& pathsInUse)
{
    const auto isUnused = [&] (const juce::File& copy) { return ! pathsInUse.contains (copy.getFullPathName()); };
    const std::scoped_lock lock (mutex);

    for (const auto& copy : ownCopies)
        if (isUnused (copy))
            removeUnlessKept (copy);

    std::erase_if (ownCopies, isUnused);
}
