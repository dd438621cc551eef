/*
 * Takes the whole plug-in through long user sessions, from the import of a folder to the sound at
 * the output. The fixture writes the source files and opens the editor; the tests then import into
 * the bank "Mine", select it and load presets by a click in the list. What they check lies at the
 * far ends: the processor's parameters and paths, the audio it renders, the preset files on disk
 * and the trash. As loading goes on in the background, a test has to wait through load() or
 * settle() before it looks at the result.
 */
#include "BrowserDriver.h"

#include "browser/lists/PresetColumns.h"
#include "support/EditorRig.h"

namespace
{
using juce::String;
using juce::StringArray;

// The responses, the impulse in distanceFrom() and the ranges of its level measurement share this
// length, so they can be compared sample by sample.
constexpr int responseLength = 600;

/** The whole plug-in with its editor open, and a folder of responses that waits to be imported. */
struct LibraryFlow : testing::Test
{
    LibraryFlow()
    {
        // The endings L and R make one preset, Nave, of these two files. Opera and Booth are
        // single files with a preset each, and the text file must not become one.
        test::writeAudio ("source/Halls/Nave L.wav", fromLeft, rig.sampleRate);
        test::writeAudio ("source/Halls/Nave R.wav", test::decayingNoise (2, responseLength, 2, 0.05f), rig.sampleRate);
        test::writeAudio ("source/Halls/Opera.wav", test::decayingNoise (2, responseLength, 3, 0.05f), rig.sampleRate);
        test::writeAudio ("source/Rooms/Booth.wav", booth, rig.sampleRate);
        test::writeText (test::file ("source/Read me.txt"), "x");
    }

    // Built anew for each call, so it refers to the editor that is open at that moment.
    test::BrowserDriver browser() { return { rig.editor(), rig.user() }; }

    void load (const String& presetName)
    {
        browser().select ("Presets", presetName);
        // The click only starts the load. Without the wait the test could go on with the preset
        // before. A failure here leaves load() but not the test that called it.
        ASSERT_TRUE (
            test::waitUntil ([&] { return rig.processor.currentPresetPath.load().endsWith (presetName + ".vzp"); }));
        rig.settle();
        rig.refresh();
    }

    /** How far what the plug-in adds to an impulse at its left input is from a response, apart from its level. */
    double distanceFrom (const test::Audio& response, int channel)
    {
        // Without the dry signal the output holds nothing but the response.
        rig.set ("Dry", 0.0f);
        rig.prepare();
        rig.settle();

        auto input = test::silence (2, responseLength);
        // The right input stays silent, so channel 0 of the output is the path from left to left
        // and channel 1 the path from left to right.
        input.setSample (0, 0, 1.0f);

        auto heard = rig.process (input);
        // Brings the output to the RMS level of the response, so that gains play no part and only
        // the shape is compared. A result of -60 dB means a residual of about a thousandth of the
        // amplitude.
        heard.applyGain (response.getRMSLevel (channel, 0, responseLength)
                         / heard.getRMSLevel (channel, 0, responseLength));

        const auto expected = test::channelOf (response, channel);
        return test::residualDecibels (test::channelOf (heard, channel),
                                       std::vector<double> (expected.begin(), expected.end()));
    }

    const test::Audio fromLeft = test::decayingNoise (2, responseLength, 1, 0.05f);
    const test::Audio booth = test::decayingNoise (2, responseLength, 4, 0.05f);
    const juce::File bank = GlobalSettings().getSamplesFolder().getChildFile ("Mine");
    test::EditorRig rig;
};
} // namespace

TEST_F (LibraryFlow, FromImportToTheTrashAndBack)
{
    auto& processor = rig.processor;

    // Import, and do without the source from then on.
    rig.set ("Gain 1", 0.4f);
    browser().importBank (test::file ("source"), "Mine");
    ASSERT_FALSE (test::isDialogOpen());
    // From here on the presets can only sound if the import copied the audio into the bank.
    test::file ("source").deleteRecursively();
    // The import took place at 0.4. Moving away from it makes sure that the 0.4 found after the
    // load comes from the preset.
    rig.set ("Gain 1", 0.9f);

    // Browse and search.
    browser().select ("Banks", "Mine");
    EXPECT_EQ (browser().names ("Categories"), StringArray ("Halls", "Rooms"));
    EXPECT_EQ (browser().names ("Presets"), StringArray ("Booth", "Nave", "Opera"));

    browser().fill ("Search", "rooms");
    EXPECT_EQ (browser().names ("Presets"), StringArray ("Booth"));

    // Load and hear. Only in true stereo does the left input reach the right output.
    load ("Booth");
    EXPECT_NEAR (rig.parameter ("Gain 1").getValue(), 0.4f, 1e-4f);
    EXPECT_LT (distanceFrom (booth, 0), -60.0);

    browser().fill ("Search", "");
    browser().select ("Categories", "Halls");
    load ("Nave");
    // Channel 1 of the file Nave L is what the left input sends to the right output.
    EXPECT_LT (distanceFrom (fromLeft, 1), -60.0);

    // Save, rate and rename.
    rig.set ("Gain 1", 0.6f);
    rig.click ("Save Preset");
    browser().fill ("Name:", "Nave quiet");
    browser().click ("SAVE");
    EXPECT_EQ (browser().selectedNames ("Presets"), StringArray ("Nave quiet"));

    browser().table ("Presets").getHeader().setColumnVisible (presetColumns::rating, true);
    // The column was hidden until now. Its cell has to be laid out before a click can hit it.
    test::deliverMessages();
    rig.user().click (browser().cell ("Presets", "Nave quiet", "Rating"));
    test::chooseMenuItem ({ "* * * *" });
    browser().edit (browser().cell ("Presets", "Nave quiet"), "Vespers");

    const auto saved = bank.getChildFile ("Vespers.vzp");
    // The rating was given before the rename, so finding it here shows that the renamed file kept
    // its content. The path of the response is relative to the bank.
    EXPECT_EQ (test::readAttribute (saved, "ATTRIBUTES", "Rating"), "4");
    EXPECT_EQ (test::readAttribute (saved, "STATE", "WaveFile2"), "Samples/Halls/Nave R.wav");
    EXPECT_NEAR (test::readAttribute (saved, "STATE", "Gain1").getDoubleValue(), 0.6, 1e-4);

    // Delete.
    browser().chooseFromRowMenu ("Presets", "Opera", { "Delete", "Delete Preset + IRs" });
    test::answerOk();
    EXPECT_EQ (test::listTrash(), StringArray ("Opera.vzp", "Opera.wav"));

    // Reopen the project in another instance.
    juce::MemoryBlock state;
    // The state is all that the second instance gets from the first, apart from the files on disk.
    // It is taken while the editor is still open.
    processor.getStateInformation (state);
    rig.closeEditor();

    const test::EditorRig reopened ([&] (test::Rig& fresh)
                                    { fresh.processor.setStateInformation (state.getData(), (int) state.getSize()); });
    const test::BrowserDriver after (reopened.editor(), reopened.user());

    EXPECT_EQ (after.selectedNames ("Banks"), StringArray ("Mine"));
    EXPECT_EQ (after.selectedNames ("Categories"), StringArray ("Halls"));
    // Opera is in the trash, and Booth belongs to Rooms, which the restored filter for Halls
    // leaves out.
    EXPECT_EQ (after.names ("Presets"), StringArray ("Nave", "Vespers"));
    EXPECT_EQ (after.selectedNames ("Presets"), StringArray ("Vespers"));
    EXPECT_EQ (after.cell ("Presets", "Vespers", "Rating").getText(), "* * * *");
}

TEST_F (LibraryFlow, RenamingTheBankOfAFourChannelResponseLeavesTheOtherSlotAndTheRoutingAlone)
{
    test::writeAudio ("quad/Quad.wav", test::decayingNoise (4, responseLength, 5, 0.05f), rig.sampleRate);
    browser().importBank (test::file ("quad"), "Mine");
    browser().select ("Banks", "Mine");
    load ("Quad");

    // The second slot and the mode are set by hand after the preset has loaded, so neither follows
    // from the preset. The rename has to move the first slot's path and leave these two as they
    // are.
    const auto second = rig.load (1, booth);
    rig.setText ("Convolution Mode", "PARALLEL");

    browser().edit (browser().cell ("Banks", "Mine"), "Yours");
    test::answerOk();
    rig.settle();
    test::deliverMessages();

    EXPECT_TRUE (rig.processor.requestedIrPath[0].load().endsWith ("Yours/Samples/Quad.wav"));
    EXPECT_EQ (rig.processor.requestedIrPath[1].load(), second.getFullPathName());
    EXPECT_EQ (rig.parameter ("Convolution Mode").getCurrentValueAsText(), "PARALLEL");
}

TEST_F (LibraryFlow, AMonoPairIsOneStereoResponseAndAStereoPairStaysTrueStereo)
{
    const auto left = test::decayingNoise (1, responseLength, 6, 0.05f);
    const auto right = test::decayingNoise (1, responseLength, 7, 0.05f);
    test::writeAudio ("pairs/Drum Room L.wav", left, rig.sampleRate);
    test::writeAudio ("pairs/Drum Room R.wav", right, rig.sampleRate);
    test::writeAudio ("pairs/Hall L.wav", fromLeft, rig.sampleRate);
    test::writeAudio ("pairs/Hall R.wav", booth, rig.sampleRate);

    // Unlike distanceFrom(), this test compares absolute levels, so nothing may scale the signal.
    // The equalisers are switched off below for the same reason.
    rig.processor.settings.autoGain = false;
    browser().importBank (test::file ("pairs"), "Mine");
    EXPECT_EQ (test::readAttribute (bank.getChildFile ("Drum Room.vzp"), "STATE", "ConvolutionMode"), "PARALLEL");

    browser().select ("Banks", "Mine");
    load ("Drum Room");

    for (const auto* name : { "EQ Enable 1", "EQ Enable 2" })
        rig.setText (name, "off");

    rig.set ("Dry", 0.0f);
    rig.prepare();
    rig.settle();

    const auto input = test::noise (2, 4 * responseLength, 8);
    const auto output = rig.process (input);

    // Each output has to equal its own input convolved with its own mono response. A trace of the
    // other side would raise the residual above -100 dB.
    for (const auto& [channel, response] : { std::pair { 0, &left }, { 1, &right } })
        EXPECT_LT (
            test::residualDecibels (test::channelOf (output, channel),
                                    test::convolve (test::channelOf (input, channel), test::channelOf (*response, 0))),
            -100.0)
            << "channel " << channel;

    load ("Hall");
    // Two stereo files hold four paths, so both slots stay in use, with the R file in the second.
    EXPECT_EQ (rig.parameter ("Convolution Mode").getCurrentValueAsText(), "TRUE STEREO");
    EXPECT_TRUE (rig.processor.requestedIrPath[1].load().endsWith ("Hall R.wav"));
}
