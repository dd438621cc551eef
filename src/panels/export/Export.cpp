/*
 * Builds the page that exports the impulse response of the slot chosen in the editor, and runs the
 * export. The controls write straight into the export settings and save them at once. A click on
 * the export button gathers the response, the settings and the two sample fields into a job for an
 * ExportThread. A timer polls that thread for its progress and its end, and keeps the fields in
 * step with the slot while the page is visible. It runs on for a hidden page until the export is
 * over.
 */
#include "panels/export/Export.h"

#include "core/Platform.h"
#include "panels/export/ExportThread.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr auto problemTitle = "Problem exporting IR";
constexpr int headingY = 58, rowPitch = 32;

void showNumber (juce::TextEditor& field, int number)
{
    // Sends no change message, because onTextChange itself calls this function and would otherwise
    // set itself off again.
    field.setText (juce::String (number), false);
}

int readNumber (const juce::TextEditor& field)
{
    // Text without digits reads as 0, so emptying a field puts a 0 in it.
    return field.getText().getIntValue();
}
} // namespace

Export::Export (Vyrmoth2AudioProcessor& processorToExport)
    : OptionsPage (processorToExport), settings (processorToExport.settings.exportSettings)
{
    addFormatSection();
    addOptionsSection();
    addLengthSection();
    addExportSection();
}

Export::~Export() = default;

//==============================================================================
void Export::addFormatSection()
{
    const auto numbers = [] (const auto& values)
    {
        std::vector<Item> items;

        for (const auto value : values)
            items.push_back ({ juce::String ((int) value), (int) value });

        return items;
    };

    beginSection ("FORMAT", { 24, 176, headingY, rowPitch });
    addChoice ("Sample Rate:", numbers (ExportSettings::sampleRates), settings.sampleRate);
    addChoice ("Bit Rate:", numbers (ExportSettings::bitRates), settings.bitRate);
    addChoice ("File Format:",
               { { "WAV", (int) ExportFormat::wav },
                 { "AIFF", (int) ExportFormat::aiff },
                 { "FLAC", (int) ExportFormat::flac } },
               settings.format);
}

void Export::addOptionsSection()
{
    beginSection ("OPTIONS", { 232, 176, headingY, rowPitch });
    addOption ("Auto Gain (compensation)", settings.autoGain);
    addOption ("Normalize", settings.normalize);
    addChoice ("Clip:",
               { { "Off", (int) ExportClip::off, true },
                 { "Hard", (int) ExportClip::hard },
                 { "Soft", (int) ExportClip::soft } },
               settings.clip);
}

void Export::addLengthSection()
{
    beginSection ("LENGTH", { 440, 200, headingY, rowPitch });
    addSampleField (startField, "Sample Start:", [] { return 0; });
    // Looked up at each click, so the reset follows the slot's current end. The start field goes
    // back to 0 instead, whatever the slot's start is.
    addSampleField (endField, "Sample End:", [this] { return getSampleAt (*getSlotParameters().end); });
    showNumber (startField, 0);
    // These stand only until refreshSlot() runs. With the override on it keeps them, cut to the
    // loaded length if that is shorter.
    showNumber (endField, 48000);

    addOption ("Override Start and End", settings.overrideStartEnd);
    addOption ("Trim Silence", settings.trimSilence);
}

void Export::addExportSection()
{
    beginSection ("EXPORT", { 672, 383, headingY, rowPitch });

    pathField.setBounds (takeRow());
    // The query is built when it is needed, so its file pattern follows the format chosen by then.
    pathField.createQuery = [this]
    {
        return FileQuery { FileQuery::Mode::saveFile, "Select the output IR file", GlobalSettings::getUserFolder(),
                           "*" + getExportExtension (settings.format) };
    };

    // A bare name stays in the same folder, and an empty field leaves the file as it was.
    pathField.onPathEntered = [this] (const juce::String& path)
    { setFile (path.isEmpty() ? settings.file : settings.file.getSiblingFile (path)); };
    addAndMakeVisible (pathField);

    addOption ("Auto Increment Filename", settings.autoIncrement);
    addOption ("Don't ask before overwriting", settings.overwrite);

    // The two buttons stand at the right of the two toggles' rows.
    const auto lastRow = takeRow();
    const auto buttonArea = lastRow.withLeft (lastRow.getRight() - 110).expanded (0, 2);
    addButton ("OPEN FOLDER", buttonArea.translated (0, -2 * rowPitch), [this] { platform::reveal (settings.file); });

    exportButton.setButtonText ("EXPORT");
    exportButton.setBounds (buttonArea.translated (0, -rowPitch));
    exportButton.onClick = [this] { exportClicked(); };
    addAndMakeVisible (exportButton);

    progressBar.setBounds (lastRow.withSizeKeepingCentre (lastRow.getWidth(), 8));
    progressBar.setProgress (1.0);
    addAndMakeVisible (progressBar);
}

void Export::addOption (const juce::String& text, bool& option)
{
    // Both callbacks keep a reference to the option, so it must outlive the toggle. Pass a member
    // of the settings, not a local.
    const auto store = [this, &option] (bool on)
    {
        option = on;
        saveSettings();
    };

    addToggle (text, { [&option] { return option; }, store });
}

// Numbers and enums share this path: the box works with int ids, and the chosen id is cast back to
// the option's own type.
template <typename Value>
void Export::addChoice (const juce::String& caption, const std::vector<Item>& items, Value& option)
{
    const auto store = [this, &option] (int id)
    {
        option = (Value) id;
        // The extension has to follow a change of format. setFile() also saves, so the other
        // choices are stored by the same call.
        setFile (withExportExtension (settings.file, settings.format));
    };

    addBox (caption, items, { [&option] { return (int) option; }, store });
}

void Export::addSampleField (juce::TextEditor& field, const juce::String& caption, std::function<int()> getResetValue)
{
    // The largest entry, 999999999, still fits in an int; ten digits might not.
    constexpr int maxDigits = 9;

    auto area = takeRowWithCaption (caption);
    const auto resetArea = area.removeFromRight (26).withTrimmedLeft (5).withTrimmedBottom (1);
    addFrame (area);

    field.setTitle (caption);
    field.setFont (Fonts::regular (14.0f));
    field.setColour (juce::TextEditor::textColourId, Palette::pageText);
    field.setJustification (juce::Justification::centredRight);
    field.setIndents (0, 0);
    field.setInputRestrictions (maxDigits, "0123456789");
    field.setBounds (area.reduced (3, 0).withTrimmedBottom (1));
    // Writing the parsed number back tidies the text as it is typed, so "007" becomes "7".
    field.onTextChange = [&field] { showNumber (field, readNumber (field)); };
    addAndMakeVisible (field);

    const auto multiplicationSign = juce::String::charToString (0xd7);
    // The title is the caption without its colon, as in "Reset Sample Start".
    addButton (multiplicationSign, resetArea, [&field, getResetValue] { showNumber (field, getResetValue()); })
        .setTitle ("Reset " + caption.dropLastCharacters (1));
}

//==============================================================================
void Export::showOptions()
{
    OptionsPage::showOptions();
    pathField.setPath (settings.file.getFullPathName());
    refreshSlot();
    // The timer stops itself once the page is hidden and idle, so each showing has to start it
    // again.
    startTimer (Vyrmoth2AudioProcessor::windowRefreshMs);
}

void Export::timerCallback()
{
    // The end is checked before the progress, since finishExport() lets go of the thread.
    if (isExporting() && thread->isFinished())
        finishExport();
    else if (isExporting())
        progressBar.setProgress (thread->getProgress());

    // A hidden page must keep the timer during an export, or nobody would notice that the thread
    // has finished.
    if (isVisible())
        refreshSlot();
    else if (! isExporting())
        stopTimer();
}

int Export::getSlot() const
{
    return processor.currentIrInEditor;
}

const SlotParameters& Export::getSlotParameters() const
{
    return processor.parameters.slots[(size_t) getSlot()];
}

/** The fields count in the samples of the response as it was loaded, which "Start" and "End" cut. */
int Export::getLoadedLength() const
{
    return processor.engines[(size_t) getSlot()].getPreparedIR()->origin.loadedLength;
}

int Export::getSampleAt (const juce::AudioProcessorParameter& fraction) const
{
    // The parameter's normalised value is a share of the loaded length, rounded down: 0.5 of 48000
    // samples gives 24000.
    return (int) (fraction.getValue() * (float) getLoadedLength());
}

void Export::refreshSlot()
{
    setPageTitle ("IMPULSE RESPONSE EXPORT - IR " + juce::String (getSlot() + 1));

    // Without the override the fields mirror the slot, so a number typed into them is replaced at
    // the next tick.
    if (! settings.overrideStartEnd)
    {
        showNumber (startField, getSampleAt (*getSlotParameters().start));
        showNumber (endField, getSampleAt (*getSlotParameters().end));
    }
    else if (const auto length = getLoadedLength(); length > 0)
    {
        // Not for an empty slot, or a reload would wipe the user's numbers.
        for (auto* field : { &startField, &endField })
            showNumber (*field, std::min (length, readNumber (*field)));
    }
}

//==============================================================================
void Export::setFile (const juce::File& file)
{
    settings.file = file;
    pathField.setPath (file.getFullPathName());
    saveSettings();
}

void Export::exportClicked()
{
    // While an export runs the same button stops it. This only asks the thread to stop; the timer
    // tidies up once it has finished.
    if (isExporting())
    {
        thread->requestStop();
        return;
    }

    // A path still being typed has to reach the settings before the job is built from them.
    pathField.commit();

    // The slot and the fields are read once, at the click. The dialog's callback holds a copy of
    // the job, so changing the slot while the question is open does not change what is exported.
    ExportJob job { processor.engines[(size_t) getSlot()].getPreparedIR(), settings, readNumber (startField),
                    readNumber (endField) };
    job.settings.file = findExportTarget (settings);

    // An empty response is ruled out first, so that the user is not asked about overwriting a file
    // for nothing.
    if (job.response->samples.getNumSamples() == 0)
        dialogs.report (problemTitle,
                        "IR " + juce::String (getSlot() + 1) + " is empty, so there is nothing to export.");
    else if (job.settings.file.existsAsFile() && ! settings.overwrite)
        dialogs.ask ("File already exists",
                     "The file " + job.settings.file.getFileName().quoted()
                         + " already exists. Do you want to overwrite it?",
                     [this, job] { startExport (job); });
    else
        startExport (job);
}

void Export::startExport (const ExportJob& job)
{
    // Only now do the settings and the path field take on the file that the job writes to;
    // declining the question leaves them as they were.
    setFile (job.settings.file);
    thread = std::make_unique<ExportThread> (job);
    exportButton.setButtonText ("STOP");
    // The page may have been hidden while the question was open, and the timer stopped with it.
    startTimer (Vyrmoth2AudioProcessor::windowRefreshMs);
}

void Export::finishExport()
{
    // The member becomes null before any dialog opens, and the finished thread object is destroyed
    // at the end of this statement. The error is therefore kept as a copy.
    const auto error = std::exchange (thread, nullptr)->getError();

    exportButton.setButtonText ("EXPORT");
    progressBar.setProgress (1.0);

    if (error.isNotEmpty())
        dialogs.report (problemTitle, error);
}
