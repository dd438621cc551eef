#pragma once

#include "core/Guarded.h"

#include <array>
#include <atomic>

class GlobalSettings;

// The enumerators' numbers are what the settings file holds.
enum class StartEndUnit
{
    percentage,
    milliseconds,
    samples
};
enum class PitchUnit
{
    speed,
    semitones
};
enum class ExportFormat
{
    wav = 1,
    aiff,
    flac
};
enum class ExportClip
{
    off = 1,
    hard,
    soft
};

/** The export page's options, as one value that can be handed to its thread. */
struct ExportSettings
{
    static constexpr std::array sampleRates { 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 };
    static constexpr std::array bitRates { 16, 24, 32 };

    static juce::File getDefaultFile();

    juce::File file = getDefaultFile();
    bool autoIncrement = true;
    bool overwrite = true; ///< Without asking.
    bool overrideStartEnd = false;
    bool trimSilence = false;
    bool autoGain = true; ///< Undoes the slot's automatic gain.
    bool normalize = false;
    double sampleRate = 48000.0;
    int bitRate = 24; ///< Bits per sample.
    ExportFormat format = ExportFormat::wav;
    ExportClip clip = ExportClip::off;
};

/** One instance's copy of the user-wide options. A new object holds the defaults.

    Written on the message thread. The atomic and guarded members are also read by other threads.
*/
struct UserSettings
{
    static constexpr double minUiScale = 0.5, maxUiScale = 2.0;
    static constexpr size_t numSearchPaths = 5;

    /** Reads both files again. A key that is absent, or holds no value of its option, leaves its member alone. */
    void load (GlobalSettings& store);

    /** Writes the product's file, keeping keys that it does not know. The maker-wide file is left alone. */
    bool save (GlobalSettings& store) const;

    // Maker-wide
    bool leftHandedMouse = false;
    bool accelerateGui = false; ///< Draws through OpenGL.

    // Loading
    std::atomic<bool> loadIRinAudioThread { false };
    std::atomic<bool> presetLoadBuffering { false };
    std::atomic<bool> loadIRonly { false }; ///< A preset file leaves the parameters alone.
    std::atomic<bool> searchForPhotos { true };
    std::array<GuardedText, numSearchPaths> customSearchPaths; ///< Folders in which to look for a missing response.

    // Sound
    std::atomic<bool> autoGain { true };
    std::atomic<bool> softClip { false };
    std::atomic<bool> muteIRWhenBypassed { false };

    // Editor
    double uiScale = 1.0;
    bool updateParametersOnMouseRelease = false;
    bool photoVisible = false;
    bool showFadeCurves = true;
    bool showAdditionalInfo = false;
    std::atomic<StartEndUnit> startEndUnit { StartEndUnit::percentage };
    std::atomic<PitchUnit> pitchUnit { PitchUnit::speed };

    // Browser
    bool loadIRonlyIntoSlot = false;
    bool askForIR2 = true;
    bool searchSubfolders = false;
    int browserSize = 0;           ///< 1 while the browser is enlarged.
    int browserBankSize = 154;     ///< Width in pixels.
    int browserCategorySize = 154; ///< Width in pixels.
    juce::String browserLayout;    ///< The preset table's header, in TableHeaderComponent's text form.

    ExportSettings exportSettings;
};
