#pragma once

#include "widgets/Dialogs.h"

#include <functional>
#include <memory>

enum class DialogKind
{
    message,
    question,
    menu,
    chooser
};

/** What a dialog asks and whom it tells. Each kind uses its own few fields. */
struct DialogContent
{
    DialogKind kind;
    juce::String title, message;
    juce::PopupMenu menu;
    juce::PopupMenu::Options menuOptions;
    FileQuery fileQuery;

    std::function<void()> onOk, onCancel;
    std::function<void (int)> onMenuClosed;
    std::function<void (const juce::File&)> onFileChosen;
};

/** Whatever shows a request. Deleting it takes that off the screen. */
struct DialogView
{
    virtual ~DialogView() = default;
};

/** One open box, menu or chooser, and the way to answer it.

    Its view answers it. Without a display it has none and waits, but can still be answered from code.
    An answer deletes the request, and then runs the callback. Message thread only.
*/
class DialogRequest : public DialogContent
{
public:
    DialogRequest (Dialogs& owner, DialogContent);
    ~DialogRequest();

    /** The open requests of the process, oldest first. */
    static juce::Array<DialogRequest*> getOpenRequests();

    void confirm();
    void cancel();
    void chooseItem (const juce::PopupMenu::Item&);
    void chooseFile (const juce::File&);

private:
    friend class Dialogs;

    /** Deletes the request, and hands back what it held. */
    DialogContent finish();

    Dialogs& owner;
    std::unique_ptr<DialogView> view;

    JUCE_DECLARE_NON_COPYABLE (DialogRequest)
};
