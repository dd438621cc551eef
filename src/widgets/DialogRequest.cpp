/*
 * Keeps a process-wide list of open requests and turns an answer into the right callbacks. Each
 * answer goes through finish(), which moves the content out, has the owner close the request, and
 * returns the content for the caller to use. After that call neither the request nor its view may
 * be touched.
 */
#include "widgets/DialogRequest.h"

#include <utility>

namespace
{
juce::Array<DialogRequest*, juce::CriticalSection>& getRegistry()
{
    static juce::Array<DialogRequest*, juce::CriticalSection> registry;
    return registry;
}

template <typename Callback, typename... Arguments>
void callIfSet (const Callback& callback, const Arguments&... arguments)
{
    if (callback != nullptr)
        callback (arguments...);
}
} // namespace

DialogRequest::DialogRequest (Dialogs& ownerToUse, DialogContent content)
    : DialogContent (std::move (content)), owner (ownerToUse)
{
    getRegistry().add (this);
}

DialogRequest::~DialogRequest()
{
    getRegistry().removeFirstMatchingValue (this);
}

juce::Array<DialogRequest*> DialogRequest::getOpenRequests()
{
    const juce::ScopedLock lock (getRegistry().getLock());
    // Copied under the lock, so the caller can go through the list while answers remove requests
    // from the registry. The pointers themselves are not kept alive.
    return { getRegistry().data(), getRegistry().size() };
}

DialogContent DialogRequest::finish()
{
    // Moved to a local first, since closing destroys this object along with its callbacks.
    auto content = std::move (static_cast<DialogContent&> (*this));
    owner.close (*this);
    return content;
}

void DialogRequest::confirm()
{
    callIfSet (finish().onOk);
}

void DialogRequest::cancel()
{
    const auto content = finish();
    callIfSet (content.onCancel);
    // A menu closed without a choice reports item 0.
    callIfSet (content.onMenuClosed, 0);
}

void DialogRequest::chooseItem (const juce::PopupMenu::Item& item)
{
    // The item may live in the view, which finish() destroys, so what is needed from it is copied
    // beforehand.
    const auto action = item.action;
    const auto itemId = item.itemID;
    const juce::WeakReference<Dialogs> ownerIfAlive (&owner);
    const auto content = finish();

    callIfSet (action);

    // The action may have deleted the owner, and with it whatever onMenuClosed refers to.
    if (ownerIfAlive != nullptr)
        callIfSet (content.onMenuClosed, itemId);
}

void DialogRequest::chooseFile (const juce::File& file)
{
    // A copy, because the reference may point into something that goes away with the request.
    const auto chosen = file;
    callIfSet (finish().onFileChosen, chosen);
}
