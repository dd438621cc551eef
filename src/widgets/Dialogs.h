#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

class DialogRequest;
struct DialogContent;
enum class DialogKind;

/** What a file chooser is to ask for. */
struct FileQuery
{
    enum class Mode
    {
        openFile,
        saveFile,
        chooseFolder
    };

    Mode mode = Mode::openFile;
    juce::String title;
    juce::File start {};
    juce::String patterns = "*"; ///< Wildcards separated by ";".
};

/** The one way to report a problem, ask a question, show a menu or choose a file.

    Hold one as a member. Every call returns at once, and its callback runs later. Destroying the object closes what
    it has open and calls nothing, so a callback may capture the holder, and may also delete it. Without a display
    nothing is shown and the request waits (see DialogRequest). Message thread only.
*/
class Dialogs
{
public:
    /** For a component: boxes and menus open inside the plug-in window that holds it. */
    explicit Dialogs (juce::Component& owner);

    /** For an owner without a window, such as the processor: a box is a window of its own. */
    Dialogs();

    ~Dialogs();

    /** A message with an "OK" button. */
    void report (const juce::String& title, const juce::String& message);

    /** A question with "OK" and "Cancel". */
    void ask (const juce::String& title, const juce::String& message, std::function<void()> onOk,
              std::function<void()> onCancel = {});

    /** Shows a menu in the owner's look-and-feel, in place of any that this object has open.
        The chosen item's action runs first; then onClosed gets the item's id, or 0 if the menu was dismissed.
    */
    void showMenu (juce::PopupMenu, const juce::PopupMenu::Options&, std::function<void (int)> onClosed = {});

    /** The same, at the mouse position. */
    void showMenu (juce::PopupMenu, std::function<void (int)> onClosed = {});

    /** Opens a file chooser, in place of any that this object has open. A cancelled one calls nothing.
        It starts at the query's file or folder, or in the user's home folder when that is not given or has gone.
    */
    void chooseFile (const FileQuery&, std::function<void (const juce::File&)> onChosen);

    /** Where a chooser for the query opens. */
    static juce::File getStartingPoint (const FileQuery&);

    /** Closes, calling nothing, whatever the objects of this component and its children have open. A window calls
        it before it begins to come apart: JUCE's file chooser on Windows runs the message loop as it closes, which
        could otherwise deliver a timer or a repaint to a half-destroyed window.
    */
    static void closeAllWithin (juce::Component&);

    /** Options for a menu that drops down from a component, with the usual item height. */
    static juce::PopupMenu::Options menuBelow (juce::Component& target);

private:
    friend class DialogRequest;

    void open (DialogContent);
    void close (const DialogRequest&);
    void closeAll (DialogKind);

    juce::Component* const owner = nullptr;
    std::vector<std::unique_ptr<DialogRequest>> requests;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Dialogs)
    JUCE_DECLARE_NON_COPYABLE (Dialogs)
};
