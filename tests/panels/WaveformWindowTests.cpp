/*
 * Tests how the waveform panel of the second slot takes in files by drop and by file chooser, and
 * how it unloads them. The panel does not load a chosen file itself: it keeps up to two paths,
 * sends a change message, and its listener fetches them with getDroppedFiles. Unloading, by
 * contrast, goes straight to the processor. Refused files lead to a dialog or to nothing, but not
 * to a change message.
 */
#include "panels/PanelFixture.h"
#include "panels/waveform/WaveformWindow.h"
#include "support/Signals.h"

namespace
{
juce::String pathOf (const juce::String& name)
{
    // An empty name stays empty, because it stands for "no file" in the expected pairs. Otherwise
    // it would become the path of the test folder.
    return name.isEmpty() ? name : test::file (name).getFullPathName();
}

juce::StringArray pathsOf (juce::StringArray names)
{
    std::ranges::transform (names, names.begin(), pathOf);
    return names;
}

struct WaveformPanel : PanelFixture
{
    WaveformPanel()
    {
        panel.setSize (411, 185);
        panel.addChangeListener (this);
        window.addAndMakeVisible (panel);
    }

    bool hints (const juce::String& text) { return test::findVisible<juce::Component> (panel, text) != nullptr; }

    void choose (const juce::String& item)
    {
        // The menu opens on the right button only. Messages are delivered afterwards so that the
        // chosen command has run, or its dialog is open, on return.
        user.rightClick (panel);
        test::chooseMenuItem ({ item });
        test::deliverMessages();
    }

    // Slots count from 0 here, so this panel belongs to the one labelled IR 2.
    WaveformWindow panel { processor, 1 };
};
} // namespace

TEST_F (WaveformPanel, OnlyTheAudioFilesOfADropCount)
{
    // Extensions count in any case, other files are skipped, and a third audio file is dropped.
    // None of these files is created, so a path with nothing behind it is accepted too.
    const struct
    {
        juce::StringArray dragged;
        const char *first, *second, *hint;
    } cases[] = {
        { { "a.WAV" }, "a.WAV", "", "Drop here..." },
        { { "a.wav", "b.flac", "c.aiff" }, "a.wav", "b.flac", "IR 1 + IR 2" },
        { { "notes.txt", "a.aif" }, "a.aif", "", "Drop here..." },
        { { "a.aiff", "notes.txt", "b.wav" }, "a.aiff", "b.wav", "IR 1 + IR 2" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.dragged.joinIntoString (" "));
        const auto files = pathsOf (c.dragged);

        panel.fileDragEnter (files, 0, 0);
        EXPECT_TRUE (hints (c.hint));
        panel.fileDragExit (files);
        EXPECT_FALSE (hints (c.hint));

        user.dropFiles (panel, files);
        // The message may come later than the drop. The count runs on through the cases: the third
        // one waits for 3.
        ASSERT_TRUE (test::waitUntil ([&] { return numChangeMessages == &c - cases + 1; }));
        EXPECT_EQ (panel.getDroppedFiles(), (std::array { pathOf (c.first), pathOf (c.second) }));
        EXPECT_EQ (panel.twoFilesDropped(), pathOf (c.second).isNotEmpty());
        EXPECT_FALSE (hints (c.hint));
    }

    // Only the last extension counts, so a zipped wave file is of no interest.
    EXPECT_FALSE (panel.isInterestedInFileDrag (pathsOf ({ "notes.txt", "a.wav.zip" })));
}

TEST_F (WaveformPanel, AFolderNamedLikeAnAudioFileIsNoFile)
{
    ASSERT_TRUE (test::file ("Takes.wav").createDirectory());
    const auto folder = pathsOf ({ "Takes.wav" });

    // The folder comes first, so if it counted it would take the first place and push b.wav out.
    user.dropFiles (panel, { folder[0], pathOf ("a.wav"), pathOf ("b.wav") });
    ASSERT_TRUE (test::waitUntil ([this] { return numChangeMessages == 1; }));
    EXPECT_EQ (panel.getDroppedFiles(), (std::array { pathOf ("a.wav"), pathOf ("b.wav") }));

    // Alone, it would have emptied the slot.
    EXPECT_FALSE (panel.isInterestedInFileDrag (folder));
    user.dropFiles (panel, folder);
    EXPECT_EQ (numChangeMessages, 1);
}

TEST_F (WaveformPanel, LoadSampleStartsBesideTheSlotsFileAndHandsOnOnlyAudio)
{
    // A left click opens neither menu nor chooser.
    user.click (panel);
    EXPECT_FALSE (test::isDialogOpen());

    choose ("Load Sample");
    // With an empty slot the chooser starts in the home folder, later in the folder of the slot's
    // file.
    EXPECT_EQ (test::openDialog().fileQuery.start, juce::File::getSpecialLocation (juce::File::userHomeDirectory));
    test::answerWithFile (test::file ("notes.txt"));
    test::deliverMessages();
    EXPECT_EQ (numChangeMessages, 0) << "which would have emptied the slot";

    processor.setIRFile (1, pathOf ("halls/old.wav"));
    choose ("Load Sample");
    EXPECT_EQ (test::openDialog().fileQuery.start, test::file ("halls"));
    test::answerWithFile (test::file ("new.AIF"));
    test::deliverMessages();
    EXPECT_EQ (numChangeMessages, 1);
    // Index 0 means the first file handed over, not slot 0.
    EXPECT_EQ (panel.getDroppedFiles()[0], pathOf ("new.AIF"));
}

TEST_F (WaveformPanel, AFileThatNoReaderAcceptsIsRefusedWithAMessage)
{
    processor.setIRFile (1, pathOf ("halls/old.wav"));
    // The extension passes, so the refusal has to come from trying to read the content.
    ASSERT_TRUE (test::file ("bogus.wav").replaceWithText ("Not a sound"));
    const auto good = test::writeAudio ("good.wav", test::impulse (1, 10), 48000.0).getFullPathName();

    // Answers the dialog as well, since the next step needs it closed.
    const auto expectRefusal = [&] (const char* how)
    {
        ASSERT_TRUE (test::isDialogOpen()) << how;
        EXPECT_EQ (test::openDialog().title, "Problem loading Sample");
        EXPECT_TRUE (test::openDialog().message.startsWith ("bogus.wav cannot be loaded")) << how;
        test::answerOk();
        test::deliverMessages();
    };

    user.dropFiles (panel, pathsOf ({ "bogus.wav" }));
    expectRefusal ("dropped");

    choose ("Load Sample");
    test::answerWithFile (test::file ("bogus.wav"));
    test::deliverMessages();
    expectRefusal ("picked");

    EXPECT_EQ (numChangeMessages, 0);
    // The slot keeps its earlier file after both refusals.
    EXPECT_EQ (processor.requestedIrPath[1].load(), pathOf ("halls/old.wav"));

    user.dropFiles (panel, { pathOf ("bogus.wav"), good });
    expectRefusal ("dropped with another");
    ASSERT_TRUE (test::waitUntil ([this] { return numChangeMessages == 1; }));
    // The good file moves up to the first place, and the second stays empty instead of holding the
    // refused path.
    EXPECT_EQ (panel.getDroppedFiles(), (std::array { good, juce::String() }));
}

TEST_F (WaveformPanel, UnloadSampleEmptiesItsOwnSlotEvenThroughTheVeil)
{
    processor.setIRFile (0, pathOf ("first.wav"));
    processor.setIRFile (1, pathOf ("second.wav"));
    // Leaves a path behind in the panel. Unloading must clear it too, or a listener would fetch
    // stale.wav afterwards.
    panel.filesDropped (pathsOf ({ "stale.wav" }), 0, 0);
    panel.setOverlayShown (true);
    // Showing an overlay that is already shown must not repaint.
    EXPECT_FALSE (repaintsOn ([this] { panel.setOverlayShown (true); }));

    choose ("Unload Sample");
    EXPECT_EQ (processor.requestedIrPath[0].load(), pathOf ("first.wav"));
    EXPECT_EQ (processor.requestedIrPath[1].load(), "");
    EXPECT_EQ (panel.getDroppedFiles()[0], "");
}
