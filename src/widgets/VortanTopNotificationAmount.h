#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vortan
{
/** The badge with the number of unread notifications. It sizes itself, and shows nothing for 0. */
class VortanTopNotificationAmount : public juce::Component
{
public:
    VortanTopNotificationAmount();

    void setAmount (int);

    void paint (juce::Graphics&) override;

private:
    int amount = 0;
};
} // namespace vortan
