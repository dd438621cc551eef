/*
 * Lays a card with buttons over a host component or into a window of its own, and reports one
 * answer. Buttons, keys and the window's close button end in answer(), which calls the callback at
 * most once. Opacity tells the two modes apart: paint() fills an opaque overlay with the window
 * colour and otherwise draws a veil.
 */
#include "widgets/MessageOverlay.h"

#include "widgets/Palette.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int cardWidth = 380;
constexpr int border = 12;
} // namespace

MessageOverlay::MessageOverlay (const juce::String& title, const juce::String& message, bool canCancel,
                                std::function<void (bool)> callback)
    : juce::Component (title), card (title, message), onAnswer (std::move (callback))
{
    okButton.onClick = [this] { answer (true); };
    cancelButton.onClick = [this] { answer (false); };

    addAndMakeVisible (card);
    card.addAndMakeVisible (okButton);
    card.addChildComponent (cancelButton);
    cancelButton.setVisible (canCancel);

    setAlwaysOnTop (true);
    setWantsKeyboardFocus (true);
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
}

void MessageOverlay::showOver (juce::Component& host)
{
    setBounds (host.getLocalBounds());
    host.addAndMakeVisible (this);
    // Takes the keyboard focus too, without which Return and Escape wouldn't arrive here.
    toFront (true);
}

void MessageOverlay::showOnDesktop()
{
    setOpaque (true);
    centreWithSize (cardWidth + 2 * border, card.getHeightToFit (cardWidth) + 2 * border);
    addToDesktop (juce::ComponentPeer::windowHasTitleBar | juce::ComponentPeer::windowHasCloseButton);
    setVisible (true);
    toFront (true);
}

void MessageOverlay::answer (bool ok)
{
    // Emptied before the call, so a second answer does nothing. The callback then lives in a local
    // variable and may delete the overlay while it runs, so no member may be touched afterwards.
    if (const auto callback = std::exchange (onAnswer, nullptr))
        callback (ok);
}

bool MessageOverlay::keyPressed (const juce::KeyPress& key)
{
    if (key != juce::KeyPress::returnKey && key != juce::KeyPress::escapeKey)
        return false;

    answer (key == juce::KeyPress::returnKey);
    return true;
}

void MessageOverlay::paint (juce::Graphics& g)
{
    g.fillAll (isOpaque() ? Palette::window : Palette::veil);
}

void MessageOverlay::parentSizeChanged()
{
    // A window of its own has no parent and keeps its size.
    if (auto* parent = getParentComponent())
        setBounds (parent->getLocalBounds());
}

void MessageOverlay::resized()
{
    const auto room = getLocalBounds().reduced (border);
    const auto width = std::min (cardWidth, room.getWidth());

    card.setBounds (room.withSizeKeepingCentre (width, std::min (card.getHeightToFit (width), room.getHeight())));
    okButton.setBounds (card.getButtonBounds (0));
    cancelButton.setBounds (card.getButtonBounds (1));
}
