#pragma once

#include "widgets/NotificationList.h"

namespace vortan
{
/** Dims its parent and shows the notices in a panel, until a click lands outside their rows.

    Add it hidden, with the parent's bounds; fill it; then call updateLayout() to show it.
*/
class NotificationWindow : public juce::Component
{
public:
    NotificationWindow();

    void clearNotifications();

    void addNotification (const juce::String& title, const juce::String& text, const juce::String& link,
                          const juce::String& tag);

    /** Sizes the panel to its rows and fades in. */
    void updateLayout();

    /** The panel hangs below this point, which its right edge lines up with. */
    void setAnchor (int right, int top);

    void hide();

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    bool needsScrollBar() const noexcept;
    juce::Rectangle<int> getPanelBounds() const;

    juce::ComponentAnimator animator;
    NotificationList list;
    juce::Viewport viewport;
    juce::Point<int> anchor;
};
} // namespace vortan
