#pragma once

#include "widgets/LoadingProgress.h"
#include "widgets/PathField.h"
#include "widgets/SectionHeading.h"

#include <array>
#include <functional>
#include <optional>

/** The "EXPORT" section of a synthesis page: where a response goes, and the button that makes one. */
class ExportColumn final : public juce::Component
{
public:
    ExportColumn();

    /** The user's toggles. */
    struct Options
    {
        std::array<bool, 2> loadInSlot { true, false };
        bool autoGenerate = false;

        /** The first slot that is chosen, if any is. */
        std::optional<int> getTargetSlot() const noexcept;
    };

    Options getOptions() const;

    /** Calls nothing back. */
    void setOptions (const Options&);

    /** The path that was last entered; one that is still being typed does not count. */
    juce::String getOutputPath() const { return pathField.getPath(); }

    /** While the page is busy the button reads "STOP". The progress runs from 0 to 1. */
    void showActivity (bool isBusy, double progress);

    std::function<void()> onGenerate, onStop, onOptionsChange;

    void resized() override;

private:
    void generateOrStop();

    bool busy = false;

    SectionHeading heading { "EXPORT" };
    PathField pathField;
    std::array<juce::ToggleButton, 2> loadToggles;
    juce::ToggleButton autoGenerateToggle { "AUTO GENERATE" };
    juce::TextButton generateButton;
    LoadingProgress progressBar;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ExportColumn)
};
