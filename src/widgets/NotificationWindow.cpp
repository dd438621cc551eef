/*
 * Dims its whole area and draws a panel of notices that hangs from an anchor point. Notices go
 * straight to the list, while updateLayout() fits the panel and viewport to their number and
 * starts the fade. Painting and layout both take the panel from getPanelBounds(), so they agree.
 */
#include "widgets/NotificationWindow.h"

#include "widgets/Palette.h"

namespace vortan
{
namespace
{
constexpr int panelWidth = 300;
constexpr int maxVisibleRows = 2;
constexpr int scrollBarThickness = 12;
constexpr int fadeMs = 35;
constexpr float cornerSize = 9.0f;
} // namespace

NotificationWindow::NotificationWindow()
{
    setAlwaysOnTop (true);
    // The false leaves ownership with this window, where the list is a plain member.
    viewport.setViewedComponent (&list, false);
    viewport.setScrollBarThickness (scrollBarThickness);
    addAndMakeVisible (viewport);
}

void NotificationWindow::clearNotifications()
{
    list.clear();
}

void NotificationWindow::addNotification (const juce::String& title, const juce::String& text, const juce::String& link,
                                          const juce::String& tag)
{
    list.addEntry (title, text, link, tag);
}

void NotificationWindow::updateLayout()
{
    viewport.setScrollBarsShown (needsScrollBar(), false);
    resized();
    repaint();
    animator.fadeIn (this, fadeMs);
}

void NotificationWindow::setAnchor (int right, int top)
{
    anchor = { right, top };
    resized();
}

void NotificationWindow::hide()
{
    if (getAlpha() > 0.0f)
        animator.fadeOut (this, fadeMs);
}

void NotificationWindow::paint (juce::Graphics& g)
{
    // Without a scroll bar its space is not needed, so the panel is drawn 290 pixels wide instead
    // of 300.
    const auto unusedWidth = needsScrollBar() ? 0 : 10;
    const auto panel = getPanelBounds().withTrimmedRight (unusedWidth).toFloat().reduced (0.5f);

    g.fillAll (juce::Colour (0x73000000));
    g.setColour (Palette::card);
    g.fillRoundedRectangle (panel, cornerSize);
    g.setColour (Palette::popupOutline);
    g.drawRoundedRectangle (panel, cornerSize, 1.0f);
}

void NotificationWindow::resized()
{
    viewport.setBounds (getPanelBounds().reduced (4).withWidth (panelWidth - 6));
    // Room for the scroll bar is kept even when it is hidden, so the rows stay 282 pixels wide.
    list.setSize (viewport.getWidth() - scrollBarThickness, list.getHeight());
}

void NotificationWindow::mouseDown (const juce::MouseEvent&)
{
    hide();
}

bool NotificationWindow::needsScrollBar() const noexcept
{
    return list.getNumEntries() > maxVisibleRows;
}

juce::Rectangle<int> NotificationWindow::getPanelBounds() const
{
    // An empty list still gets the height of one row, 66 pixels; five notices get that of two,
    // 130.
    const auto visibleRows = juce::jlimit (1, maxVisibleRows, list.getNumEntries());
    return { anchor.x - panelWidth, anchor.y + 24, panelWidth, visibleRows * NotificationList::rowHeight + 2 };
}
} // namespace vortan
