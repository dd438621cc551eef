#include "widgets/Dialogs.h"

#include "widgets/DialogViews.h"

#include <algorithm>
#include <utility>

namespace
{
/** Every Dialogs object that lives, so that a window can close those of its components while it is still whole. */
std::vector<Dialogs*>& getEveryDialogs()
{
    static std::vector<Dialogs*> every;
    return every;
}
} // namespace

Dialogs::Dialogs (juce::Component& ownerComponent) : owner (&ownerComponent)
{
    getEveryDialogs().push_back (this);
}

Dialogs::Dialogs()
{
    getEveryDialogs().push_back (this);
}

Dialogs::~Dialogs()
{
    std::erase (getEveryDialogs(), this);
}

void Dialogs::closeAllWithin (juce::Component& area)
{
    // Closing a file chooser on Windows runs the message loop, in which any of these may come or go.
    const auto every = getEveryDialogs();

    for (auto* dialogs : every)
    {
        if (std::ranges::find (getEveryDialogs(), dialogs) == getEveryDialogs().end() || dialogs->owner == nullptr
            || ! (dialogs->owner == &area || area.isParentOf (dialogs->owner)))
            continue;

        const auto closing = std::exchange (dialogs->requests, {});
    }
}

void Dialogs::report (const juce::String& title, const juce::String& message)
{
    open ({ .kind = DialogKind::message, .title = title, .message = message });
}

void Dialogs::ask (const juce::String& title, const juce::String& message, std::function<void()> onOk,
                   std::function<void()> onCancel)
{
    open ({ .kind = DialogKind::question,
            .title = title,
            .message = message,
            .onOk = std::move (onOk),
            .onCancel = std::move (onCancel) });
}

void Dialogs::showMenu (juce::PopupMenu menu, const juce::PopupMenu::Options& options,
                        std::function<void (int)> onClosed)
{
    closeAll (DialogKind::menu);
    open ({ .kind = DialogKind::menu,
            .menu = std::move (menu),
            .menuOptions = options,
            .onMenuClosed = std::move (onClosed) });
}

void Dialogs::showMenu (juce::PopupMenu menu, std::function<void (int)> onClosed)
{
    jassert (owner != nullptr);
    showMenu (std::move (menu), menuBelow (*owner).withMousePosition(), std::move (onClosed));
}

void Dialogs::chooseFile (const FileQuery& query, std::function<void (const juce::File&)> onChosen)
{
    auto startingThere = query;
    startingThere.start = getStartingPoint (query);

    closeAll (DialogKind::chooser);
    open ({ .kind = DialogKind::chooser,
            .title = query.title,
            .fileQuery = startingThere,
            .onFileChosen = std::move (onChosen) });
}

juce::File Dialogs::getStartingPoint (const FileQuery& query)
{
    const auto& start = query.start;
    const auto isSaving = query.mode == FileQuery::Mode::saveFile;

    // A file to save need not be there yet, but its folder must.
    if (start.isDirectory() || start.existsAsFile()
        || (isSaving && start != juce::File() && start.getParentDirectory().isDirectory()))
        return start;

    // Not where the framework would open for want of a folder: the host's working folder, which means nothing to
    // the user, and where nothing of theirs should be saved.
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    return isSaving && start.getFileExtension().isNotEmpty() ? home.getChildFile (start.getFileName()) : home;
}

juce::PopupMenu::Options Dialogs::menuBelow (juce::Component& target)
{
    return juce::PopupMenu::Options().withTargetComponent (target).withStandardItemHeight (24);
}

void Dialogs::open (DialogContent content)
{
    auto& request = *requests.emplace_back (std::make_unique<DialogRequest> (*this, std::move (content)));
    request.view = createDialogView (request, owner);
}

void Dialogs::close (const DialogRequest& request)
{
    // Taking a box off the screen moves the focus, and what follows from that may open another one.
    const auto found = std::ranges::find (requests, &request, &std::unique_ptr<DialogRequest>::get);
    const auto closing = std::move (*found);
    requests.erase (found);
}

void Dialogs::closeAll (DialogKind kind)
{
    std::erase_if (requests, [kind] (const auto& request) { return request->kind == kind; });
}
