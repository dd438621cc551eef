#pragma once

#include "widgets/Dialogs.h"

/** The picture of an impulse-response vendor, which offers to open their web page when it is clicked. */
class VendorComponent final : public juce::Component
{
public:
    VendorComponent();

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    const juce::Image picture;
    Dialogs dialogs { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VendorComponent)
};
