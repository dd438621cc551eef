/*
 * Collects the source folder, the bank name and two options, and hands them to the owner as one
 * Request. Confirming only changes the button's text and starts a timer; the timer callback then
 * calls onImport, which blocks until the import is over, and closes the dialog. The outcome is not
 * passed back, so reporting it is up to the owner.
 */
#include "browser/dialogs/ImportWindow.h"

#include "core/Paths.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"

namespace
{
constexpr auto importText = "Import";
constexpr int separatorX = 372;

/** The import holds up the message thread, so it waits this long for the button's new text to be drawn. */
constexpr int repaintDelayMs = 50;

constexpr auto helpText =
    "The source folder should contain the impulse responses in .wav or .aiff format.\n\n"
    "The presets will be created using the current state of the plugin parameters.\n"
    "Sub-folders will be considered as 'Categories'.\n\n"
    "If 'Import Samples' is enabled, the impulses will also be copied inside the new Bank.\n\n"
    "If 'Check True Stereo' is enabled, files with L. R. suffixes will be considered true stereo.";
} // namespace

ImportWindow::ImportWindow()
    : CardDialog ("Import IRs Bank", { 10, 36, 860, 190 }, importText),
      sourceField ("Source:", Palette::dialogField),
      nameField ("New Bank name:", Palette::dialogField)
{
    // The source and the name both go through addField(), so the import button needs both. The
    // other controls have no say in it.
    addField (sourceField, { 15, 62, 307, 25 });
    addControl (browseButton, { 327, 63, 30, 23 });
    addField (nameField, { 15, 109, 202, 25 });
    addControl (importSamples, { 223, 111, 140, 20 });
    addControl (checkTrueStereo, { 223, 149, 140, 20 });
    addButtons (148);

    browseButton.onClick = [this] { browse(); };
}

void ImportWindow::show (const juce::File& banksFolder)
{
    defaultFolder = banksFolder;

    for (auto* option : { &importSamples, &checkTrueStereo })
        option->setToggleState (true, juce::dontSendNotification);

    showWithEmpty (nameField);
}

juce::File ImportWindow::getSourceFolder() const
{
    return paths::resolve (sourceField.getText().trim());
}

void ImportWindow::browse()
{
    // The chooser starts at the folder named in the field if that exists, and otherwise at the one
    // given to show().
    const auto source = getSourceFolder();

    dialogs.chooseFile (
        { FileQuery::Mode::chooseFolder, "Import IRs folder (source)", source.exists() ? source : defaultFolder },
        [this] (const juce::File& folder) { sourceField.setText (folder.getFullPathName()); });
}

void ImportWindow::confirm()
{
    confirmButton.setButtonText ("Importing...");
    // While disabled the dialog takes no second click or Return, which would start the timer
    // again.
    setEnabled (false);
    startTimer (repaintDelayMs);
}

void ImportWindow::timerCallback()
{
    // A juce::Timer repeats until it is stopped, and one import is wanted for one confirmation.
    stopTimer();
    juce::NullCheckedInvocation::invoke (onImport,
                                         Request { getSourceFolder(), nameField.getText().trim(),
                                                   importSamples.getToggleState(), checkTrueStereo.getToggleState() });
    hide();
    setEnabled (true);
    confirmButton.setButtonText (importText);
}

void ImportWindow::paint (juce::Graphics& g)
{
    CardDialog::paint (g);

    g.setColour (Palette::pageText);
    g.setFont (Fonts::regular (14.0f));

    for (const auto* field : { &sourceField, &nameField })
        g.drawText (field->getTitle(), field->getBounds().translated (2, -22), juce::Justification::centredLeft);

    // The card is at (10, 36) and 860 by 190, so this leaves x 382, y 51 and 488 by 160. After the
    // two lines of one pixel and the gap of 16, the text begins at x 400 and is 470 wide.
    auto help = card.reduced (0, 15).withTrimmedLeft (separatorX);

    for (const auto colour : { Palette::softOutline, Palette::outerOutline })
    {
        g.setColour (colour);
        g.fillRect (help.removeFromLeft (1));
    }

    help.removeFromLeft (16);
    g.setColour (Palette::caption);
    g.drawMultiLineText (helpText, help.getX(), help.getY() + 37, help.getWidth(), juce::Justification::left, 2.0f);
    g.setFont (Fonts::bold (14.0f));
    g.drawText ("How does it work?", help.withHeight (17), juce::Justification::centredLeft);
}
