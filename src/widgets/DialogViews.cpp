/*
 * Puts a dialog request on screen and passes the user's answer back to it. createDialogView picks
 * the view by the request's kind, its owner and what the desktop offers, or returns null when
 * nothing can be shown. Each view starts showing in its constructor and ends by calling one of the
 * request's answer methods. That call deletes the request and the view with it, so it must be the
 * last thing a view does.
 */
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
    // Both kinds of box share this view; only a question is flagged as such to the overlay. The
    // callback may refer to the request directly, because the overlay that holds it belongs to a
    // view that the request owns.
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

        // The flag makes the iterator enter sub-menus too, so ids are unique across the whole
        // menu. It works on a copy, and the request's own menu keeps its ids and actions.
        for (juce::PopupMenu::MenuItemIterator iterator (shown, true); iterator.next();)
        {
            // Id 0 marks entries that cannot be chosen, such as separators.
            if (auto& item = iterator.getItem(); item.itemID != 0)
            {
                // The item is stored before it is changed, so its own id and action survive. If
                // the third one has id 40, it is stored at index 2 and shown with id 3; a result
                // of 3 then finds it at index 2, and onMenuClosed still receives 40.
                choices.push_back (item);
                item.itemID = (int) choices.size();
                item.action = nullptr;
            }
        }

        shown.setLookAndFeel (&owner.getLookAndFeel());
        // The menu reports back later, possibly after this view has gone, as when the destructor
        // dismisses it. The weak reference turns such a late report into nothing.
        shown.showMenuAsync (request.menuOptions,
                             [self = juce::WeakReference<MenuView> (this)] (int result)
                             {
                                 if (self != nullptr)
                                     self->menuClosed (result);
                             });
    }

    ~MenuView() override
    {
        // Dismissing affects every open menu of the process, so it is done only while this one is
        // still open.
        if (isOpen)
            juce::PopupMenu::dismissAllActiveMenus();
    }

private:
    void menuClosed (int result)
    {
        // Cleared before the answer, because the answer destroys this view, and the destructor
        // would otherwise dismiss menus although this one has already closed.
        isOpen = false;

        // JUCE reports 0 when the menu is closed without a choice. Ids start at 1, hence the step
        // back to an index.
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
int getChooserFlags (FileQuery::Mode mode)
{
    using Browser = juce::FileBrowserComponent;

    if (mode == FileQuery::Mode::saveFile)
        return Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting;

    // Any mode other than saving opens something that exists: a file for openFile, otherwise a
    // folder.
    return Browser::openMode
           | (mode == FileQuery::Mode::openFile ? Browser::canSelectFiles : Browser::canSelectDirectories);
}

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

/** The desktop's own chooser, where it has one. */
class NativeChooserView : public DialogView
{
public:
    // The two flags ask for the system's own dialog and for file packages to be treated as single
    // files.
    NativeChooserView (DialogRequest& request, juce::Component* owner)
        : chooser (request.fileQuery.title, request.fileQuery.start, request.fileQuery.patterns, true, false, owner)
    {
        chooser.launchAsync (getChooserFlags (request.fileQuery.mode),
                             [&request] (const juce::FileChooser& finished)
                             {
                                 // Fetched by value before answering, since the answer destroys
                                 // the chooser. JUCE hands back an empty File when the user
                                 // cancels.
                                 const auto file = finished.getResult();
                                 file != juce::File() ? request.chooseFile (file) : request.cancel();
                             });
    }

private:
    juce::FileChooser chooser;
};

/** The framework's chooser in a window of its own. Inside an editor that a host has embedded it would get no keys
    where the host keeps them, as some do for their shortcuts.
*/
class WindowedChooserView : public DialogView
{
public:
    explicit WindowedChooserView (DialogRequest& requestToAnswer)
        : request (requestToAnswer),
          filter (getFileFilter (request.fileQuery)),
          browser (getChooserFlags (request.fileQuery.mode), request.fileQuery.start, &filter, nullptr),
          box (request.fileQuery.title, {}, browser, request.fileQuery.mode == FileQuery::Mode::saveFile,
               style.findColour (juce::AlertWindow::backgroundColourId))
    {
        // The desktop's frame lets it be moved, and gives it a place in the list of windows.
        box.setUsingNativeTitleBar (true);
        box.setLookAndFeel (&style);
        box.centreWithDefaultSize (nullptr);

        // What the user types goes to the name of the file, as soon as the window has the keys.
        box.setWantsKeyboardFocus (false);

        // The browser does not hand out its name field, so it is looked for among the direct
        // children. JUCE visits components with an explicit order before those without, so order 1
        // puts the field first in line for the keys.
        for (auto* child : browser.getChildren())
            if (auto* nameField = dynamic_cast<juce::TextEditor*> (child))
                nameField->setExplicitFocusOrder (1);

        // The last argument keeps JUCE from deleting the box on dismissal, as it is a member of
        // this view. The callback arrives later, so it goes through a weak reference, which is
        // null if the request was answered from code meanwhile.
        box.enterModalState (true,
                             juce::ModalCallbackFunction::create (
                                 [self = juce::WeakReference<WindowedChooserView> (this)] (int result)
                                 {
                                     if (self != nullptr)
                                         self->finished (result);
                                 }),
                             false);
    }

    ~WindowedChooserView() override { box.setLookAndFeel (nullptr); }

private:
    static juce::WildcardFileFilter getFileFilter (const FileQuery& query)
    {
        const auto choosesFolders = query.mode == FileQuery::Mode::chooseFolder;
        return { choosesFolders ? juce::String() : query.patterns, choosesFolders ? "*" : juce::String(), {} };
    }

    void finished (int result)
    {
        const auto file = browser.getSelectedFile (0);
        // A nonzero result without a selected file still counts as cancelling, so the request gets
        // an answer either way.
        result != 0 && file != juce::File() ? request.chooseFile (file) : request.cancel();
    }

    DialogRequest& request;
    // The order of these members matters: the browser points to the filter, and the box refers to
    // the browser and the style. Each is built before what uses it, and destroyed after it.
    ChooserLookAndFeel style;
    juce::WildcardFileFilter filter;
    juce::FileBrowserComponent browser;
    juce::FileChooserDialogBox box;

    JUCE_DECLARE_WEAK_REFERENCEABLE (WindowedChooserView)
};

// A component has a window handle only when it, or a parent of it, is on the desktop with a native
// window.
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

    // For example, a menu or chooser whose owner has not yet been put in a window gets no view,
    // while a message for the same owner does.
    if (! canShow)
        return nullptr;

    if (owner == nullptr)
        platform::tolerateLostWindows();

    if (isBox)
        return std::make_unique<MessageView> (request, owner);

    if (request.kind == DialogKind::chooser)
    {
        if (juce::FileChooser::isPlatformDialogAvailable())
            return std::make_unique<NativeChooserView> (request, owner);

        // This window stands by itself, so unlike the native chooser it is not told the owner.
        return std::make_unique<WindowedChooserView> (request);
    }

    // A menu takes its look and feel from its owner, so a menu request needs one, while boxes and
    // choosers can do without.
    jassert (owner != nullptr);
    return std::make_unique<MenuView> (request, *owner);
}
