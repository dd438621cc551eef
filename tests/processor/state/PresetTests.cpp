/*
 * Checks what loading a preset changes in a processor: response paths, controls, photo and preset
 * details, and the questions asked about missing responses. The helpers write a preset as text to
 * a file and load it through the processor, while a few tests hand the same text over as host
 * state. Questions and photo searches finish after the load returns, so tests deliver messages or
 * wait before they look at them. Files and settings must be in place before the load, and for the
 * startup preset even before the Rig is built.
 */
#include "services/GlobalSettings.h"
#include "support/DialogAnswers.h"
#include "support/Pictures.h"
#include "support/RiffChunks.h"
#include "support/Rig.h"
#include "support/StateBytes.h"
#include "support/Test.h"

#include <thread>

using namespace test;

namespace
{
// Splices the attributes into the STATE element unescaped, so callers must pass well-formed
// name="value" pairs. The ATTRIBUTES element is fixed, which is why tests can expect the author
// "Ann" or the category "Halls" without storing them.
juce::String presetText (const juce::String& stateAttributes)
{
    return R"(<Vyrmoth2_SETTINGS><STATE Version="2.4.0" )" + stateAttributes
           + R"(/><ATTRIBUTES Category="Halls" Tags="dark" Rating="4" Author="Ann"/></Vyrmoth2_SETTINGS>)";
}

// The folder in the path matters: relative responses are resolved from it, and it gives the bank
// its name. The result is the processor's own verdict, so a test can also expect a failure.
bool loadPreset (Rig& rig, const juce::String& text, const juce::String& path = "Bank/Preset.vzp")
{
    EXPECT_TRUE (file (path).replaceWithText (text));
    return rig.processor.loadPresetFile (file (path).getFullPathName());
}

juce::String writeResponse (const juce::String& path)
{
    return writeAudio (path, decayingNoise (1, 500, 1), 48000.0).getFullPathName();
}

// Normalised value from 0 to 1, not the value in the parameter's own unit.
float valueOf (const Rig& rig, const juce::String& name)
{
    return rig.parameter (name).getValue();
}
} // namespace

TEST (Presets, FindTheirResponsesWhereverTheyWereWritten)
{
    const auto inBank = writeResponse ("Bank/Samples/Big Hall.wav");
    const auto outside = writeResponse ("Shared/Plate.wav");
    const auto inThird = writeResponse ("third/Moved.wav");
    // These two are decoys in the last search folder. They would win if the bank's own folder were
    // not tried first or if the search folders were tried out of order.
    writeResponse ("fifth/Moved.wav");
    writeResponse ("fifth/Big Hall.wav");

    Rig rig;
    // The used entries have gaps between them, and the folder "second" is never created, so
    // neither an empty entry nor a missing folder may end the search.
    rig.processor.settings.customSearchPaths[1].store (file ("second").getFullPathName());
    rig.processor.settings.customSearchPaths[2].store (file ("third").getFullPathName());
    rig.processor.settings.customSearchPaths[4].store (file ("fifth").getFullPathName());

    // Relative paths start at the preset's folder, with either kind of slash: from Bank,
    // "..\Shared\Plate.wav" leads to Shared/Plate.wav. An absolute path that is gone is looked up
    // by its file name alone, so "D:\IRs\Moved.wav" ends at third/Moved.wav. "TrueStereoQuad" is
    // no file to search for and only has its slash turned.
    const std::pair<juce::String, juce::String> cases[] {
        { "Samples/Big Hall.wav", inBank },
        { "Samples\\Big Hall.wav", inBank },
        { "..\\Shared\\Plate.wav", outside },
        { outside, outside },
        { "D:\\IRs\\Moved.wav", inThird },
        { "/gone/Moved.wav", inThird },
        { ".\\TrueStereoQuad", "./TrueStereoQuad" },
        { "./TrueStereoQuad", "./TrueStereoQuad" },
        { "", "" },
    };

    for (const auto& [stored, expected] : cases)
    {
        EXPECT_TRUE (loadPreset (rig, presetText ("WaveFile=\"/gone/Moved.wav\" WaveFile2=\"" + stored + "\"")));
        EXPECT_EQ (rig.processor.requestedIrPath[0].load(), inThird);
        EXPECT_EQ (rig.processor.requestedIrPath[1].load(), expected) << stored;

        // A question about a missing response would be opened by a posted message, so without this
        // the next check could not fail.
        deliverMessages();
        EXPECT_FALSE (isDialogOpen()) << stored;
    }
}

TEST (Presets, LeaveBypassAndLockedParametersAlone)
{
    Rig rig;
    // Replaces the whole list of locks. A new instance starts with Wet and Dry locked, so Wet can
    // only take its 0.25 here because this list leaves it out.
    rig.processor.parameterLocks.store ({ "Mix 2" });
    // Attribute names are the parameter names without spaces, so "Mix 1" is stored as Mix1.
    loadPreset (rig, presetText (R"(Mix1="0.25" Mix2="0.25" Wet="0.25" Bypass="0" Snapshot="3")"));

    EXPECT_EQ (valueOf (rig, "Mix 1"), 0.25f);
    EXPECT_EQ (valueOf (rig, "Wet"), 0.25f);
    EXPECT_EQ (valueOf (rig, "Mix 2"), 1.0f);
    EXPECT_EQ (valueOf (rig, "Bypass"), 1.0f);
    EXPECT_EQ (valueOf (rig, "Snapshot"), 0.0f);
}

// With this setting a preset still brings its response and room, but neither the controls nor the
// generator's values.
TEST (Presets, WithLoadIROnlyBringEverythingButTheControls)
{
    Rig source;
    source.processor.setIRFile (0, writeResponse ("a.wav"));
    source.set ("Mix 1", 0.25f);
    source.processor.roomSimulator.setValue (RoomKey::roomZ, 3.0);
    source.processor.generatorValues.update ([] (auto& values) { values.set (GeneratorValue::seed, 7); });

    Rig rig;
    rig.processor.settings.loadIRonly = true;
    loadPreset (rig, source.processor.createStateXml().toString());

    EXPECT_EQ (rig.processor.requestedIrPath[0].load(), file ("a.wav").getFullPathName());
    EXPECT_EQ (rig.processor.roomSimulator.getValue (RoomKey::roomZ), 3.0);
    EXPECT_EQ (valueOf (rig, "Mix 1"), 1.0f);
    EXPECT_EQ (rig.processor.generatorValues.load(), IRGeneratorSnapshot());

    // The setting applies to presets only. The same state coming from the host restores the
    // controls as well.
    setState (rig.processor, getState (source.processor));
    EXPECT_EQ (valueOf (rig, "Mix 1"), 0.25f);
}

TEST (Presets, BringTheirCategoryOnlyWithinTheCurrentBank)
{
    Rig rig;

    // The list holds the category expected after each pass. The first load changes the bank to
    // Churches and leaves the category empty; the second finds the bank already current and takes
    // "Halls" from the same file.
    for (const auto* category : { "", "Halls" })
    {
        loadPreset (rig, presetText (""), "Churches/Preset.vzp");
        EXPECT_EQ (rig.processor.presetBank.load(), "Churches");
        EXPECT_EQ (rig.processor.presetCategory.load(), category);
        EXPECT_EQ (rig.processor.presetAuthor.load(), "Ann");
    }

    // A preset that cannot be parsed still becomes the current path, while the bank stays that of
    // the last one that loaded.
    EXPECT_FALSE (loadPreset (rig, "<Vyrmoth2_SETTINGS><STA", "Other/Broken.vzp"));
    EXPECT_EQ (rig.processor.currentPresetPath.load(), file ("Other/Broken.vzp").getFullPathName());
    EXPECT_EQ (rig.processor.presetBank.load(), "Churches");
}

TEST (Presets, OfTheFirstGenerationAreConverted)
{
    Rig rig;
    // ASSERT_TRUE returns only from this lambda, so the checks after a failed load still run.
    const auto load = [&] (const juce::String& attributes)
    { ASSERT_TRUE (loadPreset (rig, "<Vyrmoth_SETTINGS><STATE " + attributes + "/></Vyrmoth_SETTINGS>")); };

    // The old format has one set of values for the whole plug-in, and the conversion gives it to
    // both slots. Some scales are turned round: Stretch 0.2 becomes Pitch 1 - 0.2 = 0.8, and
    // FadeOut 0.4 becomes 0.6.
    load (R"(Stretch="0.2" PreDelay="0.1" Start="0.15" End="0.9" FadeIn="0.3" FadeOut="0.4" FadeInCurve="0.45" )"
          R"(FadeOutCurve="0.35" Reverse="1" LowPass="0.7" HighPass="0.25" PreGain="1" TrueStereo="1")");

    const std::pair<juce::String, float> expected[] {
        { "Pitch", 0.8f },
        { "Pre-Delay", 0.1f },
        { "Start", 0.15f },
        { "End", 0.9f },
        { "Fade In", 0.3f },
        { "Fade Out", 0.6f },
        { "Fade In Curve", 0.55f },
        { "Fade Out Curve", 0.65f },
        { "Reverse", 1.0f },
        { "EQ LowPass Freq", 0.7f },
        { "EQ HighPass Freq", 0.25f },
        { "EQ Band2 Gain", 0.5f },
    };

    for (const auto& [stem, value] : expected)
        for (const auto* slot : { " 1", " 2" })
            EXPECT_NEAR (valueOf (rig, stem + slot), value, 1.0e-5f) << stem << slot;

    EXPECT_EQ (rig.parameter ("Convolution Mode").getCurrentValueAsText(), "TRUE STEREO");

    // The old gain has its unity point at 0.71. Zero means silence, which gainToDecibels reports
    // as -100 by default, and a value that is not a number falls back to unity.
    for (const auto& [stored, decibels] : { std::pair { "1", 6.0f },
                                            { "0.71", 0.0f },
                                            { "0.5", -6.0f },
                                            { "0.071", -40.0f },
                                            { "0", -100.0f },
                                            { "nan", 0.0f } })
    {
        load ("TrueStereo=\"0\" PreGain=\"" + juce::String (stored) + "\"");
        EXPECT_NEAR (juce::Decibels::gainToDecibels (rig.processor.parameters.slots[1].gain->get()), decibels, 0.001f);
        EXPECT_EQ (rig.parameter ("Convolution Mode").getCurrentValueAsText(), "SINGLE");
    }
}

TEST (Presets, BringTheirPhotoOrHaveOneSearchedFor)
{
    const auto wav = wavWith ({ riffChunk ("pict", png()) });
    file ("Bank/Embedded.wav").replaceWithData (wav.getData(), wav.getSize());
    writeResponse ("Bank/Plain.wav");
    // An empty file is enough, because a neighbouring photo is found by its name.
    file ("Bank/Plain.jpg").create();

    // A stored PhotoFile is taken even with the search off. Otherwise the search must be on, and
    // it covers a picture beside the response or one inside it. The last case names only a second
    // response, which brings no photo.
    const struct
    {
        const char* attributes;
        bool search;
        juce::File photo;
    } cases[] {
        { R"(WaveFile="Plain.wav" PhotoFile="Photos\own.jpg")", false, file ("Bank/Photos/own.jpg") },
        { R"(WaveFile="Plain.wav")", true, file ("Bank/Plain.jpg") },
        { R"(WaveFile="Embedded.wav")", false, {} },
        { R"(WaveFile="Embedded.wav")", true, GlobalSettings::getTempFolder().getChildFile ("VyrExtractedImage.jpg") },
        { R"(WaveFile2="Plain.wav")", true, {} },
    };

    Rig rig;
    // Starts with the path that the fourth case will extract to, so that the empty path at the end
    // proves it was cleared.
    rig.processor.shownPhotoPath.store (cases[3].photo.getFullPathName());

    for (const auto& [attributes, search, photo] : cases)
    {
        rig.processor.settings.searchForPhotos = search;
        loadPreset (rig, presetText (attributes));
        // The search goes on after the load has returned, and photoFile is only final once it has
        // ended.
        ASSERT_TRUE (waitUntil ([&] { return ! rig.processor.isFindingPhoto(); }));
        EXPECT_EQ (rig.processor.photoFile.load(), photo.getFullPathName()) << attributes;
    }

    EXPECT_EQ (rig.processor.shownPhotoPath.load(), "");
}

// A host may set the state on any thread, so the call must return before the embedded picture has
// been dealt with. The large picture makes waiting for it exceed the limit of 100 ms.
TEST (Presets, DoNotWaitForThePictureOfTheirResponse)
{
    const auto response = writeResponse ("Bank/Slow.wav");
    ASSERT_TRUE (appendToWav (juce::File (response), riffChunk ("pict", blankPng (2048, 2048, 0))));

    Rig rig;
    rig.processor.settings.searchForPhotos = true;
    const auto startMs = juce::Time::getMillisecondCounterHiRes();
    // The join makes the measured time cover the whole call, along with starting the thread.
    std::jthread ([&] { setState (rig.processor, toStateBytes (presetText ("WaveFile=\"" + response + "\""))); })
        .join();

    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - startMs, 100.0) << "the picture takes longer";
    ASSERT_TRUE (waitUntil ([&] { return ! rig.processor.isFindingPhoto(); }));
    EXPECT_EQ (rig.processor.photoFile.load(),
               GlobalSettings::getTempFolder().getChildFile ("VyrExtractedImage.jpg").getFullPathName());
}

TEST (Presets, TheStartupFileSetsTheValuesAndTheDefaults)
{
    // All of this has to be stored before the Rig is built, since the constructor reads the
    // startup file. LoadIRonly is on to show that it does not hold back the controls of this file.
    GlobalSettings store;
    store.setProductString ("LoadIRonly", "1", true);
    const auto startup = store.getSamplesFolder().getChildFile ("Default.vzp");
    startup.replaceWithText (presetText (R"(Mix1="0.25" Reverse2="1" ConvolutionMode="SERIAL" Wet="0.1" WaveFile=")"
                                         + writeResponse ("a.wav") + "\""));

    Rig rig;
    EXPECT_EQ (rig.processor.currentPresetPath.load(), startup.getFullPathName());
    EXPECT_EQ (rig.processor.loadedIrPath[0].load(), file ("a.wav").getFullPathName());

    // SERIAL is the second of ten evenly spaced choices, hence 1/9. Wet stays at 0.5 despite the
    // stored 0.1, because it is locked in a new instance.
    for (const auto& [name, value] :
         { std::pair { "Mix 1", 0.25f }, { "Reverse 2", 1.0f }, { "Convolution Mode", 1.0f / 9.0f }, { "Wet", 0.5f } })
    {
        EXPECT_FLOAT_EQ (valueOf (rig, name), value) << name;
        // The loaded values also become the defaults, so resetting a control leads back to the
        // startup preset.
        EXPECT_FLOAT_EQ (rig.parameter (name).getDefaultValue(), value) << name;
    }
}

TEST (MissingResponses, AreAskedAboutAndCanBeLocated)
{
    Rig rig;
    const auto gone = file ("gone/Two.wav").getFullPathName();
    const auto state = toStateBytes (presetText (R"(WaveFile="C:\IRs\One.wav" WaveFile2=")" + gone + "\""));
    std::jthread ([&] { setState (rig.processor, state); }).join();
    deliverMessages();

    // The second slot is asked about first. The question for the first slot follows once this one
    // has been dealt with.
    EXPECT_EQ (openDialog().title, "IR 2 not found");
    EXPECT_EQ (openDialog().message,
               "The IR \"Two.wav\" doesn't exists.\n\nOriginal path: " + gone + "\n\nDo you want to locate it?");
    answerOk();

    EXPECT_EQ (openDialog().fileQuery.title, "Locate Two.wav...");
    EXPECT_EQ (openDialog().fileQuery.start, file ("gone"));
    EXPECT_TRUE (openDialog().fileQuery.patterns.contains ("*.flac"));
    answerWithFile (writeResponse ("found/Two.wav"));
    EXPECT_EQ (rig.processor.requestedIrPath[1].load(), file ("found/Two.wav").getFullPathName());

    // The path outlasts a refusal, for when the drive is back.
    EXPECT_EQ (openDialog().title, "IR 1 not found");
    answerCancel();
    rig.settle();
    // The path is kept with its backslashes turned into forward slashes.
    EXPECT_EQ (rig.processor.requestedIrPath[0].load(), "C:/IRs/One.wav");
}

TEST (MissingResponses, AQuestionEndsWithItsStateAndWithTheInstance)
{
    {
        Rig rig;

        for (const auto* attributes : { R"(WaveFile="a.wav")", R"(WaveFile="b.wav")", "", R"(WaveFile="c.wav")" })
        {
            loadPreset (rig, presetText (attributes));
            deliverMessages();
            // Each state replaces the question of the one before, so there is never a second
            // dialog. The empty attributes name no response and close the open one.
            EXPECT_EQ (DialogRequest::getOpenRequests().size(), *attributes != 0 ? 1 : 0);
        }

        // Moves on to the file chooser, so the next load meets a question that is half answered.
        answerOk();
        // No messages are delivered before the Rig goes, so the new question may still be pending
        // when its processor is destroyed.
        loadPreset (rig, presetText (R"(WaveFile2="not yet asked about.wav")"));
    }

    deliverMessages();
    EXPECT_FALSE (isDialogOpen());
}
