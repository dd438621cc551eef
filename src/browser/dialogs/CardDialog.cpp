/*
 * Runs a form whose subclass adds its fields, controls and buttons, and then opens it with
 * showWithEmpty(). A change of text in a field goes through updateConfirmButton(), so the button's
 * enabled state is the one record of whether the form can be confirmed. The subclass's confirm()
 * decides what follows and when to call hide().
 */
#include "browser/dialogs/CardDialog.h"

#include "widgets/Fonts.h"
#include "widgets/Palette.h"

namespace
{
const juce::Colour shade { 0x40000000 };
const juce::Colour cardFill { 0xf5202020 };
const juce::Colour cardOutline { 0x73717171 };
constexpr float cornerSize = 4.0f;
constexpr int fadeMs = 35;
} // namespace

CardDialog::CardDialog (const juce::String& title, juce::Rectangle<int> cardBounds, const juce::String& confirmText)
    : card (cardBounds), confirmButton (confirmText)
{
    setTitle (title);
    confirmButton.onClick = [this] { confirm(); };
    cancelButton.onClick = [this] { hide(); };
}

void CardDialog::addControl (juce::Component& control, juce::Rectangle<int> bounds)
{
    // With the card at (10, 36), bounds that start at (15, 62) put the control at (25, 98).
    control.setBounds (bounds + card.getPosition());
    addAndMakeVisible (control);
}

void CardDialog::addField (TextField& field, juce::Rectangle<int> bounds)
{
    fields.add (&field);
    addControl (field, bounds);

    field.onTextChange = [this] { updateConfirmButton(); };
    field.onEscapeKey = [this] { hide(); };
    field.onReturnKey = [this]
    {
        // Return does not pass through the button, so without this check it would confirm a form
        // with a blank field.
        if (confirmButton.isEnabled())
            confirm();
    };
}

void CardDialog::addButtons (int y)
{
    addControl (cancelButton, { 16, y, 82, 22 });
    addControl (confirmButton, { 134, y, 82, 22 });
}

void CardDialog::updateConfirmButton()
{
    // A field that holds nothing but spaces counts as blank.
    confirmButton.setEnabled (
        std::ranges::all_of (fields, [] (auto* field) { return field->getText().trim().isNotEmpty(); }));
}

void CardDialog::showWithEmpty (TextField& field)
{
    field.setText ({}, false);
    updateConfirmButton();
    // A dialog reopened during its fade-out drops that animation where it is, and fades in
    // instead.
    animator.cancelAnimation (this, false);
    animator.fadeIn (this, fadeMs);

    if (field.isShowing())
        field.grabKeyboardFocus();
}

void CardDialog::hide()
{
    animator.cancelAnimation (this, true);
    animator.fadeOut (this, fadeMs);
}

void CardDialog::paint (juce::Graphics& g)
{
    g.fillAll (shade);

    g.setColour (cardFill);
    g.fillRoundedRectangle (card.toFloat(), cornerSize);
    g.setColour (cardOutline);
    g.drawRoundedRectangle (card.toFloat().reduced (0.5f), cornerSize, 1.0f);

    g.setColour (Palette::pageText);
    g.setFont (Fonts::bold (16.0f));
    g.drawText (getTitle(), card.getX() + 17, card.getY() + 12, 200, 22, juce::Justification::centredLeft);
}

void CardDialog::mouseDown (const juce::MouseEvent& event)
{
    if (! card.contains (event.getPosition()))
        hide();
}
