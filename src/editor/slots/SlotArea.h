#pragma once

#include "editor/slots/SlotView.h"

/** The boxes of the waveform and the equaliser, with both slots' views in them and the switch for the photo. */
class SlotArea final : public Section
{
public:
    SlotArea (Vyrmoth2AudioProcessor&, ControlRegistry&);

    void refresh() override;

private:
    std::vector<SlotView*> views;
    juce::Button* photoButton = nullptr;
};
