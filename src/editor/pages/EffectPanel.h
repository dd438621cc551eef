#pragma once

#include "editor/pages/PagePanel.h"
#include "widgets/WaveShaperMonitor.h"

/** The controls of one effect: its switch and a row of up to four knobs, which ends at the panel's right. */
class EffectPanel : public PagePanel
{
public:
    struct Knob
    {
        const char* caption;
        juce::RangedAudioParameter* parameter;
    };

    EffectPanel (Vyrmoth2AudioProcessor&, ControlRegistry&, const juce::String& title,
                 juce::RangedAudioParameter* power, const std::vector<Knob>&);
};

/** The waveshaper's panel shows its transfer curve in the place of a first knob. */
class WaveshaperPanel final : public EffectPanel
{
public:
    WaveshaperPanel (Vyrmoth2AudioProcessor&, ControlRegistry&);

    void refresh() override;

private:
    WaveShaperMonitor monitor;
};
