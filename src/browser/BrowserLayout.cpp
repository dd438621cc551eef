/*
 * Lays out the browser page from three pieces of state: the normal bounds, the toggle's state and
 * the two list widths. A handle reports a wanted x, resizeLists() turns it into clamped widths,
 * and resized() places the lists and puts the handles back beside them. Widths reach the settings
 * when a move is finished, not at each step of it.
 */
#include "browser/BrowserWrapper.h"
#include "browser/ControlStrip.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "widgets/Palette.h"

namespace
{
constexpr int enlargement = 122;
constexpr int narrowestList = 148, widestList = 248;

// Between two lists there is a handle, with a margin on either side.
constexpr int handleMargin = 2, handleWidth = 4, handleY = 100, handleHeight = 30;
} // namespace

void BrowserWrapper::connectLayoutControls()
{
    // The inverse of the placing in resized(): a handle at x = 158 stands for a bank list 156
    // wide.
    bankHandle.onMove = [this] (int x) { resizeLists (x - handleMargin, categoryListWidth); };
    categoryHandle.onMove = [this] (int x) { resizeLists (bankListWidth, x - handleMargin - categoryList.getX()); };

    for (auto* handle : { &bankHandle, &categoryHandle })
        handle->onMoveFinished = [this] { storeListWidths(); };

    enlargeToggle.setClickingTogglesState (true);
    enlargeToggle.onClick = [this]
    {
        applyEnlargement();
        processor.settings.browserSize = enlargeToggle.getToggleState() ? 1 : 0;
        processor.saveGlobalSettings();
        sendChangeMessage();
    };

    // Restored before the callback below is set, so that restoring does not write the settings
    // back.
    presetTable.restoreLayout (processor.settings.browserLayout);
    presetTable.onLayoutChanged = [this] (const juce::String& layout)
    {
        processor.settings.browserLayout = layout;
        processor.saveGlobalSettings();
    };
}

void BrowserWrapper::setBoundsWithEnlarge (juce::Rectangle<int> bounds, bool enlarge)
{
    normalBounds = bounds;
    // Without a notification, since onClick would save the settings and send a change message for
    // a mere placement.
    enlargeToggle.setToggleState (enlarge, juce::dontSendNotification);
    applyEnlargement();

    // Only now are there rows on screen, among which to bring the selected ones.
    bankList.scrollToSelection();
    categoryList.scrollToSelection();
    presetTable.scrollToSelection();
}

void BrowserWrapper::applyEnlargement()
{
    // Raises the top and keeps the bottom: y = 150 with height 400 becomes y = 28 with height 522.
    // Starting from normalBounds each time keeps repeated toggling from adding up.
    setBounds (normalBounds.withTop (normalBounds.getY() - (enlargeToggle.getToggleState() ? enlargement : 0)));
}

void BrowserWrapper::setListWidths (int bankWidth, int categoryWidth)
{
    // Limited before the margin is added, so a huge stored number cannot overflow. A stored 154
    // gives 156 again.
    resizeLists (std::min (bankWidth, widestList) + handleMargin, categoryWidth);
}

void BrowserWrapper::resizeLists (int bankWidth, int categoryWidth)
{
    bankListWidth = std::clamp (bankWidth, narrowestList, widestList);
    categoryListWidth = std::clamp (categoryWidth, narrowestList, widestList);
    // Called directly, because the page's own size is unchanged and setBounds() would not lead
    // here.
    resized();
}

void BrowserWrapper::storeListWidths()
{
    // What setListWidths() needs to give these widths again.
    processor.settings.browserBankSize = bankListWidth - handleMargin;
    processor.settings.browserCategorySize = categoryListWidth;
    processor.saveGlobalSettings();
}

void BrowserWrapper::paint (juce::Graphics& g)
{
    g.fillAll (Palette::window);
}

void BrowserWrapper::resized()
{
    auto area = getLocalBounds();

    // Each call cuts its list and an 8 pixel gap off the left of the shared area, so the order of
    // calls is the order on screen. With widths 156 and 154 the handles lie at 158 and 320, and
    // the table begins at 326.
    const auto placeList = [&area] (Component& list, int width, Component& handle)
    {
        list.setBounds (area.removeFromLeft (width));
        handle.setBounds (area.getX() + handleMargin, handleY, handleWidth, handleHeight);
        area.removeFromLeft (handleWidth + 2 * handleMargin);
    };

    placeList (bankList, bankListWidth, bankHandle);
    placeList (categoryList, categoryListWidth, categoryHandle);
    presetTable.setBounds (area);
    saveWindow.setBounds (area);
    enlargeToggle.setBounds (controlStrip::getButtonBounds (getWidth() - 40, getHeight()));

    for (auto* cover :
         std::initializer_list<Component*> { &bankNameDialog, &categoryNameDialog, &importDialog, loadQuestion.get() })
        if (cover != nullptr)
            cover->setBounds (getLocalBounds());
}
