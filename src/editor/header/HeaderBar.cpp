/*
 * Builds the bar along the top of the window and ties it to the processor. A choice in the preset
 * box arrives as a change message, makes the processor load the file and is then passed on through
 * onPresetChanged, so that the window can update the rest. In the other direction refresh() polls
 * the preset's path, the snapshot, the loading progress and the count of new notifications. The
 * work of saving and deleting presets is left to callbacks, which the owner has to set before the
 * first click.
 */
#include "editor/header/HeaderBar.h"

#include "core/Paths.h"
#include "core/Product.h"
#include "editor/BaseSize.h"
#include "editor/header/LinksMenu.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "services/BuildSettings.h"
#include "services/GlobalSettings.h"
#include "widgets/Palette.h"

using artwork::getImage;
using artwork::Picture;
using buildSettings::WebPage;

HeaderBar::HeaderBar (Vyrmoth2AudioProcessor& owner, ControlRegistry& registry, OptionsMenu& options,
                      vortan::NotificationWindow& notices)
    : Section (owner, registry), optionsMenu (options), notificationWindow (notices)
{
    setBounds (0, 0, baseSize::width, 45);

    addBrand();
    addPresetControls();
    addWindowControls();

    place (loadBars[0], { 780, 12, 200, 8 });
    place (loadBars[1], { 780, 24, 200, 8 });
}

void HeaderBar::addBrand()
{
    auto& name = addCaption (juce::String (product::name).toUpperCase(), { 50, 0, 124, 45 });
    name.setName ("pluginName");
    name.setJustificationType (juce::Justification::centredLeft);
    name.setColour (juce::Label::textColourId, Palette::text);

    auto& version = addCaption (juce::String ("v") + product::version, { 176, 14, 60, 24 }, 13.0f);
    version.setColour (juce::Label::textColourId, Palette::text);
    version.setJustificationType (juce::Justification::centredLeft);

    if (buildSettings::hasAddress (WebPage::releaseNotes))
    {
        // addCaption() has switched the mouse off for the label, so it is turned on again only
        // where there is a page to open.
        version.setInterceptsMouseClicks (true, false);
        version.onClick = [] { buildSettings::open (WebPage::releaseNotes); };
    }

    // The button has no images of its own. It lies over the logo, which paint() draws, and over
    // the name, whose caption ends at the same x of 174.
    logoButton.setupWithImages ({}, {}, 0, 0);
    logoButton.setTitle ("Links");
    logoButton.onClick = [this] { dialogs.showMenu (buildLinksMenu(), Dialogs::menuBelow (logoButton)); };
    place (logoButton, { 0, 0, 174, 45 });
}

void HeaderBar::addPresetControls()
{
    // Added first, so that it lies behind the buttons and the preset box that follow.
    add<vortan::VortanTopBox> ({ 410, 10, 322, 29 });

    addButton ("Prev Preset", Picture::previousPreset, Picture::previousPresetDown, { 412, 11 },
               [this] { presetBox.selectPrevious(); });
    addButton ("Next Preset", Picture::nextPreset, Picture::nextPresetDown, { 412, 24 },
               [this] { presetBox.selectNext(); });

    presetBox.setTooltip ("Preset Box");
    presetBox.setExcludedFolders ({ "Samples", "Photos" });
    presetBox.setSkipFoldersWithoutPresets();
    presetBox.addChangeListener (this);
    place (presetBox, { 432, 11, 202, 25 });
    updatePresetBox();

    // The callback is looked up at the click. Handing over onSavePreset itself would copy it while
    // it is still empty, as the window sets it only after this constructor has run.
    addButton ("Save Preset", Picture::savePreset, Picture::savePresetDown, { 635, 11 }, [this] { onSavePreset(); });
    addButton ("Delete Preset", Picture::deletePreset, Picture::deletePresetDown, { 667, 11 },
               [this] { askDeletePreset(); });
    // Reaches the registered controls of all sections, not just those of this bar.
    addButton ("Randomizer", Picture::randomizer, Picture::randomizerDown, { 699, 11 },
               [this] { controls.randomize(); });
}

void HeaderBar::addWindowControls()
{
    constexpr int top = 13;
    add<vortan::VortanTopBox> ({ 997, 10, 92, 29 });

    // Has no parameter and is not registered, so neither the randomizer nor the locks know of it;
    // refresh() sets its state.
    notificationsButton.setup (nullptr, getImage (Picture::notifications), getImage (Picture::notificationsDown), 1002,
                               top);
    notificationsButton.setTooltip ("Notifications");
    notificationsButton.setTitle ("Notifications");
    notificationsButton.onClick = [this] { fillNotifications(); };
    addAndMakeVisible (notificationsButton);
    // These are coordinates of the bar, but they hold for the notification window too, since both
    // start at the top left corner of the plug-in window. A button at 1002, 13 gives an anchor at
    // 1021, 16.
    notificationWindow.setAnchor (notificationsButton.getX() + 19, notificationsButton.getY() + 3);

    unreadBadge.setTopLeftPosition (notificationsButton.getPosition().translated (12, -3));
    addAndMakeVisible (unreadBadge);

    optionsButton.setupWithImages (getImage (Picture::options), getImage (Picture::optionsDown), 1032, top);
    optionsButton.setTooltip ("Options");
    optionsButton.setTitle ("Options");
    optionsButton.onClick = [this]
    { optionsMenu.show (optionsButton, juce::ModifierKeys::currentModifiers.isShiftDown()); };
    addAndMakeVisible (optionsButton);

    // Locked for good, so that neither the randomizer nor "Unlock All" can reach it.
    auto& power = addSwitch (processor.parameters.bypass, { 1062, top });
    power.setTooltip ("Bypass");
    // As long as it is locked but not lockable, ParameterLocks puts the bypass into the
    // processor's list each time it updates that list.
    power.setLocked (true);
    power.setLockable (false);
}

void HeaderBar::addButton (const juce::String& tooltip, Picture normal, Picture pressed, Position position,
                           std::function<void()> action)
{
    auto& button = add<vortan::VortanButton> ({});
    button.setupWithImages (getImage (normal), getImage (pressed), position.x, position.y);
    button.setTooltip (tooltip);
    button.setTitle (tooltip);
    button.onClick = std::move (action);
}

void HeaderBar::paint (juce::Graphics& g)
{
    artwork::drawIcon (g, artwork::Icon::logo, { 9.0f, 5.0f, 35.0f, 35.0f }, Palette::text);
}

void HeaderBar::refresh()
{
    // Catches a preset that was changed elsewhere. Comparing with the path last shown keeps the
    // box from being set anew at every poll.
    if (processor.currentPresetPath.load() != shownPresetPath)
        showCurrentPreset();

    // Taking the number and leaving -1 behind shows each snapshot once. Numbers count from 0, so 0
    // reads "Snapshot 1". This follows the check of the path, so the snapshot's text stays when
    // both have changed since the last poll.
    if (const auto snapshot = processor.currentSnapshot.exchange (-1); snapshot >= 0)
        presetBox.setText ("Snapshot " + juce::String (snapshot + 1));

    for (size_t slot = 0; slot < loadBars.size(); ++slot)
        loadBars[slot].setProgress (processor.engines[slot].getProgress() / vortan::ConvolverEngine::finishedProgress);

    // Follows the window itself rather than the clicks, so the button is also right after the
    // window has been closed in some other way.
    showState (notificationsButton, notificationWindow.isVisible());
    unreadBadge.setAmount (processor.notifications.getNewCount());
}

//==============================================================================
void HeaderBar::updatePresetBox()
{
    // The folder is read from the settings at each call, so a change of it takes effect here. The
    // current preset is then shown again under the new root.
    presetBox.setRootFolder (GlobalSettings().getSamplesFolder());
    showCurrentPreset();
}

void HeaderBar::showCurrentPreset()
{
    shownPresetPath = processor.currentPresetPath.load();
    presetBox.setCurrentPreset (shownPresetPath);
}

void HeaderBar::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // The message uses the box's text, so it has to come before showCurrentPreset(), which may
    // replace that text.
    if (! processor.loadPresetFile (presetBox.getCurrentPresetPath()))
        dialogs.report ("Problem loading Preset", presetBox.getText() + " could not be read.");

    // Also runs after a failure: the box goes back to the path that the processor holds, instead
    // of keeping the choice that could not be read.
    showCurrentPreset();
    onPresetChanged();
}

void HeaderBar::askDeletePreset()
{
    const auto preset = paths::resolve (presetBox.getCurrentPresetPath());

    // An empty file stands for no selection, and nothing is asked or deleted then.
    if (preset == juce::File())
    {
        dialogs.report ("Delete Preset", "No preset is selected.");
        return;
    }

    // The preset is captured by value, so the answer applies to the file named in the question,
    // even if the box has moved on by then. The deletion comes first, so that onPresetChanged
    // shows the state after it.
    dialogs.ask ("Delete Preset", "Are you sure you want to delete " + preset.getFileNameWithoutExtension() + "?",
                 [this, preset]
                 {
                     onDeletePreset (preset);
                     onPresetChanged();
                 });
}

//==============================================================================
void HeaderBar::fillNotifications()
{
    constexpr auto noLink = "#";
    auto notices = processor.notifications.getRecords();

    // The switch is tested before the empty list, so someone who has turned notifications off is
    // told that, whether or not there are records. Either way the list ends up with at least one
    // entry.
    if (! GlobalSettings().getMakerBool (makerKeys::notifications, true))
        notices = { { "Notifications are off", "You can switch them on in the options menu.", noLink } };
    else if (notices.empty())
        notices = { { "No notifications", "There is nothing new at the moment.", noLink } };

    // The list is built anew at each click, so the old entries must go first or they would appear
    // twice.
    notificationWindow.clearNotifications();

    for (const auto& notice : notices)
        notificationWindow.addNotification (notice.title, notice.text, notice.link, notice.tag);

    notificationWindow.updateLayout();
    // Opening the list counts as having read it: the badge gets the cleared count at the next
    // refresh(). This also happens while notifications are off.
    processor.notifications.clearNewCount();
}
