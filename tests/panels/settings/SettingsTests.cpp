/*
 * Drives a live settings page through clicks, typed text and dialog answers, and checks what
 * reaches the saved settings, the processor and the window listening to the page. The fixture
 * loads both slots first, so that a reload shows as a new prepared response in each engine. Most
 * checks go through wasApplied(), which compares with the state at its previous call and then
 * moves on. Its calls therefore belong to the order of each test: one left out would fold two user
 * actions into one answer.
 */
#include "panels/settings/Settings.h"

#include "panels/PageFixture.h"
#include "support/Snapshots.h"

namespace
{
struct SettingsPage : PageFixture<Settings>, juce::ChangeListener
{
    SettingsPage()
    {
        rig.load (0, test::decayingNoise (2, 500, 1));
        rig.load (1, test::decayingNoise (2, 500, 2));
        // Taken after both loads, as the first call of wasApplied() compares with it.
        responses = getResponses();
        page->addChangeListener (this);
    }

    using Responses = std::array<std::shared_ptr<const vortan::PreparedResponse>, 2>;

    // The pointers are compared and not the samples, so loading the same file again counts as a
    // change.
    Responses getResponses() const
    {
        return { processor.engines[0].getPreparedIR(), processor.engines[1].getPreparedIR() };
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { toldWindow = true; }

    /** Whether the window has been told and both slots have loaded again since the last call. */
    bool wasApplied()
    {
        rig.settle();
        const auto before = std::exchange (responses, getResponses());

        // Telling the window and reloading both slots have to go together: a message without two
        // new responses fails here, and so do two new responses without a message.
        EXPECT_EQ (responses[0] != before[0] && responses[1] != before[1], toldWindow);
        return std::exchange (toldWindow, false);
    }

    // What a toggle shows when the page opens, and whether DEFAULT takes it back there or leaves
    // it as the user set it.
    struct Toggle
    {
        const char *text, *key;
        bool isOnAtFirst, isResetByDefault;
    };

    static constexpr Toggle toggles[] {
        { "Load IRs in Audio Thread", "LoadIRinAudioThread", false, true },
        { "Preset Load Buffering", "PresetLoadBuffering", false, false },
        { "Update Parameters on Mouse Release", "UpdateParametersOnMouseRelease", false, true },
        { "Search for Photos", "SearchForPhotos", true, false },
        { "Auto Gain (recommended)", "AutoGain", true, true },
        { "Soft Clip on Wet Signal", "SoftClip", false, true },
        { "Mute IR when Bypassed", "MuteIRWhenBypassed", false, false },
        { "Show Fade Curves", "ShowFadeCurves", true, true },
        { "Show Additional Info", "ShowAdditionalInfo", false, true },
        { "Search Subfolders for Presets", "SearchSubfolders", false, false },
        { "Load only IR into Selected Slot", "LoadIRonlyIntoSlot", false, true },
    };

    // Holding the previous responses keeps their memory in use, so a new response cannot appear at
    // an old address and pass for the old one.
    Responses responses;
    bool toldWindow = false;
};

TEST_F (SettingsPage, EachToggleIsSavedAndAppliedAndDefaultResetsItsShare)
{
    test::saveSnapshot (*page, "settings-page", 2.0f);
    // Both start opposite to what is expected later: AskForIR2 has to read "1" after the toggles,
    // and LoadIRonly "0" after DEFAULT.
    processor.settings.askForIR2 = false;
    processor.settings.loadIRonly = true;

    for (const auto& toggle : toggles)
    {
        SCOPED_TRACE (toggle.text);
        EXPECT_EQ (isOn (toggle.text), toggle.isOnAtFirst);
        click (toggle.text);

        // Switching Auto Gain off asks first, and the new value is saved only after OK.
        if (test::isDialogOpen())
            test::answerOk();

        EXPECT_EQ (saved (toggle.key), toggle.isOnAtFirst ? "0" : "1");
        EXPECT_TRUE (wasApplied());
    }

    EXPECT_EQ (saved ("AskForIR2"), "1");
    choose ("Pitch:", "Semitones");
    choose ("Start/End:", "Samples");
    // The two digits are read together: "1" for the pitch unit and "2" for the start and end unit.
    // Neither choice reloads the slots or tells the window.
    EXPECT_EQ (saved ("PitchUnit") + saved ("StartEndUnit"), "12");
    EXPECT_FALSE (wasApplied());

    click ("DEFAULT");
    EXPECT_TRUE (wasApplied());
    EXPECT_EQ (saved ("PitchUnit") + saved ("StartEndUnit") + saved ("LoadIRonly"), "000");

    for (const auto& toggle : toggles)
    {
        // Each toggle was clicked once, so one that DEFAULT leaves alone now shows the opposite of
        // its first state. "Preset Load Buffering" (false, false) stays on, "Search for Photos"
        // (true, false) stays off, and "Auto Gain" (true, true) is on again.
        EXPECT_EQ (isOn (toggle.text), toggle.isOnAtFirst == toggle.isResetByDefault) << toggle.text;
        EXPECT_EQ (saved (toggle.key) == "1", isOn (toggle.text)) << toggle.text;
    }
}

TEST_F (SettingsPage, AutoGainGoesOffOnlyAfterConfirmation)
{
    click ("Auto Gain (recommended)");
    EXPECT_EQ (test::openDialog().title, "Vyrmoth 2 - Settings");
    test::saveSnapshot (*page, "settings-auto-gain", 2.0f);
    click ("Cancel");

    EXPECT_TRUE (isOn ("Auto Gain (recommended)"));
    EXPECT_FALSE (wasApplied());
    EXPECT_NE (processor.engines[0].getGainFactor(), 1.0);

    click ("Auto Gain (recommended)");
    click ("OK");
    EXPECT_TRUE (wasApplied());
    EXPECT_EQ (processor.engines[0].getGainFactor(), 1.0);
}

TEST_F (SettingsPage, TailBlockSizeGoesToBothEnginesOfThisInstanceOnly)
{
    for (const auto& [item, size] : { std::pair { "32", 32 }, { "Auto", 8192 }, { "512", 512 } })
    {
        choose ("Tail Block Size:", item);

        for (const auto& engine : processor.engines)
            EXPECT_EQ (engine.getTailBlockSetting(), size);
    }

    // Created after the last choice, so a choice shared between instances would show up in it.
    EXPECT_EQ (std::make_unique<Vyrmoth2AudioProcessor>()->tailBlockSizeChoice, 1);
}

TEST_F (SettingsPage, PathsAreTakenWholeAndDefaultClearsThem)
{
    const auto banks = test::file ("My Banks"), rooms = test::file ("Rooms");
    banks.createDirectory();

    user.replaceText (pathEditor ("Banks Path"), banks.getFullPathName());
    // Typing alone applies nothing; the path is taken when return is pressed.
    EXPECT_FALSE (wasApplied());
    user.pressKey (juce::KeyPress::returnKey);
    EXPECT_TRUE (wasApplied());
    EXPECT_EQ (GlobalSettings().getSamplesFolder(), banks);

    user.click (test::find<juce::Button> (test::find<PathField> (*page, "Custom IR Search Path 4")));
    EXPECT_EQ (test::openDialog().fileQuery.start, banks);
    test::answerWithFile (rooms);
    EXPECT_TRUE (wasApplied());
    EXPECT_EQ (saved ("CustomSearchPath4"), rooms.getFullPathName());

    click ("DEFAULT");
    EXPECT_EQ (pathEditor ("Banks Path").getText(), GlobalSettings::getDefaultSamplesFolder().getFullPathName());
    EXPECT_EQ (pathEditor ("Custom IR Search Path 4").getText() + saved ("CustomSearchPath4"), "");
}

TEST_F (SettingsPage, KeepsABanksPathThatAnotherInstanceHasChosen)
{
    // Saved past the page, which still holds the old path. Clicking an unrelated toggle must not
    // write that old path back.
    const auto banks = test::file ("Elsewhere").getFullPathName();
    ASSERT_TRUE (GlobalSettings().saveCustomSamplesPath (banks));

    click ("Show Fade Curves");
    EXPECT_EQ (saved ("CustomSamplesPath"), banks);
    EXPECT_EQ (pathEditor ("Banks Path").getText(), banks);
}

TEST_F (SettingsPage, SaysWhenTheSettingsCannotBeSaved)
{
    {
        const test::ScopedFullDisk fullDisk (10);
        click ("Soft Clip on Wet Signal");
    }

    // The toggle keeps its effect in the running instance even though it could not be saved.
    EXPECT_EQ (test::openDialog().title, "Problem saving Settings");
    EXPECT_TRUE (processor.settings.softClip);
}
} // namespace
