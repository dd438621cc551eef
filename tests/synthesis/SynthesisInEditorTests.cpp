/*
 * Runs both synthesis pages inside a complete editor and follows the responses they make beyond
 * the instance that made them. The scopes matter: closing one destroys its rig, and with it the
 * processor, before the next step looks at what is left. One test compares the sound of a reopened
 * project with the sound measured earlier, the other checks which files still exist.
 */
#include "support/EditorRig.h"
#include "support/Snapshots.h"
#include "support/StateBytes.h"
#include "support/Test.h"
#include "synthesis/pages/IRGenerator.h"
#include "synthesis/pages/IRSpaceSimulator.h"

namespace
{
/** Opens a page by its tab, and has it make a response for a slot. */
template <typename Page>
juce::File synthesise (test::EditorRig& rig, const juce::String& tab, size_t slot)
{
    const auto& requested = rig.processor.requestedIrPath[slot];
    // Read before the clicks, because the wait below recognises the new response by its changed
    // path.
    const auto before = requested.load();

    rig.click (tab);
    auto& page = rig.find<Page>();
    // Slots count from 0 and the buttons from 1, so slot 0 is "LOAD IN IR 1".
    rig.user().click (test::find<juce::Button> (page, "LOAD IN IR " + juce::String (slot + 1)));
    rig.user().click (test::find<juce::Button> (page, "GENERATE"));

    EXPECT_TRUE (test::waitUntil ([&] { return requested.load() != before && ! rig.shows<juce::Button> ("STOP"); }));
    rig.settle();
    rig.refresh();
    return requested.load();
}

void typeSeed (test::EditorRig& rig, const juce::String& seed)
{
    rig.click ("GENERATOR");
    rig.user().replaceText (rig.find<juce::TextEditor> ("Seed"), seed);
}
} // namespace

TEST (SynthesisInEditor, AProjectKeepsItsReverbsWhateverIsGeneratedLater)
{
    constexpr int length = 60000;
    juce::MemoryBlock project;
    // Declared outside the scopes, as the project and the recording must outlive the editor they
    // came from.
    test::Audio heard;

    {
        test::EditorRig rig;
        rig.setText ("Convolution Mode", "PARALLEL");
        typeSeed (rig, "87654321");

        synthesise<IRGenerator> (rig, "GENERATOR", 0);
        const auto generatedAlone = rig.measureWetResponse (length);
        test::saveSnapshot (rig.editor(), "editor-generator");

        synthesise<IRSpaceSimulator> (rig, "SPACE SIM", 1);
        heard = rig.measureWetResponse (length);
        test::saveSnapshot (rig.editor(), "editor-simulator");

        // The generator's reverb must still sound in the middle, or a match there would prove
        // nothing.
        ASSERT_GT (generatedAlone.getMagnitude (length / 2, 1000), 1.0e-4f);
        // The simulator's reverb must change the sound clearly. Otherwise the final comparison
        // could pass without it.
        ASSERT_GT (test::residualDecibels (heard, generatedAlone), -20.0);
        project = test::getState (rig.processor);
    }

    {
        test::EditorRig other;
        // A different room and seed in the same slots would overwrite the project's responses if
        // instances shared their files.
        other.processor.roomSimulator.setValue (RoomKey::roomX, 5.0);
        synthesise<IRGenerator> (other, "GENERATOR", 0);
        synthesise<IRSpaceSimulator> (other, "SPACE SIM", 1);
    }

    test::EditorRig reopened;
    // The page is open before the state arrives, so its seed field has to follow the load.
    reopened.click ("GENERATOR");
    test::setState (reopened.processor, project);

    EXPECT_TRUE (test::waitUntil ([&] { return reopened.find<juce::TextEditor> ("Seed").getText() == "87654321"; }));
    EXPECT_LT (test::residualDecibels (reopened.measureWetResponse (length), heard), -90.0);
}

TEST (SynthesisInEditor, OnlyACopyThatWasStoredOrBorrowedOutlivesItsInstance)
{
    juce::File inSnapshot, inPreset, borrowed, neverStored;
    // Outlives the rig below, so it is still using the borrowed file when the files are checked.
    Vyrmoth2AudioProcessor otherInstance;

    {
        test::EditorRig rig;

        const auto generateWithSeed = [&] (const char* seed)
        {
            typeSeed (rig, seed);
            return synthesise<IRGenerator> (rig, "GENERATOR", 0);
        };

        inSnapshot = generateWithSeed ("1");
        rig.processor.storeSnapshot (3);

        inPreset = generateWithSeed ("2");
        // The returned state is not needed: creating it already counts as storing the response in
        // use.
        std::ignore = rig.processor.createStateXml();

        borrowed = generateWithSeed ("3");
        otherInstance.setIRFile (0, borrowed.getFullPathName());

        // Replaces the borrowed response and is stored nowhere, so it has to disappear with the
        // rig.
        neverStored = generateWithSeed ("4");
    }

    EXPECT_TRUE (inSnapshot.exists());
    EXPECT_TRUE (inPreset.exists());
    EXPECT_TRUE (borrowed.exists());
    EXPECT_FALSE (neverStored.exists());
}
