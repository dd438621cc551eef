/*
 * Shows a card with a check box and two buttons, and reports the answer once through a callback.
 * Both buttons lead to finish(), which takes the overlay off its parent before it calls back. The
 * check box has no handler of its own; its state is read at that moment.
 */
#include "widgets/ConfirmOverlay.h"

#include "widgets/Palette.h"

#include <utility>

ConfirmOverlay::ConfirmOverlay (const juce::String& title, const juce::String& message,
                                std::function<void (Result)> callbackToUse, const juce::String& firstButtonText,
                                const juce::String& secondButtonText, const juce::String& checkBoxText)
    : card (title, message),
      checkBox (checkBoxText),
      firstButton (firstButtonText),
      secondButton (secondButtonText),
      callback (std::move (callbackToUse))
{
    firstButton.onClick = [this] { finish (true); };
    secondButton.onClick = [this] { finish (false); };

    addAndMakeVisible (card);
    card.addAndMakeVisible (checkBox);
    card.addAndMakeVisible (firstButton);
    card.addAndMakeVisible (secondButton);

    setWantsKeyboardFocus (true);
}

bool ConfirmOverlay::keyPressed (const juce::KeyPress&)
{
    // Reporting each key as used stops it from travelling on to the parent components.
    return true;
}

void ConfirmOverlay::parentHierarchyChanged()
{
    // Focus can only be taken once the overlay is on screen. The check includes children, so a
    // focused button keeps the keys.
    if (isShowing() && ! hasKeyboardFocus (true))
        grabKeyboardFocus();
}

void ConfirmOverlay::finish (bool withFirstButton)
{
    if (auto* parent = getParentComponent())
        parent->removeChildComponent (this);

    // Last, and from a local copy, because it may delete this object.
    if (const auto answer = std::exchange (callback, nullptr))
        answer ({ withFirstButton, checkBox.getToggleState() });
}

void ConfirmOverlay::paint (juce::Graphics& g)
{
    g.fillAll (Palette::veil);
}

void ConfirmOverlay::resized()
{
    // The card leaves 20 units free on either side up to its full width: a parent 300 wide gives
    // 260, one of 500 gives 332.
    card.setBounds (getLocalBounds().withSizeKeepingCentre (juce::jlimit (0, 332, getWidth() - 40), 195));
    // The first answer is read first.
    firstButton.setBounds (card.getButtonBounds (1));
    secondButton.setBounds (card.getButtonBounds (0));

    const auto checkBoxWidth = juce::jlimit (0, 260, card.getWidth() - 2 * OverlayCard::margin);
    checkBox.setBounds ((card.getWidth() - checkBoxWidth) / 2, 100, checkBoxWidth, 24);
}
