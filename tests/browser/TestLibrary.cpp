/*
 * Writes small presets and reads them back through plain XML and file calls, without the program's
 * own preset code, so the tests have an independent view of the disk. The tree functions cover a
 * whole folder, and the trash functions look where the platform code puts deleted files.
 */
#include "TestLibrary.h"

#include "core/Platform.h"

namespace test
{
namespace
{
using juce::File;
using juce::String;

File getTrashFolder()
{
    return platform::getSharedDocumentsFolder().getChildFile ("Trash");
}
} // namespace

File writeText (const File& target, const String& text)
{
    // Creating the file first also makes its missing parent folders.
    EXPECT_TRUE (target.create().wasOk() && target.replaceWithText (text));
    return target;
}

File writePreset (const File& target, const String& state, const String& attributes)
{
    // The attributes go in as they are, unescaped, so callers write them as name='value' pairs.
    return writeText (target, "<Vyrmoth2_SETTINGS><STATE Version='2.4.0' " + state + "/><ATTRIBUTES " + attributes
                                  + "/></Vyrmoth2_SETTINGS>");
}

String readAttribute (const File& source, const String& element, const String& attribute)
{
    const auto root = juce::parseXML (source);
    const auto* child = root != nullptr ? root->getChildByName (element) : nullptr;
    // A file that does not parse, a missing element and a missing attribute give the same
    // "(absent)". An attribute that is there but empty gives an empty string.
    return child != nullptr ? child->getStringAttribute (attribute, "(absent)") : "(absent)";
}

std::map<String, String> readTree (const File& root)
{
    std::map<String, String> contents;

    for (const auto& found : root.findChildFiles (File::findFiles, true))
    {
        juce::MemoryBlock bytes;
        found.loadFileAsData (bytes);
        // Base64 lets binary files such as audio be held and compared as strings.
        contents[found.getRelativePathFrom (root)] = bytes.toBase64Encoding();
    }

    return contents;
}

juce::StringArray listTree (const File& root)
{
    juce::StringArray paths;

    for (const auto& [path, content] : readTree (root))
        paths.add (path);

    return paths;
}

juce::StringArray listTrash()
{
    juce::StringArray names;

    for (const auto& found :
         getTrashFolder().getChildFile ("files").findChildFiles (File::findFilesAndDirectories, false))
        names.add (found.getFileName());

    // False makes the sort case-sensitive.
    names.sort (false);
    return names;
}

void blockTrash()
{
    writeText (getTrashFolder(), "not a folder");
}
} // namespace test
