#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vortan
{
/** A column of notices that grows with its rows. */
class NotificationList : public juce::Component
{
public:
    static constexpr int rowHeight = 64;

    /** One notice. A click opens its link, unless that is empty or "#". */
    class NotificationEntry : public juce::Component
    {
    public:
        void setContent (const juce::String& title, const juce::String& text, const juce::String& newLink,
                         const juce::String& tag);

        /** Every row but the last has a line under it. */
        void setLast (bool shouldBeLast);

        void paint (juce::Graphics&) override;
        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;
        void mouseDown (const juce::MouseEvent&) override;

    private:
        bool hasLink() const;
        void setHovered (bool shouldBeHovered);

        juce::AttributedString content;
        juce::Path icon;
        juce::String link;
        bool isLast = true, hovered = false;
    };

    void addEntry (const juce::String& title, const juce::String& text, const juce::String& link,
                   const juce::String& tag);

    void clear();
    int getNumEntries() const noexcept { return entries.size(); }

    void resized() override;

private:
    juce::OwnedArray<NotificationEntry> entries;
};
} // namespace vortan
