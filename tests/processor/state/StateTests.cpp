/*
 * Saves and restores a processor's state as a host would and checks that nothing is lost, that
 * damaged data changes nothing and that absurd values are limited. Most tests move parameters off
 * their defaults, take the state and compare it after a load into the same or a new instance.
 * Threads stand in for hosts that load away from the message thread. The snapshot tests add
 * recalls, which run at once when called directly but through a posted message when the parameter
 * changes on another thread.
 */
#include "processor/state/Base64Text.h"
#include "support/Rig.h"
#include "support/StateBytes.h"
#include "support/Test.h"

#include <thread>

using namespace test;

namespace
{
/** Moves every parameter off its default, and stays below the placeholders at the end of some lists of choices. */
void changeEveryParameter (Rig& rig, int seed)
{
    // Numbers fall between 0.1 and 0.34, and a draw that lands on the default, as a switch or a
    // list often does, is repeated. A parameter that is already off its default is not touched, so
    // a second call changes nothing. The snapshot parameter is left out because changing it can
    // start a recall.
    juce::Random random (seed);

    for (auto* parameter : rig.processor.parameters.all)
        while (parameter != rig.processor.parameters.snapshot && parameter->getValue() == parameter->getDefaultValue())
            parameter->setValue (parameter->isBoolean() ? (float) random.nextBool()
                                                        : random.nextFloat() * 0.24f + 0.1f);
}

// Values are in the order of parameters.all, so a parameter's index also finds its place in this
// list.
std::vector<float> getValues (const Rig& rig)
{
    std::vector<float> values;

    for (const auto* parameter : rig.processor.parameters.all)
        values.push_back (parameter->getValue());

    return values;
}

// The small tolerance covers what the way through text may cost in precision.
void expectValues (const Rig& rig, const std::vector<float>& expected)
{
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR (getValues (rig)[i], expected[i], 1.0e-6f) << rig.processor.parameters.all[i]->getName (50);
}

/** A host's view of the parameters, which also tries the callback lock from another thread as its audio thread would.
 */
struct HostListener : juce::AudioProcessorListener
{
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    // Each parameter collects its calls in one string. A begin, a value of 0.25 and an end read
    // "(0.25)", so a missing, repeated or misplaced call shows up.
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { events[index] << "("; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { events[index] << ")"; }

    void audioProcessorParameterChanged (juce::AudioProcessor* processor, int index, float value) override
    {
        events[index] << value;
        // The lock is re-entrant, so trying it on the calling thread would succeed even while the
        // processor holds it. The temporary thread is joined at the end of this statement, which
        // makes the write to heldUpAudio finish before the callback returns.
        std::jthread ([&] { heldUpAudio |= ! juce::ScopedTryLock (processor->getCallbackLock()).isLocked(); });
    }

    std::map<int, juce::String> events;
    bool heldUpAudio = false;
};
} // namespace

TEST (HostState, BringsEverythingBackIntoANewInstance)
{
    Rig saved;
    auto& before = saved.processor;
    const auto response =
        writeAudio (juce::CharPointer_UTF8 ("Große Halle/教会 1.wav"), decayingNoise (2, 4000, 1), 48000.0);

    before.setIRFile (0, response.getFullPathName());
    saved.load (1, decayingNoise (1, 3000, 2));
    // Stored before the parameters change, so that the snapshot and the current values differ and
    // cannot be taken for each other.
    before.storeSnapshot (4);
    changeEveryParameter (saved, 1);
    before.generatorValues.update ([] (auto& values) { values.set (GeneratorValue::seed, 99'999'997); });
    before.roomSimulator.setValue (RoomKey::roomY, 7.25);
    before.parameterLocks.store ({ "Wet", "Pre-Delay 2" });
    before.currentIrInEditor = 1;

    // Pointers to the same fields in the same order for either processor, so they can be filled
    // and compared by index.
    const auto getTexts = [] (Vyrmoth2AudioProcessor& p)
    {
        return std::array { &p.currentPresetPath, &p.presetBank,   &p.presetCategory, &p.presetTags,
                            &p.presetRating,      &p.presetAuthor, &p.photoFile };
    };

    // Quotes, angle brackets, an ampersand and a line break all need escaping in XML. The number
    // makes each text unique, so two swapped fields would be noticed.
    for (int i = 0; auto* text : getTexts (before))
        text->store ("<\"text\" & " + juce::String (i++) + ">\n");

    Rig restored;
    auto& after = restored.processor;
    setState (after, getState (before));

    expectValues (restored, getValues (saved));
    EXPECT_EQ (after.requestedIrPath[0].load(), response.getFullPathName());
    EXPECT_EQ (after.generatorValues.load().get (GeneratorValue::seed), 99'999'997);
    EXPECT_EQ (after.roomSimulator.getValue (RoomKey::roomY), 7.25);
    EXPECT_EQ (after.parameterLocks.load(), juce::StringArray ("Wet", "Pre-Delay 2"));
    EXPECT_EQ (after.currentIrInEditor, 1);

    for (size_t i = 0; i < getTexts (after).size(); ++i)
        EXPECT_EQ (getTexts (after)[i]->load(), getTexts (before)[i]->load());

    // Both slots are heard, and only if the snapshot came along.
    for (auto* rig : { &saved, &restored })
    {
        rig->processor.recallSnapshot (4);
        rig->setText ("Convolution Mode", "PARALLEL");
        rig->prepare();
    }

    const auto heard = saved.measureWetResponse (4000);
    // Without this, two silent renders could pass as equal.
    EXPECT_GT (heard.getMagnitude (0, 4000), 0.01f);
    EXPECT_LT (residualDecibels (restored.measureWetResponse (4000), heard), -100.0);
}

// Linux lets a file's name hold control characters, which XML has no way to write.
TEST (HostState, ACharacterThatXmlCannotHoldCostsNothingElseOfTheState)
{
    Rig saved;
    const auto control = juce::String::charToString (0x01);
    const auto response = writeAudio ("Hall" + control + ".wav", decayingNoise (2, 4000, 1), 48000.0);

    saved.processor.setIRFile (0, response.getFullPathName());
    saved.processor.presetAuthor.store ("Me" + control);
    changeEveryParameter (saved, 2);

    Rig restored;
    setState (restored.processor, getState (saved.processor));

    expectValues (restored, getValues (saved));
    // The control character comes back as a space, so this path no longer names the file.
    // Everything else in the state must survive.
    EXPECT_EQ (restored.processor.requestedIrPath[0].load(), response.getFullPathName().replace (control, " "));
    EXPECT_EQ (restored.processor.presetAuthor.load(), "Me ");
}

TEST (HostState, HasTheDocumentedForm)
{
    Rig rig;
    rig.setText ("Convolution Mode", "TRUE STEREO");
    rig.set ("Pre-Delay 2", 0.25f);
    // A picture of this name was extracted from a response, so its path is not saved, whatever its
    // folder: PhotoFile is expected to be empty below.
    rig.processor.photoFile.store ("/any/VyrExtractedImage.jpg");

    const auto bytes = getState (rig.processor);
    const auto root = juce::AudioProcessor::getXmlFromBinary (bytes.getData(), (int) bytes.getSize());

    // Comparing the start as text also fixes the order of the attributes, which a lookup by name
    // would not.
    EXPECT_TRUE (root->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader())
                     .startsWith (R"(<Vyrmoth2_SETTINGS Preset="Init" Bank="Factory" Category="" Tags="" Author="" )"
                                  R"(Rating="" ParameterLock="Wet|Dry" Snapshot=""><STATE WaveFile="" WaveFile2="" )"
                                  R"(PhotoFile="" CurrentIRinEditor="0" Pre-Delay1="0.0" Gain1="0.5")"));

    const auto& state = *root->getChildByName ("STATE");
    // Four attributes come first, from WaveFile to CurrentIRinEditor, then one for each of the 120
    // parameters, 26 for the generator, and finally SPACESIM and Version.
    EXPECT_EQ (state.getNumAttributes(), 4 + 120 + 26 + 2);
    EXPECT_EQ (state.getStringAttribute ("ConvolutionMode"), "TRUE STEREO");
    EXPECT_EQ (state.getStringAttribute ("Pre-Delay2"), "0.25");
    EXPECT_EQ (state.getStringAttribute ("Generator_22"), "42.0");
    EXPECT_EQ (state.getStringAttribute ("Version"), "2.4.0");
    EXPECT_TRUE (decodeBase64Text (state.getStringAttribute ("SPACESIM")).contains ("<room_x value=\"14.5925996"));
    EXPECT_EQ (root->getChildByName ("ATTRIBUTES")->getNumAttributes(), 4);
}

TEST (HostState, WhatIsNotAStateChangesNothing)
{
    Rig rig;
    // A valid state with the default values. The rig then moves away from it, so that if a damaged
    // copy were applied even in part, the comparison would show it.
    const auto sound = getState (rig.processor);
    changeEveryParameter (rig, 2);
    rig.processor.storeSnapshot (0);
    rig.processor.presetAuthor.store ("Someone");
    const auto before = getState (rig.processor);

    // JUCE's binary form starts with two 32-bit words, a mark and the length of the text. The
    // cases below spoil the mark, set the length to zero and set its top bit, which makes it
    // negative as a signed number.
    const auto withHeaderWord = [&] (int offset, juce::uint32 word)
    {
        auto bytes = sound;
        bytes.copyFrom (&word, offset, sizeof (word));
        return bytes;
    };

    // After the headers come a foreign root, a root without STATE, and elements nested so deeply
    // that a parser recursing without a limit would run out of stack.
    std::vector cases { withHeaderWord (0, 0x21324357),
                        withHeaderWord (4, 0),
                        withHeaderWord (4, 0x80000000),
                        toStateBytes (R"(<Other Preset="x"><STATE Version="1"/><ATTRIBUTES/></Other>)"),
                        toStateBytes (
                            R"(<Vyrmoth2_SETTINGS Preset="x" Bank="y"><ATTRIBUTES Tags="t"/></Vyrmoth2_SETTINGS>)"),
                        toStateBytes (juce::String::repeatedString ("<Vyrmoth2_SETTINGS>", 200'000)) };

    // Cuts the data at 0, 1, 2, 3, 4, 6, 8, 11 bytes and so on, densely around the header and
    // sparsely in the text. It stops short of losing only the last byte, the terminating zero,
    // since the text would then still be complete.
    for (size_t size = 0; size < sound.getSize() - 1; size += 1 + size / 4)
        cases.emplace_back (sound.getData(), size);

    for (size_t i = 0; i < cases.size(); ++i)
    {
        setState (rig.processor, cases[i]);
        EXPECT_EQ (getState (rig.processor), before) << "case " << i;
    }
}

TEST (HostState, MissingAndAbsurdValuesBecomeDefaultsOrLimits)
{
    Rig rig;
    // Taken while the defaults are set, because a missing value, "nan" and "inf" must all lead
    // back to them. Finite values are limited instead: 1e300 becomes 1 and -3 becomes 0.
    auto expected = getValues (rig);
    expected[(size_t) rig.parameter ("Output 1").getParameterIndex()] = 1.0f;
    expected[(size_t) rig.parameter ("Mix 1").getParameterIndex()] = 0.0f;
    changeEveryParameter (rig, 3);

    // The odd attribute name and the loose text must not keep room_x from being read. Its 1e9 is
    // limited to 50.
    const auto room = encodeBase64Text (R"(<params base64:a="-1."><room_x value="1e9"/>text</params>)");
    setState (rig.processor,
              toStateBytes (R"(<Vyrmoth2_SETTINGS><STATE Version="9" Gain1="nan" Wet="inf" Output1="1e300" Mix1="-3" )"
                            R"(CurrentIRinEditor="7" Generator_0="nan" WaveFile="/dev/zero" SPACESIM=")"
                            + room + R"("/></Vyrmoth2_SETTINGS>)"));

    expectValues (rig, expected);
    EXPECT_EQ (rig.processor.currentIrInEditor, 1);
    EXPECT_EQ (rig.processor.generatorValues.load(), IRGeneratorSnapshot());
    EXPECT_EQ (rig.processor.roomSimulator.getValue (RoomKey::roomX), 50.0);

    // The response path names a device that never ends, so loading it must not go on for ever.
    rig.settle();
    EXPECT_TRUE (isFinite (rig.process (noise (2, 2000, 1))));
}

TEST (HostState, TellsTheHostOfEachValueInAGestureAndEndsAPreview)
{
    Rig rig;
    rig.load (0, decayingNoise (2, 48000, 1));
    // The state holds 0.25 and the rig then moves to 0.75, so loading it is a real change for this
    // parameter.
    rig.set ("Pre-Delay 1", 0.25f);
    const auto state = getState (rig.processor);
    rig.set ("Pre-Delay 1", 0.75f);
    rig.processor.setPreview (0, true);

    HostListener host;
    rig.processor.addListener (&host);
    setState (rig.processor, state);
    // The listener is destroyed before the rig and must not stay registered.
    rig.processor.removeListener (&host);

    // The host hears of all 120 parameters, also of those whose value stays the same.
    EXPECT_EQ (host.events.size(), 120u);
    EXPECT_EQ (host.events[0], "(0.25)");
    EXPECT_FALSE (host.heldUpAudio);
    EXPECT_FALSE (rig.processor.previewActive[0]);
}

// The two states differ in Pre-Delay 1 and Dry together: both are 1 in the second and neither is
// in the first. A save that has only one of them at 1 has mixed two loads.
TEST (HostState, ASaveNeverSeesHalfOfALoadOnAnotherThread)
{
    Rig rig;
    const auto first = getState (rig.processor);
    changeEveryParameter (rig, 4);
    rig.set ("IR Link", 0.0f);
    rig.set ("Pre-Delay 1", 1.0f);
    rig.set ("Dry", 1.0f);
    const auto second = getState (rig.processor);

    std::atomic<int> numLoads { 0 };
    // Declared after the rig, so its destructor requests a stop and joins before the rig goes,
    // even when an assertion leaves the test early.
    std::jthread loader (
        [&] (std::stop_token stop)
        {
            while (! stop.stop_requested())
                setState (rig.processor, ++numLoads % 2 == 0 ? first : second);
        });

    while (numLoads < 300)
    {
        const auto root = rig.processor.createStateXml();
        const auto& state = *root.getFirstChildElement();
        ASSERT_EQ (state.getDoubleAttribute ("Pre-Delay1") == 1.0, state.getDoubleAttribute ("Dry") == 1.0);
        ASSERT_TRUE (isFinite (rig.process (noise (2, 64, 1))));
    }
}

// Generated files live on after the instance only if a snapshot or a saved state names them.
TEST (HostState, KeepsAGeneratedResponseThatItNames)
{
    std::optional<juce::File> stored, snapshotted, neverStored;

    {
        Rig rig;
        const auto generate = [&] (int seed)
        {
            // The source has the same name each time and is overwritten, so each response needs
            // its own copy.
            const auto copy =
                rig.processor.generatedFiles.addCopyOf (writeAudio ("VyrTempIR.wav", noise (1, 64, seed), 48000.0));
            // Seeds 0 and 2 go to the first slot and seed 1 to the second, so the last response
            // replaces the one that only the snapshot still has to keep.
            rig.processor.setIRFile (seed % 2, copy.value().getFullPathName());
            return copy;
        };

        snapshotted = generate (0);
        rig.processor.storeSnapshot (0);
        stored = generate (1);
        // The result is not needed. Handing out the state is what makes the files it names worth
        // keeping.
        getState (rig.processor);
        neverStored = generate (2);
    }

    EXPECT_TRUE (stored->exists() && snapshotted->exists());
    EXPECT_FALSE (neverStored->exists());
}

TEST (Snapshots, RecallSetsEvenWhatAPresetMayNotAndAnEmptyOneDoesNothing)
{
    Rig rig;
    changeEveryParameter (rig, 5);
    const auto stored = getValues (rig);
    rig.processor.storeSnapshot (2);

    // Wet is locked and Bypass is out of a preset's reach, yet a recall must bring both back.
    for (const auto* name : { "Wet", "Bypass", "Gain 1" })
        rig.set (name, 1.0f);

    rig.processor.recallSnapshot (3);
    EXPECT_EQ (rig.parameter ("Gain 1").getValue(), 1.0f);
    EXPECT_EQ (rig.processor.currentSnapshot, -1);

    rig.processor.recallSnapshot (2);
    expectValues (rig, stored);
    EXPECT_EQ (rig.processor.currentSnapshot, 2);

    const auto bytes = getState (rig.processor);
    const auto text = juce::AudioProcessor::getXmlFromBinary (bytes.getData(), (int) bytes.getSize())
                          ->getStringAttribute ("Snapshot");
    // Ten fields, one for each snapshot, with "0" for an empty one. Only the field at index 2 is
    // filled.
    EXPECT_TRUE (text.matchesWildcard ("0|0|PD94bWw*|0|0|0|0|0|0|0", false)) << text;
}

TEST (Snapshots, TheParameterRecallsOnlyWhenItsIndexChanges)
{
    Rig rig;
    rig.set ("Mix 1", 0.25f);
    rig.processor.storeSnapshot (9);
    rig.set ("Mix 1", 0.5f);

    // The text "10" is index 9. Set on another thread, the recall is only posted, so Mix 1 keeps
    // its 0.5 until messages are handled.
    std::jthread ([&] { rig.setText ("Snapshot", "10"); }).join();
    EXPECT_EQ (rig.parameter ("Mix 1").getValue(), 0.5f);
    ASSERT_TRUE (waitUntil ([&] { return rig.parameter ("Mix 1").getValue() == 0.25f; }));

    rig.set ("Mix 1", 0.75f);
    // 0.99 is a new value but falls on the same index, so it must not recall again.
    rig.set ("Snapshot", 0.99f);
    deliverMessages();
    EXPECT_EQ (rig.parameter ("Mix 1").getValue(), 0.75f);
}

TEST (Snapshots, APostedRecallGivesWayToALaterStateAndEndsWithTheInstance)
{
    auto rig = std::make_unique<Rig>();
    rig->set ("Mix 1", 0.25f);
    rig->processor.storeSnapshot (9);
    rig->set ("Mix 1", 0.5f);
    // Saved with Mix 1 at 0.5. Loading it after the recall was posted makes it the later wish, and
    // the 0.25 of the snapshot must not overwrite it.
    const auto project = getState (rig->processor);

    std::jthread ([&] { rig->setText ("Snapshot", "10"); }).join();
    setState (rig->processor, project);
    deliverMessages();
    EXPECT_EQ (rig->parameter ("Mix 1").getValue(), 0.5f);

    std::jthread ([&] { rig->setText ("Snapshot", "1"); }).join();
    // The recall is still pending here, and delivering it must not reach into the destroyed
    // processor.
    rig.reset();
    deliverMessages();
}
