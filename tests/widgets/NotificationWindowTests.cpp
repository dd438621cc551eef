/*
 * Fills a notification window with three, one and two rows in turn, and checks its height, scroll
 * bar, row bounds and cursors after each layout. One window serves all rounds, so it has to shrink
 * and grow again after being cleared and hidden.
 */
#include "widgets/NotificationWindow.h"

#include "support/Snapshots.h"
#include "support/Test.h"

TEST (NotificationWindow, ShowsUpToTwoRowsAndScrollsTheRest)
{
    juce::Component parent;
    vortan::NotificationWindow window;
    parent.addChildComponent (window);
    window.setSize (400, 240);
    window.setAnchor (390, 10);

    auto& viewport = dynamic_cast<juce::Viewport&> (*window.getChildComponent (0));
    const auto& list = *viewport.getViewedComponent();

    // Rows are 64 pixels high and start the count from 32: one row ends at 96 and two at 160. A
    // third keeps the bottom at 160 and scrolls.
    for (const auto& [numRows, bottom, scrolls] : { std::tuple { 3, 160, true }, { 1, 96, false }, { 2, 160, false } })
    {
        window.clearNotifications();

        for (int row = 0; row < numRows; ++row)
            window.addNotification (
                "New Version Available: v.2.5.0", "Log in to your account to download the new version.",
                row == 0 ? "#" : "https://example.com", std::array { "update", "info", "" }[(row + numRows) % 3]);

        window.updateLayout();

        EXPECT_TRUE (window.isVisible());
        EXPECT_EQ (viewport.getBottom(), bottom);
        EXPECT_EQ (viewport.getVerticalScrollBar().isVisible(), scrolls);
        ASSERT_EQ (list.getNumChildComponents(), numRows);

        for (int row = 0; auto* entry : list.getChildren())
        {
            EXPECT_EQ (entry->getBounds(), juce::Rectangle (0, 64 * row, 282, 64));
            // The first row was given "#" in place of an address, so it must not show the pointing
            // hand. The index moves on only after the comparison.
            EXPECT_EQ (entry->getMouseCursor() == juce::MouseCursor::PointingHandCursor, row++ > 0);
        }

        // The window fades in, so the snapshot waits until it is fully opaque.
        ASSERT_TRUE (test::waitUntil ([&] { return window.getAlpha() == 1.0f; }));
        test::saveSnapshot (window, "notifications-" + juce::String (numRows), 2.0f);
        window.hide();
        EXPECT_FALSE (window.isVisible());
    }
}
