/*
 * Checks that each setting travels between its member in UserSettings and its key in the settings
 * file. A table pairs every product key with its default text, another text and a test of the
 * member. A helper loads a file that holds one key and saves the settings to a new file, so that
 * both the member and the text written back can be compared. The last test has two stores write to
 * the same files in turn.
 */
#include "services/UserSettings.h"

#include "core/Platform.h"
#include "services/GlobalSettings.h"
#include "support/Test.h"

namespace
{
struct Key
{
    const char* name;
    // Both are spelled exactly as a save writes them, such as "88200.0" and not "88200", because
    // the saved attributes are compared as text.
    juce::String defaultText, otherText;
    // Must be false for the default, or the key would seem changed in every round.
    std::function<bool (const UserSettings&)> holdsOther;
};

// The stated return type turns members of various types into a plain bool. A condition with a
// comma outside parentheses would be split into two macro arguments.
#define HOLDS(condition) [] (const UserSettings& s) -> bool { return condition; }

// Needs a row for each key that a save writes, as the number of saved attributes is compared with
// the number of rows.
std::vector<Key> getProductKeys()
{
    // Worked out on each call, since it depends on the profile folder.
    const auto defaultExport = platform::getProfileFolder().getChildFile ("Vyrmoth-Export.wav").getFullPathName();

    // Units, formats and the like are stored as numbers, so "3" stands for flac. The browser
    // layout's other text has quotes and a line break, which must survive being an XML attribute.
    return { { "WindowSize", "1.0", "1.25", HOLDS (s.uiScale == 1.25) },
             { "LoadIRinAudioThread", "0", "1", HOLDS (s.loadIRinAudioThread) },
             { "PresetLoadBuffering", "0", "1", HOLDS (s.presetLoadBuffering) },
             { "UpdateParametersOnMouseRelease", "0", "1", HOLDS (s.updateParametersOnMouseRelease) },
             { "LoadIRonly", "0", "1", HOLDS (s.loadIRonly) },
             { "LoadIRonlyIntoSlot", "0", "1", HOLDS (s.loadIRonlyIntoSlot) },
             { "SearchForPhotos", "1", "0", HOLDS (! s.searchForPhotos) },
             { "SearchSubfolders", "0", "1", HOLDS (s.searchSubfolders) },
             { "AutoGain", "1", "0", HOLDS (! s.autoGain) },
             { "SoftClip", "0", "1", HOLDS (s.softClip) },
             { "MuteIRWhenBypassed", "0", "1", HOLDS (s.muteIRWhenBypassed) },
             { "PhotoVisible", "0", "1", HOLDS (s.photoVisible) },
             { "ShowFadeCurves", "1", "0", HOLDS (! s.showFadeCurves) },
             { "ShowAdditionalInfo", "0", "1", HOLDS (s.showAdditionalInfo) },
             { "StartEndUnit", "0", "2", HOLDS (s.startEndUnit == StartEndUnit::samples) },
             { "PitchUnit", "0", "1", HOLDS (s.pitchUnit == PitchUnit::semitones) },
             { "BrowserSize", "0", "1", HOLDS (s.browserSize == 1) },
             { "BrowserBankSize", "154", "200", HOLDS (s.browserBankSize == 200) },
             { "BrowserCategorySize", "154", "90", HOLDS (s.browserCategorySize == 90) },
             { "BrowserLayout", "", "<A b=\"1\"/>\n", HOLDS (s.browserLayout == "<A b=\"1\"/>\n") },
             { "CustomSearchPath1", "", "/a", HOLDS (s.customSearchPaths[0].load() == "/a") },
             { "CustomSearchPath2", "", "/a", HOLDS (s.customSearchPaths[1].load() == "/a") },
             { "CustomSearchPath3", "", "/a", HOLDS (s.customSearchPaths[2].load() == "/a") },
             { "CustomSearchPath4", "", "/a", HOLDS (s.customSearchPaths[3].load() == "/a") },
             { "CustomSearchPath5", "", "/a", HOLDS (s.customSearchPaths[4].load() == "/a") },
             { "AskForIR2", "1", "0", HOLDS (! s.askForIR2) },
             { "ExportPath", defaultExport, "/a.wav", HOLDS (s.exportSettings.file == juce::File ("/a.wav")) },
             { "ExportAutoIncrement", "1", "0", HOLDS (! s.exportSettings.autoIncrement) },
             { "ExportOverwrite", "1", "0", HOLDS (! s.exportSettings.overwrite) },
             { "ExportOverrideStartEnd", "0", "1", HOLDS (s.exportSettings.overrideStartEnd) },
             { "ExportTrimSilence", "0", "1", HOLDS (s.exportSettings.trimSilence) },
             { "ExportAutoGain", "1", "0", HOLDS (! s.exportSettings.autoGain) },
             { "ExportNormalize", "0", "1", HOLDS (s.exportSettings.normalize) },
             { "ExportSampleRate", "48000.0", "88200.0", HOLDS (s.exportSettings.sampleRate == 88200.0) },
             { "ExportBitRate", "24", "16", HOLDS (s.exportSettings.bitRate == 16) },
             { "ExportFormat", "1", "3", HOLDS (s.exportSettings.format == ExportFormat::flac) },
             { "ExportClip", "1", "2", HOLDS (s.exportSettings.clip == ExportClip::hard) } };
}

/** Loads a file that holds just this key, and saves it again. */
std::unique_ptr<juce::XmlElement> loadAndSave (UserSettings& settings, const char* key, const juce::String& text)
{
    juce::XmlElement stored ("Vyrmoth2_GLOBAL_SETTINGS");
    stored.setAttribute (key, text);
    EXPECT_TRUE (stored.writeTo (GlobalSettings::getProductSettingsFile()));

    GlobalSettings store;
    settings.load (store);
    // With the loaded file gone, every attribute in the result was written by the save and none is
    // left over.
    EXPECT_TRUE (GlobalSettings::getProductSettingsFile().deleteFile());
    EXPECT_TRUE (settings.save (store));
    return juce::parseXML (GlobalSettings::getProductSettingsFile());
}
} // namespace

TEST (UserSettings, EachKeyReachesItsOwnMemberAndNoOther)
{
    const auto keys = getProductKeys();

    for (const auto& changed : keys)
    {
        // A new object for each round, so that no member keeps the value of the key before.
        UserSettings settings;
        const auto saved = loadAndSave (settings, changed.name, changed.otherText);
        EXPECT_EQ (saved->getNumAttributes(), (int) keys.size());

        for (const auto& key : keys)
        {
            SCOPED_TRACE (juce::String (key.name) + " when the file held " + changed.name);
            // Compares the rows' addresses, so exactly the changed row may hold its other value.
            // If CustomSearchPath2 reached the first path, for instance, two rows would fail: the
            // first for holding "/a" and the second for lacking it.
            EXPECT_EQ (key.holdsOther (settings), &key == &changed);
            // The fallback tells a missing attribute from one that is there without a text.
            EXPECT_EQ (saved->getStringAttribute (key.name, "absent"),
                       &key == &changed ? key.otherText : key.defaultText);
        }
    }
}

TEST (UserSettings, UnusableNumbersReadAsTheDefaultAndTheScaleIsLimited)
{
    // Each row has the key, the stored text and the text saved after loading it. A scale of 3 is
    // limited to 2.0, and "large" ends at the lower limit, but "nan" and "inf" give the default.
    // 4294967297 is 2^32 + 1, which cut to 32 bits would pass for the valid unit 1, and "2.5" must
    // not be rounded down to the valid 2.
    constexpr std::array<const char*, 3> cases[] {
        { "WindowSize", "3", "2.0" },           { "WindowSize", "large", "0.5" },
        { "WindowSize", "nan", "1.0" },         { "WindowSize", "inf", "1.0" },
        { "StartEndUnit", "3", "0" },           { "PitchUnit", "4294967297", "0" },
        { "BrowserBankSize", "-40", "154" },    { "BrowserCategorySize", "1e9", "154" },
        { "ExportSampleRate", "0", "48000.0" }, { "ExportSampleRate", "nan", "48000.0" },
        { "ExportBitRate", "8", "24" },         { "ExportFormat", "0", "1" },
        { "ExportClip", "2.5", "1" },
    };

    for (const auto& [key, stored, expected] : cases)
    {
        UserSettings settings;
        EXPECT_EQ (loadAndSave (settings, key, stored)->getStringAttribute (key), expected) << key << '=' << stored;
    }
}

TEST (UserSettings, ASaveKeepsWhatOthersHaveWritten)
{
    // Two stores over the same files, like two instances of the plug-in that run at once.
    GlobalSettings store, other;
    other.setMakerInt ("VZ-LHMouse", 1);
    other.saveMakerSettings();

    UserSettings settings;
    // This store was made before the other one saved, so loading has to read the file again to
    // find the value.
    settings.load (store);
    EXPECT_TRUE (settings.leftHandedMouse);
    EXPECT_FALSE (settings.accelerateGui);

    other.setProductString ("FromALaterVersion", "kept", true);
    other.setMakerInt ("VZ-AccelerateGUI", 1);
    other.saveMakerSettings();
    // These settings still hold accelerateGui as false, from before the other store set it to 1.
    // The save must not write that outdated value over the newer one.
    settings.save (store);

    // A new store has nothing in memory yet, so the string can only come from the file.
    EXPECT_EQ (GlobalSettings().getProductString ("FromALaterVersion", {}), "kept");
    settings.load (store);
    EXPECT_TRUE (settings.accelerateGui);
}
