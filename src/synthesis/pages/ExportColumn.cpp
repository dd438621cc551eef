/*
 * Lets the user pick an output path, a slot to load and automatic generation, and start or stop a
 * run. It makes no response itself: clicks go out through the callbacks, and the page reports back
 * through showActivity. The busy flag set there decides both the button's text and what the next
 * click does.
 */
#include "synthesis/pages/ExportColumn.h"

#include "services/GlobalSettings.h"
#include "synthesis/generator/ResponseFile.h"
#include "synthesis/pages/PageLayout.h"

#include <algorithm>

// Gives the index of the first true entry: { false, true } gives 1, and { true, true } gives 0.
std::optional<int> ExportColumn::Options::getTargetSlot() const noexcept
{
    const auto chosen = std::ranges::find (loadInSlot, true);
    return chosen != loadInSlot.end() ? std::optional (static_cast<int> (chosen - loadInSlot.begin())) : std::nullopt;
}

ExportColumn::ExportColumn()
{
    pathField.setPath (getDefaultResponseFile().getFullPathName());
    pathField.createQuery = []
    {
        return FileQuery { FileQuery::Mode::saveFile, TRANS ("Select the output IR file"),
                           GlobalSettings::getUserFolder(), "*.wav" };
    };

    for (size_t slot = 0; slot < loadToggles.size(); ++slot)
    {
        loadToggles[slot].setButtonText ("LOAD IN IR " + juce::String (slot + 1));
        // Sharing a group makes JUCE switch the other toggle off when one is chosen. A click on
        // the chosen one leaves it on.
        loadToggles[slot].setRadioGroupId (1);
    }

    addAndMakeVisible (heading);
    addAndMakeVisible (pathField);

    for (auto* toggle : { &loadToggles[0], &loadToggles[1], &autoGenerateToggle })
    {
        toggle->onClick = [this] { juce::NullCheckedInvocation::invoke (onOptionsChange); };
        addAndMakeVisible (toggle);
    }

    generateButton.onClick = [this] { generateOrStop(); };
    addAndMakeVisible (generateButton);
    addAndMakeVisible (progressBar);

    setOptions ({});
    showActivity (false, 1.0);
}

ExportColumn::Options ExportColumn::getOptions() const
{
    return { { loadToggles[0].getToggleState(), loadToggles[1].getToggleState() },
             autoGenerateToggle.getToggleState() };
}

// Goes through getTargetSlot, so options that name both slots switch on only the first, and
// options that name none leave both off.
void ExportColumn::setOptions (const Options& options)
{
    for (size_t slot = 0; slot < loadToggles.size(); ++slot)
        loadToggles[slot].setToggleState (options.getTargetSlot() == static_cast<int> (slot),
                                          juce::dontSendNotification);

    autoGenerateToggle.setToggleState (options.autoGenerate, juce::dontSendNotification);
}

void ExportColumn::showActivity (bool isBusy, double progress)
{
    busy = isBusy;
    generateButton.setButtonText (busy ? "STOP" : "GENERATE");
    progressBar.setProgress (progress);
}

void ExportColumn::resized()
{
    using namespace synthesisLayout;
    constexpr int buttonWidth = 90, buttonHeight = 30, progressHeight = 8;

    auto area = getLocalBounds();
    heading.setBounds (area.removeFromTop (contentOffset + 2).withHeight (headingHeight));
    area.reduce (bracketInset, 0);
    pathField.setBounds (area.removeFromTop (fieldHeight));
    // The three toggles stack at the bottom. The button's column is taken off the right first, and
    // the toggles share the width that is left.
    area = area.removeFromBottom (3 * toggleHeight);

    const auto button = area.removeFromRight (buttonWidth).withSizeKeepingCentre (buttonWidth, buttonHeight);
    generateButton.setBounds (button);
    progressBar.setBounds (button.withY (button.getBottom() + 4).withHeight (progressHeight));

    for (auto* toggle : { &loadToggles[0], &loadToggles[1], &autoGenerateToggle })
        toggle->setBounds (area.removeFromTop (toggleHeight));
}

// The path is committed before the callback runs, so that getOutputPath gives it the text the user
// was still typing.
void ExportColumn::generateOrStop()
{
    pathField.commit();
    juce::NullCheckedInvocation::invoke (busy ? onStop : onGenerate);
}
