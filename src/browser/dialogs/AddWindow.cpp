/*
 * Builds a one-field card whose prompt and left edge depend on the kind; confirming hides it
 * before the name is passed on.
 */
#include "browser/dialogs/AddWindow.h"

#include "widgets/Palette.h"

AddWindow::AddWindow (Kind kind)
    : CardDialog (kind == Kind::bank ? "New bank name:" : "New category name:",
                  { kind == Kind::bank ? 10 : 120, 120, 230, 108 }, "Save"),
      nameField ("Name", Palette::dialogField)
{
    addField (nameField, { 15, 38, 202, 25 });
    addButtons (72);
}

void AddWindow::confirm()
{
    hide();
    juce::NullCheckedInvocation::invoke (onNameEntered, nameField.getText().trim());
}
