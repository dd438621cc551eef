/*
 * Builds the plug-in window from its sections, joins them and keeps them up to date. Data goes
 * round one way: a control writes to the processor, and a timer calls refresh(), which reads the
 * processor's state back into the controls first and the sections after them. What one section
 * wants done in another goes through the callbacks that connectSections() sets, so these must be
 * in place before the user can click.
 */
#include "editor/Vyrmoth2PluginWindow.h"

#include "editor/BaseSize.h"
#include "editor/Vyrmoth2ProcessorEditor.h"
#include "processor/Vyrmoth2AudioProcessor.h"

namespace
{
constexpr int tooltipDelayMs = 1000;
} // namespace

Vyrmoth2PluginWindow::Vyrmoth2PluginWindow (Vyrmoth2AudioProcessor& owner, Vyrmoth2ProcessorEditor& frame)
    : processor (owner),
      editor (frame),
      controls (processor),
      optionsMenu (processor, editor, *this),
      header (processor, controls, optionsMenu, notificationWindow),
      tabs (processor, controls),
      slotArea (processor, controls),
      knobRow (processor, controls),
      routing (processor, controls),
      pages (processor, controls),
      photo (processor, controls),
      tooltips (this, tooltipDelayMs)
{
    setLookAndFeel (&processor.editorLookAndFeel);
    setSize (baseSize::width, baseSize::height);
    setOpaque (true);
    tooltips.setOpaque (false);

    // The array's order becomes the order of depth, so photo starts just behind routing, which is
    // where onEnlarged puts it back.
    for (auto* section : sections)
        addAndMakeVisible (section);

    for (auto* overlay : std::initializer_list<Component*> { &aboutWindow, &notificationWindow })
    {
        // Needs the size set above. Staying on top keeps the overlays over photo even when that
        // comes to the front.
        overlay->setBounds (getLocalBounds());
        overlay->setAlwaysOnTop (true);
        addChildComponent (overlay);
    }

    // Another instance may have changed this choice since the processor read it.
    processor.settings.accelerateGui = GlobalSettings().getMakerBool (makerKeys::accelerateGui, false);

    connectSections();
    applySettings();
    refresh();
    processor.notifications.fetchOnce();
    startTimer (Vyrmoth2AudioProcessor::windowRefreshMs);
}

Vyrmoth2PluginWindow::~Vyrmoth2PluginWindow()
{
    // Both steps come before any member is destroyed: an open menu may have been started by a
    // section, and the context is still attached to the editor.
    juce::PopupMenu::dismissAllActiveMenus();
    openGl.detach();
}

void Vyrmoth2PluginWindow::connectSections()
{
    optionsMenu.onSettingsChanged = [this] { applySettings(); };
    optionsMenu.onAbout = [this] { aboutWindow.show(); };

    header.onSavePreset = [this] { pages.toggleSaveForm(); };
    header.onDeletePreset = [this] (const juce::File& preset) { pages.deletePreset (preset); };
    header.onPresetChanged = [this]
    {
        refresh();
        pages.showCurrentPreset();
    };

    tabs.onChange = [this]
    {
        controls.closeValueEditors();
        refresh();
    };

    photo.onEnlarged = [this] (bool isEnlarged)
    {
        if (isEnlarged)
            photo.toFront (false);
        else
            photo.toBehind (&routing);
    };

    pages.onLibraryChanged = [this] { header.updatePresetBox(); };
    pages.onSettingsChanged = [this] { applySettings(); };
}

// Runs at opening and again after changes of the settings. That is harmless for the context:
// attaching it to the same component again, or detaching it twice, does nothing.
void Vyrmoth2PluginWindow::applySettings()
{
    controls.applySettings (processor.settings);

    // On the editor rather than the window, or the context's native surface would hide the resize corner.
    if (processor.settings.accelerateGui)
        openGl.attachTo (editor);
    else
        openGl.detach();
}

void Vyrmoth2PluginWindow::refresh()
{
    controls.refresh();

    for (auto* section : sections)
        section->refresh();
}

void Vyrmoth2PluginWindow::paint (juce::Graphics& g)
{
    g.drawImage (*processor.sharedImage, getLocalBounds().toFloat());
}

void Vyrmoth2PluginWindow::mouseDown (const juce::MouseEvent&)
{
    controls.closeValueEditors();
    routing.closeRoutingPage();
}
