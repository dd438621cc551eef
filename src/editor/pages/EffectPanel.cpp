/*
 * Lays out an effect's controls from a list of knobs, and gives the waveshaper a display of its
 * curve that refresh keeps up to date.
 */
#include "editor/pages/EffectPanel.h"

#include "processor/Vyrmoth2AudioProcessor.h"
#include "widgets/MonitorGrid.h"

EffectPanel::EffectPanel (Vyrmoth2AudioProcessor& owner, ControlRegistry& registry, const juce::String& title,
                          juce::RangedAudioParameter* power, const std::vector<Knob>& knobs)
    : PagePanel (owner, registry, title, power, halfHeight)
{
    constexpr int lastKnobX = 407, knobPitch = 120;
    // The row is worked out backwards from its last knob, which stays at 407. Four knobs start at
    // 407 - 360 = 47 and three at 167, which leaves the waveshaper room for its display.
    auto x = lastKnobX - knobPitch * ((int) knobs.size() - 1);

    for (const auto& [caption, parameter] : knobs)
    {
        addSmallKnob (caption, parameter, { x, 21 });
        x += knobPitch;
    }
}

WaveshaperPanel::WaveshaperPanel (Vyrmoth2AudioProcessor& owner, ControlRegistry& registry)
    : EffectPanel (owner, registry, "WAVESHAPER", owner.parameters.waveshaper.enable,
                   { { "SHAPE", owner.parameters.waveshaper.shape },
                     { "CEILING", owner.parameters.waveshaper.ceiling },
                     { "MIX", owner.parameters.waveshaper.mix } })
{
    const Area display (46, 27, 83, 83);
    // The order sets the layers: the grid lies lowest, shows through the translucent curve, and
    // the outline goes on top.
    add<MonitorGrid> (display);
    monitor.setAlpha (0.75f);
    place (monitor, display);
    addDisplayFront (display.expanded (2).withHeight (display.getHeight() + 5), smallCorner);
}

void WaveshaperPanel::refresh()
{
    const auto& parameters = processor.parameters;
    monitor.updateCurve (parameters.waveshaper.shape->getValue(), parameters.waveshaper.ceiling->getValue());
    monitor.setActive (parameters.bypass->get());
}
