#pragma once

#include "widgets/Dialogs.h"

/** One open box, menu or chooser: what it asks, and the way to answer it.

    It is answered by what it puts on screen. Without a display it waits, and can still be answered from code.
    An answer deletes the request, and then runs its owner's callback. Message thread only.
*/
class DialogRequest
{
public:
    enum class Kind
    {
        message,
        question,
        menu,
        chooser
    };

    ~DialogRequest();

    /** The open requests of the process, oldest first. */
    static juce::Array<DialogRequest*> getOpenRequests();

    void confirm();
    void cancel();
    void chooseItem (const juce::PopupMenu::Item&);
    void chooseFile (const juce::File&);

    const Kind kind;
    juce::String title, message;
    juce::PopupMenu menu;
    FileQuery fileQuery;

    /** Whatever shows a request. Deleting it takes that off the screen. */
    struct View
    {
        virtual ~View() = default;
    };

private:
    friend class Dialogs;

    DialogRequest (Dialogs&, Kind);
    void finish (std::function<void()> callback);

    Dialogs& owner;
    std::function<void()> onOk, onCancel;
    std::function<void (int)> onMenuClosed;
    std::function<void (const juce::File&)> onFileChosen;
    std::unique_ptr<View> view;

    JUCE_DECLARE_WEAK_REFERENCEABLE (DialogRequest)
    JUCE_DECLARE_NON_COPYABLE (DialogRequest)
};
