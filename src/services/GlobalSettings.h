#pragma once

#include <juce_core/juce_core.h>

/** Keys of the maker-wide settings file. */
namespace makerKeys
{
inline constexpr auto leftHandedMouse = "VZ-LHMouse";
inline constexpr auto accelerateGui = "VZ-AccelerateGUI";
inline constexpr auto notifications = "VZ-pn1"; ///< On when absent.
} // namespace makerKeys

/** The two files of user-wide settings, and the folders in which the plug-in keeps its files.

    One file is shared by all of the maker's products, the other is this product's. Each is read on first use, and a
    change stays in memory until it is saved. A save writes the whole file and the last one wins, so load again before
    setting a key, or what other instances have saved meanwhile is lost.

    There is no lock: whoever needs a store holds one of their own. Every call may touch the disk.
*/
class GlobalSettings
{
public:
    /** Reads the file again. One that is missing or malformed gives a tree without attributes. */
    const juce::XmlElement& loadMakerSettings();
    bool saveMakerSettings();

    bool getMakerBool (juce::StringRef key, bool defaultValue);
    void setMakerInt (const juce::Identifier& key, int value);

    /** Reads the file again. One that is missing or malformed gives a tree without attributes. */
    const juce::XmlElement& loadProductSettings();
    bool saveProductSettings();

    // A key that is present wins over the default, even when its text is empty or not a number.
    bool getProductBool (juce::StringRef key, bool defaultValue);
    int getProductInt (juce::StringRef key, int defaultValue);
    double getProductDouble (juce::StringRef key, double defaultValue);
    juce::String getProductString (juce::StringRef key, const juce::String& defaultValue);

    void setProductInt (const juce::Identifier& key, int value);
    void setProductDouble (const juce::Identifier& key, double value);
    void setProductString (const juce::Identifier& key, const juce::String& value, bool saveNow = false);

    // These follow links and create the folder when it is missing. Any thread.
    static juce::File getMakerFolder();
    static juce::File getSettingsFolder();
    static juce::File getTempFolder();
    static juce::File getNewsFolder();
    static juce::File getUserFolder();

    // These create only the maker's folders on the way, not what they name. Any thread.
    static juce::File getMakerSettingsFile();
    static juce::File getProductSettingsFile();
    static juce::File getNotificationsCacheFile();
    static juce::File getDefaultSamplesFolder();

    /** The user's own choice of a folder for the banks, read afresh; empty when there is none. */
    juce::String getCustomSamplesPath();

    /** Moves every instance to that folder at once. No instance holds a copy that a later save could bring back. */
    [[nodiscard]] bool saveCustomSamplesPath (const juce::String&);

    /** The folder that holds the banks: the custom one, which is never created, or else the default one, which is. */
    juce::File getSamplesFolder();

private:
    juce::XmlElement& getMakerTree();
    juce::XmlElement& getProductTree();

    std::unique_ptr<juce::XmlElement> makerTree, productTree;
};
