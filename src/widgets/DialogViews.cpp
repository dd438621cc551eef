#include "widgets/DialogViews.h"

#include "core/Platform.h"
#include "widgets/Fonts.h"
#include "widgets/ListLookAndFeel.h"
#include "widgets/MessageOverlay.h"
#include "widgets/OverlayHost.h"
#include "widgets/Palette.h"

#include <vector>

namespace
{
class MessageView : public DialogView
{
public:
    MessageView (DialogRequest& request, juce::Component* owner)
        : overlay (request.title, request.message, request.kind == DialogKind::question,
                   [&request] (bool ok) { ok ? request.confirm() : request.cancel(); })
    {
        if (owner != nullptr)
            overlay.showOver (findOverlayHost (*owner));
        else
            overlay.showOnDesktop();
    }

private:
    MessageOverlay overlay;
};

//==============================================================================
class MenuView : public DialogView
{
public:
    MenuView (DialogRequest& requestToShow, juce::Component& owner) : request (requestToShow)
    {
        // The framework would run an item's action later, when its owner may have gone.
        // So the menu that is shown has no actions, and its ids are places in the list of items.
        auto shown = request.menu;

        for (juce::PopupMenu::MenuItemIterator iterator (shown, true); iterator.next();)
        {
            if (auto& item = iterator.getItem(); item.itemID != 0)
            {
                choices.push_back (item);
                item.itemID = (int) choices.size();
                item.action = nullptr;
            }
        }

        shown.setLookAndFeel (&owner.getLookAndFeel());
        shown.showMenuAsync (request.menuOptions,
                             [self = juce::WeakReference<MenuView> (this)] (int result)
                             {
                                 if (self != nullptr)
                                     self->menuClosed (result);
                             });
    }

    ~MenuView() override
    {
        if (isOpen)
            juce::PopupMenu::dismissAllActiveMenus();
    }

private:
    void menuClosed (int result)
    {
        isOpen = false;

        if (result > 0)
            request.chooseItem (choices[(size_t) result - 1]);
        else
            request.cancel();
    }

    DialogRequest& request;
    std::vector<juce::PopupMenu::Item> choices;
    bool isOpen = true;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MenuView)
};

//==============================================================================
/** For the framework's own chooser, which stands in where the desktop has none. */
class ChooserLookAndFeel : public ListLookAndFeel
{
public:
    juce::AttributedString createFileChooserHeaderText (const juce::String& title, const juce::String&) override
    {
        juce::AttributedString text;
        text.setJustification (juce::Justification::centred);
        text.append (title, Fonts::bold (18.0f), Palette::pageText);
        return text;
    }

    void drawFileBrowserRow (juce::Graphics& g, int width, int height, const juce::File& file, const juce::String& name,
                             juce::Image* icon, const juce::String& size, const juce::String& time, bool isFolder,
                             bool isSelected, int index, juce::DirectoryContentsDisplayComponent& list) override
    {
        g.setFont (Fonts::regular (16.0f));
        ListLookAndFeel::drawFileBrowserRow (g, width, height, file, name, icon, size, time, isFolder, isSelected,
                                             index, list);
    }
};

class ChooserView : public DialogView
{
public:
    ChooserView (DialogRequest& request, juce::Component* owner)
        : chooser (request.fileQuery.title, request.fileQuery.start, request.fileQuery.patterns, true, false,
                   createParent (owner))
    {
        chooser.launchAsync (getFlags (request.fileQuery.mode),
                             [&request] (const juce::FileChooser& finished)
                             {
                                 const auto file = finished.getResult();
                                 file != juce::File() ? request.chooseFile (file) : request.cancel();
                             });
    }

private:
    static int getFlags (FileQuery::Mode mode)
    {
        using Browser = juce::FileBrowserComponent;

        if (mode == FileQuery::Mode::saveFile)
            return Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting;

        return Browser::openMode
               | (mode == FileQuery::Mode::openFile ? Browser::canSelectFiles : Browser::canSelectDirectories);
    }

    juce::Component* createParent (juce::Component* owner)
    {
        if (owner == nullptr || juce::FileChooser::isPlatformDialogAvailable())
            return owner;

        auto& host = findOverlayHost (*owner);
        layer.setLookAndFeel (&style);
        layer.setAlwaysOnTop (true);
        layer.setBounds (host.getLocalBounds());
        host.addAndMakeVisible (layer);
        return &layer;
    }

    ChooserLookAndFeel style;
    juce::Component layer;
    juce::FileChooser chooser;
};

bool isInNativeWindow (const juce::Component& component)
{
    return component.getWindowHandle() != nullptr;
}
} // namespace

std::unique_ptr<DialogView> createDialogView (DialogRequest& request, juce::Component* owner)
{
    const auto isBox = request.kind == DialogKind::message || request.kind == DialogKind::question;

    // A box is just a child of its owner's window; everything else needs the desktop.
    const auto canShow = owner != nullptr ? isBox || isInNativeWindow (*owner) : platform::hasDisplay();

    if (! canShow)
        return nullptr;

    if (owner == nullptr)
        platform::tolerateLostWindows();

    if (isBox)
        return std::make_unique<MessageView> (request, owner);

    if (request.kind == DialogKind::chooser)
        return std::make_unique<ChooserView> (request, owner);

    jassert (owner != nullptr);
    return std::make_unique<MenuView> (request, *owner);
}
