#include "processor/state/IrLocating.h"

#include "core/Paths.h"

LocatedIr locateIr (const juce::String& storedPath, const juce::File& presetFolder,
                    const juce::StringArray& searchFolders)
{
    if (storedPath.isEmpty() || paths::isTrueStereoQuad (storedPath))
        return { paths::withNativeSeparators (storedPath) };

    if (const auto file = paths::resolve (storedPath, presetFolder); file.existsAsFile())
        return { file.getFullPathName() };

    for (const auto& folder : searchFolders)
        if (const auto file = paths::resolve (paths::getFileName (storedPath), paths::resolve (folder));
            file.existsAsFile())
            return { file.getFullPathName() };

    return { paths::withNativeSeparators (storedPath), true };
}
