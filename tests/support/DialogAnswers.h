#pragma once

#include "widgets/DialogRequest.h"

/** Reads and answers what has been asked through Dialogs. Each function acts on the newest open request, and fails
    the test if there is none or it is of another kind.
*/
namespace test
{
bool isDialogOpen();

/** For its title, message, menu or file query. */
DialogRequest& openDialog();

void answerOk();

/** Cancels a question or a chooser, or dismisses a menu. */
void answerCancel();

void answerWithFile (const juce::File&);

/** Chooses an enabled item by its text, after those of the submenus that lead to it: { "Parameter Lock", "Lock" }. */
void chooseMenuItem (const juce::StringArray& path);

/** The item at such a path, for its tick or its enablement. */
const juce::PopupMenu::Item& menuItem (const juce::StringArray& path);

/** The texts of the open menu, or of the submenu at a path, with "-" for a separator. */
juce::StringArray menuTexts (const juce::StringArray& path = {});
} // namespace test
