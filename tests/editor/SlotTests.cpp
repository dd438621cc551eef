/*
 * Checks what an impulse response brings about in the editor: its sound, waveform, caption and
 * photo, and the equaliser and routing of its slot. Files are dropped on the waveform display, and
 * pictures, labels, requested paths or rendered audio are then compared with what went in. The
 * slots are 1 and 2 on screen but 0 and 1 in the processor's arrays. A reference picture is taken
 * before the step under test.
 */
#include "browser/PhotoComponent.h"
#include "editor/EditorFixture.h"
#include "editor/Vyrmoth2PluginWindow.h"
#include "panels/equaliser/EQWrapperEditor.h"
#include "panels/routing/RoutingWindow.h"
#include "panels/waveform/WaveformWindow.h"
#include "support/Pictures.h"
#include "support/RiffChunks.h"

#include <set>

namespace
{
struct Slots : EditorFixture
{
    juce::String writeResponse (const juce::String& name, int numChannels = 2)
    {
        return test::writeAudio (name, test::decayingNoise (numChannels, 24000, 1), sampleRate).getFullPathName();
    }

    void drop (const juce::StringArray& files)
    {
        user().dropFiles (find<WaveformWindow>(), files);
        settle();
        refresh();
    }

    juce::Image getWaveformPicture() { return test::snapshot (find<WaveformWindow>()); }

    // Up to 50 differing pixels still pass as the same picture, so a stray pixel or two does not
    // count as a change.
    bool changes (const juce::Image& before) { return test::countDifferentPixels (before, getWaveformPicture()) > 50; }
};
} // namespace

TEST_F (Slots, ADroppedFileIsHeardDrawnCaptionedAndPreviewed)
{
    const auto response = test::decayingNoise (2, 24000, 1);
    processor.settings.autoGain = false;
    set ("Wet", 0.5f);

    const auto empty = getWaveformPicture();
    EXPECT_TRUE (shows<juce::Label> ("empty"));

    drop ({ test::writeAudio ("Hall A.wav", response, sampleRate).getFullPathName() });

    auto expected = response;
    expected.applyGain (processor.parameters.wet->get());
    EXPECT_LT (test::residualDecibels (measureWetResponse (24000), expected), -60.0);
    EXPECT_EQ (find<juce::Label> ("Hall A.wav - 0.50sec").getText(), "Hall A.wav - 0.50sec");
    EXPECT_TRUE (changes (empty));

    const auto resting = getWaveformPicture();
    settle();
    click ("Impulse Preview");
    // The input is silent, so this sound comes from the preview. Rendering stops after 12000 of
    // the file's 24000 samples, halfway, where the playhead must show.
    EXPECT_GT (process (test::silence (2, 12000)).getMagnitude (0, 12000), 0.01f);
    refresh();
    EXPECT_TRUE (changes (resting)) << "no playhead";

    // Now 36000 samples have been rendered since the click, more than the response's 24000, so the
    // preview has ended by itself: the button is released and the playhead gone.
    process (test::silence (2, 24000));
    refresh();
    EXPECT_FALSE (find<juce::Button> ("Impulse Preview").getToggleState());
    EXPECT_FALSE (changes (resting));
}

TEST_F (Slots, FadeCurvesFollowAutomationTheLinkAndTheSetting)
{
    click ("IR 2");
    const auto plain = getWaveformPicture();

    // Slot 2 is on show, so a fade of slot 1 must leave the picture alone until the link applies
    // it to both.
    automate ("Fade In 1", 0.5f);
    EXPECT_FALSE (changes (plain));

    automate ("IR Link", 1.0f);
    EXPECT_TRUE (changes (plain));

    processor.settings.showFadeCurves = false;
    refresh();
    EXPECT_FALSE (changes (plain));
}

TEST_F (Slots, DropsGoToTheShownSlotOrToBothAndRefusedFilesDoNotCount)
{
    const auto a = writeResponse ("a.wav"), b = writeResponse ("b.wav"), c = writeResponse ("c.wav");
    const auto requested = [this]
    { return juce::StringArray (processor.requestedIrPath[0].load(), processor.requestedIrPath[1].load()); };

    click ("IR 2");
    drop ({ a });
    EXPECT_EQ (requested(), juce::StringArray ("", a));

    // Two files fill slots 1 and 2 in the order of the drop, whichever slot is shown.
    drop ({ b, c });
    EXPECT_EQ (requested(), juce::StringArray (b, c));

    click ("IR 1");
    // The text file is refused and not counted, which leaves a single file: it goes to the shown
    // slot 1, and slot 2 keeps c.
    drop ({ test::file ("notes.txt").getFullPathName(), a });
    EXPECT_EQ (requested(), juce::StringArray (a, c));

    user().rightClick (find<WaveformWindow>());
    test::chooseMenuItem ({ "Unload Sample" });
    refresh();
    EXPECT_EQ (requested(), juce::StringArray ("", c));
    EXPECT_TRUE (shows<juce::Label> ("empty"));
}

TEST_F (Slots, CaptionsAndTheInformationLine)
{
    const std::pair<juce::String, juce::String> captions[] = {
        { test::folder().getFullPathName(), "empty" },
        { ".\\TrueStereoQuad", "True Stereo (Quad)" },
        { "D:\\Gone\\Plate.aif", "Plate.aif - 0.00sec" },
    };

    for (const auto& [path, caption] : captions)
    {
        // The path is stored without a file being loaded, which is why the missing Plate.aif gets
        // a length of 0.00sec.
        processor.requestedIrPath[1].store (path);
        EXPECT_EQ (processor.getSlotCaption (1), caption);
    }

    processor.clearIRFile (1);
    auto response = test::silence (2, 4410);
    // One sample of 0.8 in either channel calls for a gain of 1 / 0.8, the 1.25x in the line
    // below.
    response.setSample (0, 0, 0.8f);
    response.setSample (1, 0, 0.8f);
    drop ({ test::writeAudio ("click.wav", response, 44100.0).getFullPathName() });

    const auto line = processor.getAdditionalInfo();
    EXPECT_TRUE (line.matchesWildcard (
        "Update Time: *ms / * ms | IR 1 Samplerate: 44100 | DAW Samplerate: 48000 | Gain Factor: 1.25x", false))
        << line;

    const auto showsLine = [this]
    {
        refresh();
        return std::ranges::any_of (
            test::findAll<juce::Label> (window()),
            [this] (auto* label) { return label->isShowing() && label->getText() == processor.getAdditionalInfo(); });
    };

    EXPECT_FALSE (showsLine());
    processor.settings.showAdditionalInfo = true;
    EXPECT_TRUE (showsLine());
    click ("FILTERS");
    EXPECT_FALSE (showsLine());
}

TEST_F (Slots, ThePhotoOfADroppedFileShowsEnlargesAndUnloads)
{
    const auto picture = test::jpeg();
    test::file ("hall/Hall.jpg").replaceWithData (picture.getData(), picture.getSize());
    drop ({ writeResponse ("hall/Hall.wav") });

    click ("Open Photo");
    EXPECT_FALSE (shows<WaveformWindow>());

    auto& photo = find<PhotoComponent>();
    const auto showsPicture = [&] { return test::snapshot (photo).getPixelAt (150, 90).getRed() > 200; };
    EXPECT_TRUE (showsPicture());

    // Enlarged, it keeps the mouse from everything beneath it, and a click outside docks it again.
    user().click (photo);
    EXPECT_TRUE (photo.isEnlarged());
    EXPECT_NE (dynamic_cast<DisabledOverlay*> (window().getComponentAt (20, 690)), nullptr);
    user().click (window(), juce::Point (1073, 24));
    EXPECT_FALSE (photo.isEnlarged());
    // No host event may come of the clicks made around the enlarged picture, which shows that no
    // parameter control beneath received them.
    EXPECT_EQ (takeHostEvents(), HostEvents {});

    reopenEditor();
    EXPECT_GT (test::snapshot (find<PhotoComponent>()).getPixelAt (150, 90).getRed(), 200);

    user().rightClick (find<PhotoComponent>());
    test::chooseMenuItem ({ "Unload Image" });
    refresh();
    EXPECT_LT (test::snapshot (find<PhotoComponent>()).getPixelAt (150, 90).getRed(), 200);
}

TEST_F (Slots, APhotoDoesNotOutstayItsResponseWhileHidden)
{
    const auto showsPicture = [this]
    { return test::snapshot (find<PhotoComponent>()).getPixelAt (150, 90).getRed() > 200; };

    const juce::File withPicture (writeResponse ("Embedded.wav"));
    ASSERT_TRUE (test::appendToWav (withPicture, test::riffChunk ("pict", test::png())));

    drop ({ withPicture.getFullPathName() });
    click ("Open Photo");
    EXPECT_TRUE (showsPicture());

    // Hides the photo again. The picture is then loaded and replaced by a file without one while
    // hidden, so a stale picture would come to light on reopening.
    click ("Open Photo");
    drop ({ withPicture.getFullPathName() });
    drop ({ writeResponse ("Plain.wav") });
    click ("Open Photo");
    EXPECT_FALSE (showsPicture());

    // Nor when the first slot's file comes with one for the second.
    click ("Open Photo");
    drop ({ withPicture.getFullPathName() });
    drop ({ writeResponse ("Plain.wav"), writeResponse ("Other.wav") });
    click ("Open Photo");
    EXPECT_FALSE (showsPicture());
}

TEST_F (Slots, TheEqualiserShowsAnLfoWhileItRunsAndItsParametersWheneverItDoesNot)
{
    // For the two bypass parameters 0 means bypassed and 1 active, as the reset in startModulating
    // shows.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        { "the LFO is off", [this] { set ("LFO Enable IR1-A", 0.0f); } },
        { "the equaliser is off", [this] { set ("EQ Enable 1", 0.0f); } },
        { "the slot is bypassed", [this] { set ("IR Bypass 1", 0.0f); } },
        { "the plug-in is bypassed", [this] { set ("Bypass", 0.0f); } },
        { "a preview plays", [this] { processor.setPreview (0, true); } },
    };

    load (0, test::decayingNoise (2, 96000, 1));
    setText ("LFO Destination IR1-A", "EQ Band1 Gain");
    set ("LFO Amount IR1-A", 0.5f);

    // The window polls without the message loop, so that the processor does not take the pause for the host's.
    auto& plugInWindow = find<Vyrmoth2PluginWindow>();
    const auto getShownGain = [this] { return find<FilterGraph>().getBand (1).gainDb; };

    // Renders 24000 samples and then eight blocks of 2400, 43200 in all. That is less than the
    // 96000 of the response, so a preview is still running at the last poll. A moving gain leaves
    // several values in the set, a steady one leaves just one.
    const auto getGainsWhilePlaying = [&]
    {
        std::set<float> gains;
        process (test::silence (2, 24000));

        for (int poll = 0; poll < 8; ++poll)
        {
            process (test::silence (2, 2400));
            plugInWindow.refresh();
            gains.insert (getShownGain());
        }

        return gains;
    };

    // Undoes whatever the previous case interrupted, then requires at least five distinct gains in
    // eight polls as proof that the LFO moves the display.
    const auto startModulating = [&]
    {
        for (const auto* name : { "LFO Enable IR1-A", "EQ Enable 1", "IR Bypass 1", "Bypass" })
            set (name, 1.0f);

        processor.setPreview (0, false);
        set ("EQ Band1 Gain 1", 0.5f);
        EXPECT_GT (getGainsWhilePlaying().size(), 4u);
    };

    for (const auto& [reason, interrupt] : interruptions)
    {
        SCOPED_TRACE (reason);
        startModulating();
        interrupt();
        set ("EQ Band1 Gain 1", 0.75f);
        // A normalised 0.75 is 12 dB, the parameter's own value. A set with that alone means that
        // the LFO had let go of the graph at all eight polls.
        EXPECT_EQ (getGainsWhilePlaying(), std::set { 12.0f });
    }

    startModulating();
    set ("EQ Band1 Gain 1", 0.75f);
    // No block is processed during this wait, so the display must fall back to the parameter with
    // the LFO still enabled.
    EXPECT_TRUE (test::waitUntil ([&] { return getShownGain() == 12.0f; })) << "the host has stopped sending audio";
}

TEST_F (Slots, TheRoutingPageOpensSwitchesASlotAndClosesOnTheBackground)
{
    automate ("Convolution Mode", parameter ("Convolution Mode").getValueForText ("PARALLEL"));
    user().click (window(), juce::Point (978, 124));

    // Looked up inside the routing page, because the window also has an "IR 2" button that selects
    // the slot. The expected "(v)" is one complete gesture, and the map must hold no other
    // parameter.
    user().click (test::find<juce::Component> (find<RoutingWindow>(), "IR 2"));
    EXPECT_EQ (takeHostEvents(), (HostEvents { { "IR Bypass 2", "(v)" } }));

    user().click (window(), juce::Point (889, 250));
    EXPECT_FALSE (shows<RoutingWindow>());
}

TEST_F (Slots, OnlyTheShownEqualiserRunsItsSpectrumAndNoneAfterClosing)
{
    const auto running = [this]
    {
        return std::pair (processor.eqEditors[0]->getVisibleSpectroscope() != nullptr,
                          processor.eqEditors[1]->getVisibleSpectroscope() != nullptr);
    };

    EXPECT_EQ (running(), std::pair (true, false));

    processor.currentIrInEditor = 1; // as a preset does
    refresh();
    EXPECT_EQ (running(), std::pair (false, true));

    closeEditor();
    EXPECT_EQ (running(), std::pair (false, false));

    // The panels outlive the window, and must have forgotten it.
    processor.eqEditors[0]->getEnableButton().sendActionMessage (vortan::LockMessages::lockAll);
    // Action messages are delivered asynchronously, so without this the check would pass before
    // any listener had been called.
    test::deliverMessages();
    EXPECT_FALSE (processor.parameterLocks.load().contains ("Gain 1"));
}
