#include "browser/library/BankImport.h"

#include "browser/library/Categories.h"
#include "browser/library/LibraryFiles.h"
#include "core/AudioFileReading.h"
#include "core/Paths.h"
#include "core/SafeWrite.h"
#include "processor/state/PresetFormat.h"
#include "processor/state/pictures/PhotoSearch.h"

namespace library
{
namespace
{
using juce::File;
using juce::Result;

/** Two mono files of a pair are the two sides of one stereo response, which "PARALLEL" routes so: the left input
    through the left file alone, and the right through the right. "TRUE STEREO" would give both sides the same sum.
*/
const char* chooseMode (const ImportPlan::Item& item)
{
    const auto isMono = [] (const File& file)
    {
        const auto reader = openImpulseResponseFile (file);
        return reader != nullptr && reader->numChannels == 1;
    };

    if (! item.isTrueStereo())
        return "SINGLE";

    return std::ranges::all_of (item.responses, isMono) ? "PARALLEL" : "TRUE STEREO";
}

/** Fills one folder with the presets, samples and photos of a bank. */
struct BankWriter
{
    Result write (const ImportPlan& plan) const
    {
        if (const auto created = createFolders(); created.failed())
            return created;

        for (const auto& item : plan.items)
            if (const auto written = writePreset (item); written.failed())
                return written;

        return writeImportedCategories (folder, plan.categories);
    }

    Result createFolders() const
    {
        const auto created = options.copySamples ? folder.getChildFile (samplesFolderName).createDirectory()
                                                       && folder.getChildFile (photosFolderName).createDirectory()
                                                 : folder.createDirectory().wasOk();

        return created ? Result::ok()
                       : Result::fail ("Make sure you have the permissions to create a folder in: "
                                       + folder.getParentDirectory().getFullPathName());
    }

    Result writePreset (const ImportPlan::Item& item) const
    {
        auto state = parameters;
        state.setAttribute (presetFormat::convolutionMode, chooseMode (item));

        const auto samplesFolder =
            getChild (folder.getChildFile (samplesFolderName), withoutLiteralBackslashes (item.category));

        for (int slot = 0; slot < item.responses.size(); ++slot)
            if (const auto added =
                    addFile (state, presetFormat::waveFile[(size_t) slot], item.responses[slot], samplesFolder);
                added.failed())
                return added;

        if (const auto photo = findPhoto (item); photo != File())
            if (const auto added =
                    addFile (state, presetFormat::photoFile, photo, folder.getChildFile (photosFolderName));
                added.failed())
                return added;

        return safewrite::xml (findFreeName (getChild (folder, item.name + presetFormat::fileExtension)),
                               presetFormat::createTree (std::move (state), { .category = item.category }));
    }

    File findPhoto (const ImportPlan::Item& item) const
    {
        const auto isWanted = options.copySamples && options.copyPhotos && ! item.isTrueStereo();
        return isWanted ? findPhotoBeside (item.responses.getFirst()) : File();
    }

    /** Names a file in a preset: where it is, or the copy that is made of it. */
    Result addFile (juce::XmlElement& state, const char* attribute, const File& source, const File& copyFolder) const
    {
        const auto [result, file] =
            options.copySamples ? copyIntoFolder (source, copyFolder) : FileOutcome { .file = source };

        const auto path = file.getRelativePathFrom (folder).replaceCharacter (File::getSeparatorChar(), '/');

        // A backslash within a name is taken for a separator, except in an absolute path.
        state.setAttribute (attribute, path.containsChar ('\\') ? file.getFullPathName() : path);
        return result;
    }

    const File folder;
    const juce::XmlElement& parameters;
    const ImportOptions options;
};
} // namespace

Result importBank (const ImportPlan& plan, const File& banksFolder, const juce::String& bankName,
                   const juce::XmlElement& parameters, const ImportOptions& options)
{
    if (const auto usable = checkName (bankName); usable.failed())
        return usable;

    if (! plan.isComplete)
        return Result::fail ("The source folder holds more than " + juce::String (paths::FolderWalk().maximumFolders)
                             + " folders, or folders nested more than " + juce::String (paths::FolderWalk::allTheWay)
                             + " deep. Please choose a folder that holds only the Impulse Responses to import.");

    const auto bankFolder = getChild (banksFolder, bankName);

    if (isPresent (bankFolder))
        return Result::fail (
            "A Bank with the same name is already installed. Please, rename the destination to continue.");

    // Hidden from the lists, and beside the bank so that the relative paths in the presets hold for both.
    const auto unfinished = banksFolder.getChildFile (".import-" + juce::Uuid().toString());
    auto result = BankWriter { unfinished, parameters, options }.write (plan);

    if (result.wasOk())
        result = move (unfinished, bankFolder);

    if (result.wasOk())
        return result;

    unfinished.deleteRecursively();
    return Result::fail (result.getErrorMessage().replace (unfinished.getFileName(), bankName));
}
} // namespace library
