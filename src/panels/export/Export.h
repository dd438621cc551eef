#pragma once

#include "panels/OptionsPage.h"
#include "widgets/LoadingProgress.h"
#include "widgets/PathField.h"

#include <functional>
#include <memory>
#include <vector>

class ExportThread;
struct ExportJob;
struct ExportSettings;
struct SlotParameters;

/** The "EXPORT" page: writes the response of the slot that the editor shows to a file, as the slot convolves with it.

    It follows the selected slot by itself while it is visible. Destroying it stops an export that is under way.
*/
class Export : public OptionsPage, private juce::Timer
{
public:
    explicit Export (Vyrmoth2AudioProcessor&);
    ~Export() override;

    bool isExporting() const noexcept { return thread != nullptr; }

    void showOptions() override;

private:
    void addFormatSection();
    void addOptionsSection();
    void addLengthSection();
    void addExportSection();
    void addOption (const juce::String& text, bool& option);
    void addSampleField (juce::TextEditor&, const juce::String& caption, std::function<int()> getResetValue);

    template <typename Value>
    void addChoice (const juce::String& caption, const std::vector<Item>&, Value& option);

    void timerCallback() override;
    void refreshSlot();
    int getSlot() const;
    const SlotParameters& getSlotParameters() const;
    int getLoadedLength() const;
    int getSampleAt (const juce::AudioProcessorParameter& fraction) const;

    void setFile (const juce::File&);
    void exportClicked();
    void startExport (const ExportJob&);
    void finishExport();

    ExportSettings& settings;
    juce::TextEditor startField, endField;
    PathField pathField;
    juce::TextButton exportButton;
    LoadingProgress progressBar;
    std::unique_ptr<ExportThread> thread;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Export)
};
