#pragma once

#include "browser/dialogs/CardDialog.h"

/** Asks for the name of a new bank or category, on a card above that list's buttons. */
class AddWindow final : public CardDialog
{
public:
    enum class Kind
    {
        bank,
        category
    };

    explicit AddWindow (Kind);

    void show() { showWithEmpty (nameField); }

    /** Called, once the dialog has closed, with the typed name: trimmed, and not empty. */
    std::function<void (const juce::String&)> onNameEntered;

private:
    void confirm() override;

    TextField nameField;
};
