#include "services/UserSettings.h"

#include "core/Paths.h"
#include "core/Platform.h"
#include "services/GlobalSettings.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int maxListWidth = 1100; // the editor's width

template <typename Value>
auto between (Value lowest, Value highest)
{
    return [=] (Value value) { return lowest <= value && value <= highest; };
}

auto oneOf (const auto& values)
{
    return [&values] (auto value) { return std::ranges::find (values, value) != values.end(); };
}

/** The product file's keys. Calls the visitor with each one's name, its member and, for a number, its test. */
void forEachProductKey (auto& s, auto&& key)
{
    key ("WindowSize", s.uiScale, juce::Range (UserSettings::minUiScale, UserSettings::maxUiScale));
    key ("LoadIRinAudioThread", s.loadIRinAudioThread);
    key ("PresetLoadBuffering", s.presetLoadBuffering);
    key ("UpdateParametersOnMouseRelease", s.updateParametersOnMouseRelease);
    key ("LoadIRonly", s.loadIRonly);
    key ("LoadIRonlyIntoSlot", s.loadIRonlyIntoSlot);
    key ("SearchForPhotos", s.searchForPhotos);
    key ("SearchSubfolders", s.searchSubfolders);
    key ("AutoGain", s.autoGain);
    key ("SoftClip", s.softClip);
    key ("MuteIRWhenBypassed", s.muteIRWhenBypassed);
    key ("PhotoVisible", s.photoVisible);
    key ("ShowFadeCurves", s.showFadeCurves);
    key ("ShowAdditionalInfo", s.showAdditionalInfo);
    key ("StartEndUnit", s.startEndUnit, between (StartEndUnit::percentage, StartEndUnit::samples));
    key ("PitchUnit", s.pitchUnit, between (PitchUnit::speed, PitchUnit::semitones));
    key ("BrowserSize", s.browserSize, between (0, 1));
    key ("BrowserBankSize", s.browserBankSize, between (1, maxListWidth));
    key ("BrowserCategorySize", s.browserCategorySize, between (1, maxListWidth));
    key ("BrowserLayout", s.browserLayout);

    for (size_t i = 0; i < s.customSearchPaths.size(); ++i)
        key ("CustomSearchPath" + juce::String (i + 1), s.customSearchPaths[i]);

    key ("AskForIR2", s.askForIR2);

    auto& e = s.exportSettings;
    key ("ExportPath", e.file);
    key ("ExportAutoIncrement", e.autoIncrement);
    key ("ExportOverwrite", e.overwrite);
    key ("ExportOverrideStartEnd", e.overrideStartEnd);
    key ("ExportTrimSilence", e.trimSilence);
    key ("ExportAutoGain", e.autoGain);
    key ("ExportNormalize", e.normalize);
    key ("ExportSampleRate", e.sampleRate, oneOf (ExportSettings::sampleRates));
    key ("ExportBitRate", e.bitRate, oneOf (ExportSettings::bitRates));
    key ("ExportFormat", e.format, between (ExportFormat::wav, ExportFormat::flac));
    key ("ExportClip", e.clip, between (ExportClip::off, ExportClip::soft));
}

/** The type that a member holds, whether or not it is atomic. */
template <typename Member>
struct Plain
{
    using Type = Member;
};

template <typename Value>
struct Plain<std::atomic<Value>>
{
    using Type = Value;
};

/** Leaves a member as it is unless the store holds a usable value for it. */
struct KeyReader
{
    using Key = const juce::String&;

    void operator() (Key key, bool& flag) const { flag = store.getProductBool (key, flag); }
    void operator() (Key key, std::atomic<bool>& flag) const { flag = store.getProductBool (key, flag); }
    void operator() (Key key, juce::String& text) const { text = store.getProductString (key, text); }
    void operator() (Key key, GuardedText& text) const { text.store (store.getProductString (key, text.load())); }

    void operator() (Key key, juce::File& file) const
    {
        if (const auto stored = paths::resolve (store.getProductString (key, {})); stored != juce::File())
            file = stored;
    }

    void operator() (Key key, double& number, juce::Range<double> limits) const
    {
        if (const auto stored = store.getProductDouble (key, number); std::isfinite (stored))
            number = limits.clipValue (stored);
    }

    template <typename Member>
    void operator() (Key key, Member& member, const auto& isAllowed) const
    {
        using Value = typename Plain<Member>::Type;
        constexpr auto intLimit = (double) std::numeric_limits<int>::max();

        // Read as a double, because the integer reader wraps a number that is too large.
        const auto stored = store.getProductDouble (key, std::numeric_limits<double>::quiet_NaN());

        if (std::abs (stored) <= intLimit && stored == std::trunc (stored) && isAllowed ((Value) (int) stored))
            member = (Value) (int) stored;
    }

    GlobalSettings& store;
};

struct KeyWriter
{
    using Key = const juce::String&;

    void operator() (Key key, bool flag) const { store.setProductInt (key, flag ? 1 : 0); }
    void operator() (Key key, const juce::String& text) const { store.setProductString (key, text); }
    void operator() (Key key, const GuardedText& text) const { store.setProductString (key, text.load()); }
    void operator() (Key key, const juce::File& file) const { store.setProductString (key, file.getFullPathName()); }

    void operator() (Key key, double number, juce::Range<double> limits) const
    {
        store.setProductDouble (key, limits.clipValue (number));
    }

    template <typename Member>
    void operator() (Key key, const Member& member, const auto&) const
    {
        if constexpr (std::is_floating_point_v<Member>)
            store.setProductDouble (key, member);
        else
            store.setProductInt (key, (int) (typename Plain<Member>::Type) member);
    }

    GlobalSettings& store;
};
} // namespace

juce::File ExportSettings::getDefaultFile()
{
    return platform::getProfileFolder().getChildFile ("Vyrmoth-Export.wav");
}

void UserSettings::load (GlobalSettings& store)
{
    store.loadMakerSettings();
    leftHandedMouse = store.getMakerBool (makerKeys::leftHandedMouse, leftHandedMouse);
    accelerateGui = store.getMakerBool (makerKeys::accelerateGui, accelerateGui);

    store.loadProductSettings();
    forEachProductKey (*this, KeyReader { store });
}

bool UserSettings::save (GlobalSettings& store) const
{
    store.loadProductSettings();
    forEachProductKey (*this, KeyWriter { store });
    return store.saveProductSettings();
}
