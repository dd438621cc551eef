/*
 * Paints a count on a small filled rectangle that lets mouse clicks through to whatever lies
 * beneath it, and repaints only when the count changes.
 */
#include "widgets/VortanTopNotificationAmount.h"

#include "widgets/Fonts.h"
#include "widgets/Palette.h"

#include <utility>

namespace vortan
{
VortanTopNotificationAmount::VortanTopNotificationAmount()
{
    setInterceptsMouseClicks (false, false);
    setSize (11, 16);
}

void VortanTopNotificationAmount::setAmount (int newAmount)
{
    if (std::exchange (amount, newAmount) != newAmount)
        repaint();
}

void VortanTopNotificationAmount::paint (juce::Graphics& g)
{
    // Negative amounts are treated like 0, so the component stays invisible.
    if (amount <= 0)
        return;

    const auto area = getLocalBounds().reduced (1);

    g.setColour (Palette::badge);
    g.fillRect (area);
    g.setColour (Palette::badgeText);
    g.setFont (Fonts::regular (12.0f));
    g.drawFittedText (juce::String (amount), area, juce::Justification::centred, 1);
}
} // namespace vortan
