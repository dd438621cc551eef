/*
 * Answers the newest open dialog request from code, as a user would with the mouse. Each function
 * that answers checks the request's kind, acts on it and then delivers the pending messages, so
 * that the consequences have taken place when it returns. Whatever does not fit throws, which
 * fails the test with a description.
 */
#include "support/DialogAnswers.h"

#include "support/Waiting.h"

namespace test
{
namespace
{
DialogRequest& openDialogOf (std::initializer_list<DialogKind> kinds)
{
    auto& request = openDialog();

    if (std::ranges::find (kinds, request.kind) == kinds.end())
        throw std::runtime_error ("The open dialog, \"" + request.title.toStdString() + "\", is of another kind");

    return request;
}

// Works with menuItem() in turns: for { "Parameter Lock", "Lock" } that asks for the menu at {
// "Parameter Lock" }, whose item is looked up in the menu at the empty path, the open one.
const juce::PopupMenu& menuAt (const juce::StringArray& path)
{
    if (path.isEmpty())
        return openDialogOf ({ DialogKind::menu }).menu;

    if (const auto& subMenu = menuItem (path).subMenu)
        return *subMenu;

    throw std::runtime_error ("No submenu at " + path.joinIntoString (" > ").toStdString());
}
} // namespace

bool isDialogOpen()
{
    return ! DialogRequest::getOpenRequests().isEmpty();
}

DialogRequest& openDialog()
{
    if (! isDialogOpen())
        throw std::runtime_error ("No dialog is open");

    return *DialogRequest::getOpenRequests().getLast();
}

void answerOk()
{
    openDialogOf ({ DialogKind::message, DialogKind::question }).confirm();
    deliverMessages();
}

void answerCancel()
{
    openDialogOf ({ DialogKind::question, DialogKind::menu, DialogKind::chooser }).cancel();
    deliverMessages();
}

void answerWithFile (const juce::File& file)
{
    openDialogOf ({ DialogKind::chooser }).chooseFile (file);
    deliverMessages();
}

void chooseMenuItem (const juce::StringArray& path)
{
    const auto& item = menuItem (path);

    if (! item.isEnabled)
        throw std::runtime_error ("The menu item \"" + item.text.toStdString() + "\" is disabled");

    openDialog().chooseItem (item);
    deliverMessages();
}

const juce::PopupMenu::Item& menuItem (const juce::StringArray& path)
{
    auto pathToMenu = path;
    pathToMenu.remove (path.size() - 1);

    // Looks through one level only. The item belongs to the menu and not to the iterator, so the
    // reference outlives the loop.
    for (juce::PopupMenu::MenuItemIterator items (menuAt (pathToMenu)); items.next();)
        if (items.getItem().text == path.strings.getLast())
            return items.getItem();

    throw std::runtime_error ("No menu item at " + path.joinIntoString (" > ").toStdString());
}

juce::StringArray menuTexts (const juce::StringArray& path)
{
    juce::StringArray texts;

    for (juce::PopupMenu::MenuItemIterator items (menuAt (path)); items.next();)
        texts.add (items.getItem().isSeparator ? "-" : items.getItem().text);

    return texts;
}
} // namespace test
