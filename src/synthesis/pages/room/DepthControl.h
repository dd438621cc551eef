#pragma once

#include "synthesis/pages/room/RoomEdit.h"
#include "widgets/RoundedBox.h"
#include "widgets/SectionHeading.h"

/** Sets the highest order of the early reflections. */
class DepthControl final : public juce::Component
{
public:
    explicit DepthControl (RoomEdit);

    /** A stored depth of 0 shows as 1, the least that can be chosen here. */
    void show (int reflectionDepth);

    void resized() override;

private:
    SectionHeading heading { "REFLECTION DEPTH" };
    vortan::RoundedBox frame { vortan::RoundedBox::Style::field };
    juce::Slider slider { juce::Slider::LinearBar, juce::Slider::TextBoxLeft };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DepthControl)
};
