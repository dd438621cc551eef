/*
 * Shows the processor's preset data in a form and writes it back once a preset is saved. fill()
 * has to come before the form is used, as it sets the banks folder and the response paths that the
 * other methods rely on. Any change of bank passes through bankChanged(), which updates the copy
 * option and the categories. Saving has two steps: savePreset() finds the file and asks about
 * overwriting, and commitSave() writes it, updates the processor and tells the owner.
 */
#include "browser/dialogs/SaveWindow.h"

#include "browser/ControlStrip.h"
#include "browser/library/Banks.h"
#include "browser/library/Categories.h"
#include "browser/library/PresetSaving.h"
#include "core/Paths.h"
#include "core/SafeWrite.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"

namespace
{
using juce::Component;
using juce::String;
using Components = std::initializer_list<Component*>;

constexpr auto saveProblem = "Problem saving Preset";
constexpr int captionWidth = 62, rowPitch = 35;
const juce::Colour hintColour { 0xff9b8251 };

/** Gives the components the same size, each one a row below the one before. */
void stack (Components components, juce::Rectangle<int> first)
{
    // The exchange hands out the current row and moves on to the next: a first row at y 40 is
    // followed by rows at 75 and 110.
    for (auto* component : components)
        component->setBounds (std::exchange (first, first.translated (0, rowPitch)));
}

void setItems (vortan::VortanBox& box, const juce::StringArray& items)
{
    box.clearItems();
    box.addItemList (items, 1);
}
} // namespace

SaveWindow::SaveWindow (Vyrmoth2AudioProcessor& processorToUse)
    : processor (processorToUse),
      nameField ("Name:", Palette::field),
      tagsField ("Tags:", Palette::field),
      authorField ("Author:", Palette::field),
      irPathFields { { { "IR1 Path:", Palette::field }, { "IR2 Path:", Palette::field } } }
{
    setTitle ("SAVE PRESET");

    nameField.setTextToShowWhenEmpty (Vyrmoth2AudioProcessor::initialPresetName, hintColour);
    tagsField.setTextToShowWhenEmpty ("tag, tag, tag, ...", hintColour);
    authorField.setTextToShowWhenEmpty ("author", hintColour);

    for (auto& field : irPathFields)
    {
        field.setTextToShowWhenEmpty ("...", hintColour);
        field.setReadOnly (true);
    }

    for (auto* frame : { &categoryFrame, &bankFrame })
        frame->setColours (Palette::softOutline, Palette::outerOutline, Palette::field);

    categoryBox.setTitle ("Category:");
    categoryBox.setArrowIcon();
    bankBox.setTitle ("Bank:");
    bankBox.setArrowIcon();
    bankBox.onChange = [this] { bankChanged(); };

    copySamples.setTooltip ("If the samples are outside the Bank folder, they will be copied over.");
    returnToBrowser.setToggleState (true, juce::dontSendNotification);
    saveButton.onClick = [this] { savePreset(); };
    cancelButton.onClick = [this] { juce::NullCheckedInvocation::invoke (onClose); };

    // Later children lie in front of earlier ones, so the background comes first, and a frame
    // comes before the box that sits on it.
    for (auto* child : Components { &background, &nameField, &tagsField, &authorField, &categoryFrame, &categoryBox,
                                    &bankFrame, &bankBox, &irPathFields[0], &irPathFields[1], &copySamples,
                                    &returnToBrowser, &dontAsk, &saveButton, &cancelButton })
        addAndMakeVisible (child);
}

void SaveWindow::resized()
{
    // The right-hand side gives way when the lists beside the form are made wider.
    const auto right = getWidth() - 32;
    const auto buttonX = right - 90;

    background.setBounds (getLocalBounds().withTrimmedBottom (controlStrip::height));

    stack ({ &nameField, &tagsField, &authorField }, { 83, 40, 162, 25 });
    stack ({ &categoryFrame, &bankFrame }, { 83, 146, 162, 24 });
    // The box is two pixels lower than its frame, so the frame's bottom edge stays in view.
    categoryBox.setBounds (categoryFrame.getBounds().withHeight (22));
    bankBox.setBounds (bankFrame.getBounds().withHeight (22));

    stack ({ &irPathFields[0], &irPathFields[1] }, { 323, 40, right - 323, 25 });
    // At a width of 660 the buttons start at 538 and the options at 319. At 600 the buttons start
    // at 478, and the options move to 283 so as to end where the buttons begin.
    stack ({ &copySamples, &returnToBrowser, &dontAsk }, { std::min (319, buttonX - 195), 112, 195, 22 });
    stack ({ &saveButton, &cancelButton }, { buttonX, 144, 90, 26 });
    // The paths are shortened to fit their fields, so a new width calls for fitting them again.
    showIRPaths();
}

void SaveWindow::showIRPaths()
{
    constexpr int fieldMargins = 16;

    for (size_t slot = 0; slot < irPaths.size(); ++slot)
    {
        auto& field = irPathFields[slot];
        // The field may hold just a part of the path. Code that needs the path itself has to take
        // it from irPaths, as refreshCopyOption() does.
        field.setText (Fonts::fitEnd (irPaths[slot], field.getFont(), field.getWidth() - fieldMargins), false);
        field.setTooltip (irPaths[slot]);
    }
}

// The background is a child that covers the form, so text drawn in paint() would end up beneath
// it.
void SaveWindow::paintOverChildren (juce::Graphics& g)
{
    g.setColour (Palette::caption);
    g.setFont (Fonts::bold (16.0f));
    g.drawText (getTitle(), 0, 10, getWidth(), 18, juce::Justification::centred);

    g.setFont (Fonts::regular (14.0f));

    for (const auto* control : Components { &nameField, &tagsField, &authorField, &categoryBox, &bankBox,
                                            &irPathFields[0], &irPathFields[1] })
        g.drawText (control->getTitle(), control->getX() - captionWidth, control->getY(), captionWidth,
                    control->getHeight(), juce::Justification::centredLeft);
}

void SaveWindow::fill (const juce::File& folder)
{
    // Set first, because the bank's folder is looked up in it further down.
    banksFolder = folder;

    setPresetPath (processor.currentPresetPath.load());
    tagsField.setText (processor.presetTags.load(), false);
    authorField.setText (processor.presetAuthor.load(), false);

    // The paths have to be in place before setBank(), which compares them with the bank's folder
    // to enable or disable the copy option.
    std::ranges::transform (processor.requestedIrPath, irPaths.begin(), &GuardedText::load);
    showIRPaths();

    setItems (bankBox, library::listBanks (banksFolder));
    setBank (processor.presetBank.load());
    // setBank() has already loaded the categories, but with the one last shown in the box as the
    // preference. This second pass selects the processor's own.
    loadBankCategories (processor.presetCategory.load());
}

void SaveWindow::setBank (const String& name)
{
    bankBox.setText (name, juce::dontSendNotification);
    // The text is set without a notification, so the update is made here, and just once.
    bankChanged();
}

void SaveWindow::setPresetPath (const String& path)
{
    // Only the last extension is cut off, so "Hall 1.5.xyz" becomes "Hall 1.5". The initial name
    // leaves presetName as it was, which is empty until a path has been given.
    if (path != Vyrmoth2AudioProcessor::initialPresetName)
        presetName = paths::getFileName (path).upToLastOccurrenceOf (".", false, false);

    nameField.setText (presetName, false);
}

juce::File SaveWindow::getBankFolder() const
{
    return library::findBankFolder (banksFolder, bankBox.getText());
}

void SaveWindow::bankChanged()
{
    refreshCopyOption();
    // The category on show is kept if the new bank has it too.
    loadBankCategories (categoryBox.getText());
}

void SaveWindow::loadBankCategories (const String& preferredCategory)
{
    const auto names = library::readCategories (getBankFolder());

    setItems (categoryBox, names);
    // A category that the bank lacks gives way to the first in its list. With an empty list
    // names[0] is an empty text, so the box is cleared.
    categoryBox.setText (names.contains (preferredCategory) ? preferredCategory : names[0], juce::dontSendNotification);
}

void SaveWindow::refreshCopyOption()
{
    const auto folder = getBankFolder();
    // One response outside the bank's folder is enough to offer the copying.
    copySamples.setEnabled (
        std::ranges::any_of (irPaths, [&] (const String& path) { return library::isOutsideBank (path, folder); }));
}

void SaveWindow::savePreset()
{
    const auto name = nameField.getText();
    const auto bank = bankBox.getText();
    const auto target = library::findPresetFile (banksFolder, bank, name);
    // The file and bank are captured by value, so the answer to the question applies to the preset
    // it was asked about, whatever the form shows by then. The category, tags and author are read
    // from the form in commitSave().
    const auto commit = [this, file = target.file, bank] { commitSave (file, bank); };

    if (target.result.failed())
        dialogs.report (saveProblem, target.result.getErrorMessage());
    else if (target.file.existsAsFile() && ! dontAsk.getToggleState())
        dialogs.ask ("Overwrite", "Are you sure you want to overwrite " + name + "?", commit);
    else
        commit();
}

void SaveWindow::commitSave (const juce::File& file, const String& bank)
{
    // As the file will hold them, so that the instance keeps what the preset says.
    const presetFormat::Attributes attributes { .category = categoryBox.getText(),
                                                .tags = safewrite::asWrittenInXml (tagsField.getText()),
                                                .rating = processor.presetRating.load(),
                                                .author = safewrite::asWrittenInXml (authorField.getText()) };

    const auto state = processor.createStateXml();
    // The child element belongs to `state`, which has to outlive this call. A disabled copy option
    // keeps its tick, so both its states are checked.
    const auto saved = library::savePreset (file, *state.getChildByName (presetFormat::stateTag), attributes,
                                            copySamples.isEnabled() && copySamples.getToggleState());

    if (saved.failed())
    {
        dialogs.report (saveProblem, saved.getErrorMessage());
        return;
    }

    processor.currentPresetPath.store (file.getFullPathName());
    processor.presetBank.store (bank);
    processor.presetCategory.store (attributes.category);
    processor.presetTags.store (attributes.tags);
    processor.presetAuthor.store (attributes.author);

    // Called after the processor has its new values, so the owner can read them, and before the
    // form may close.
    juce::NullCheckedInvocation::invoke (onSaved);

    if (returnToBrowser.getToggleState())
        juce::NullCheckedInvocation::invoke (onClose);
}
