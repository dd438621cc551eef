/*
 * Keeps two sets of settings as the attributes of XML trees, and works out where the plug-in's
 * files belong. The getters and setters go through getMakerTree or getProductTree, which read the
 * file on first use; changes reach the disk only through a save. The folder functions build on one
 * another from getMakerFolder, so asking for a settings file also creates the folders above it.
 * The custom samples path is the exception to the lazy reading: it loads the file each time.
 */
#include "services/GlobalSettings.h"

#include "core/Paths.h"
#include "core/Platform.h"
#include "core/Product.h"
#include "core/SafeWrite.h"
#include "core/SafeXml.h"

namespace
{
constexpr auto customSamplesPathKey = "CustomSamplesPath";
constexpr auto makerRootTag = "QUERNSTONE_GLOBAL_SETTINGS";
constexpr auto productRootTag = "Vyrmoth2_GLOBAL_SETTINGS";

/** The element's attributes in the order of their names, without its children. */
std::unique_ptr<juce::XmlElement> sortAttributes (const juce::XmlElement& element)
{
    juce::StringArray names;

    for (int i = 0; i < element.getNumAttributes(); ++i)
        names.add (element.getAttributeName (i));

    // Sorts with regard to case, so "Zoom" comes before "alpha".
    names.sort (false);
    auto sorted = std::make_unique<juce::XmlElement> (element.getTagName());

    for (const auto& name : names)
        sorted->setAttribute (name, element.getStringAttribute (name));

    return sorted;
}

// The given tag is used only when nothing could be parsed; a file that parses keeps its own root
// tag. A malformed file stays on disk until the next save writes the new tree in its place.
std::unique_ptr<juce::XmlElement> loadTree (const juce::File& file, const char* rootTag)
{
    file.create();

    if (const auto root = safexml::parse (file))
        return sortAttributes (*root);

    return std::make_unique<juce::XmlElement> (rootTag);
}

juce::File resolveFolder (const juce::File& path)
{
    // The link is followed before the check, so a missing folder is created where the link leads.
    // The path is returned whether or not creating it succeeded.
    const auto folder = path.getLinkedTarget();

    if (! folder.exists())
        folder.createDirectory();

    return folder;
}
} // namespace

//==============================================================================
const juce::XmlElement& GlobalSettings::loadMakerSettings()
{
    // This destroys the previous tree, so a reference from an earlier call must not be used
    // afterwards.
    makerTree = loadTree (getMakerSettingsFile(), makerRootTag);
    return *makerTree;
}

bool GlobalSettings::saveMakerSettings()
{
    // With nothing loaded yet, getMakerTree reads the file first, so a save never starts from an
    // empty tree while the file can be parsed.
    return safewrite::xml (getMakerSettingsFile(), getMakerTree()).wasOk();
}

bool GlobalSettings::getMakerBool (juce::StringRef key, bool defaultValue)
{
    // JUCE takes text that begins with 1, t or y as true, so a 1 or 0 stored by setMakerInt reads
    // back as a bool.
    return getMakerTree().getBoolAttribute (key, defaultValue);
}

void GlobalSettings::setMakerInt (const juce::Identifier& key, int value)
{
    getMakerTree().setAttribute (key, value);
}

juce::XmlElement& GlobalSettings::getMakerTree()
{
    if (makerTree == nullptr)
        loadMakerSettings();

    return *makerTree;
}

//==============================================================================
const juce::XmlElement& GlobalSettings::loadProductSettings()
{
    productTree = loadTree (getProductSettingsFile(), productRootTag);
    return *productTree;
}

bool GlobalSettings::saveProductSettings()
{
    return safewrite::xml (getProductSettingsFile(), getProductTree()).wasOk();
}

bool GlobalSettings::getProductBool (juce::StringRef key, bool defaultValue)
{
    return getProductTree().getBoolAttribute (key, defaultValue);
}

int GlobalSettings::getProductInt (juce::StringRef key, int defaultValue)
{
    return getProductTree().getIntAttribute (key, defaultValue);
}

double GlobalSettings::getProductDouble (juce::StringRef key, double defaultValue)
{
    return getProductTree().getDoubleAttribute (key, defaultValue);
}

juce::String GlobalSettings::getProductString (juce::StringRef key, const juce::String& defaultValue)
{
    return getProductTree().getStringAttribute (key, defaultValue);
}

void GlobalSettings::setProductInt (const juce::Identifier& key, int value)
{
    getProductTree().setAttribute (key, value);
}

void GlobalSettings::setProductDouble (const juce::Identifier& key, double value)
{
    getProductTree().setAttribute (key, value);
}

void GlobalSettings::setProductString (const juce::Identifier& key, const juce::String& value, bool saveNow)
{
    getProductTree().setAttribute (key, value);

    // The outcome of this save is not passed on. A caller that needs it leaves saveNow off and
    // saves itself, as saveCustomSamplesPath does.
    if (saveNow)
        saveProductSettings();
}

juce::XmlElement& GlobalSettings::getProductTree()
{
    if (productTree == nullptr)
        loadProductSettings();

    return *productTree;
}

//==============================================================================
juce::File GlobalSettings::getMakerFolder()
{
    return resolveFolder (platform::getSharedDocumentsFolder().getChildFile (product::maker));
}

juce::File GlobalSettings::getSettingsFolder()
{
    return resolveFolder (getMakerFolder().getChildFile ("Settings"));
}

juce::File GlobalSettings::getTempFolder()
{
    return resolveFolder (getMakerFolder().getChildFile ("Temp"));
}

juce::File GlobalSettings::getNewsFolder()
{
    return resolveFolder (getTempFolder().getChildFile ("News"));
}

juce::File GlobalSettings::getUserFolder()
{
    // "User" needs no step of its own, because createDirectory also makes missing parents.
    return resolveFolder (getMakerFolder().getChildFile ("User").getChildFile (product::identifier));
}

juce::File GlobalSettings::getMakerSettingsFile()
{
    // withFileExtension replaces whatever follows the last dot, so a name such as "A.B" would
    // become "A.vzs".
    return getSettingsFolder().getChildFile (product::maker).withFileExtension (".vzs");
}

juce::File GlobalSettings::getProductSettingsFile()
{
    return getSettingsFolder().getChildFile (product::identifier).withFileExtension (".vzs");
}

juce::File GlobalSettings::getNotificationsCacheFile()
{
    return getNewsFolder().getChildFile (product::identifier).withFileExtension (".vzn");
}

juce::File GlobalSettings::getDefaultSamplesFolder()
{
    return getMakerFolder().getChildFile ("Samples").getChildFile (product::identifier);
}

juce::String GlobalSettings::getCustomSamplesPath()
{
    // Loading replaces the whole product tree, so settings that were changed but not saved are
    // dropped. getSamplesFolder comes through here as well.
    const auto stored = loadProductSettings().getStringAttribute (customSamplesPathKey);
    // Only the part before the first "||" counts: "one||two" gives "one". The shortened text is
    // saved at once, so the next call finds nothing to cut.
    const auto first = stored.upToFirstOccurrenceOf ("||", false, false);

    if (first != stored)
        setProductString (customSamplesPathKey, first, true);

    return first;
}

bool GlobalSettings::saveCustomSamplesPath (const juce::String& path)
{
    // Starts from what is on disk, so that the save below changes this one key and keeps what
    // other instances have written.
    loadProductSettings();
    setProductString (customSamplesPathKey, path);
    return saveProductSettings();
}

juce::File GlobalSettings::getSamplesFolder()
{
    // An empty File stands for no custom choice and leads to the default folder.
    if (const auto custom = paths::resolve (getCustomSamplesPath()); custom != juce::File())
        return custom.getLinkedTarget();

    return resolveFolder (getDefaultSamplesFolder());
}
