/*
 * Links the graph, the spectrum and the enable button to the parameters of one equaliser slot. An
 * edit on the graph arrives in bandChanged(), which writes the moved values into their parameters
 * and then hands the band back to the graph with its new curve. Values from the parameters or from
 * an LFO take the other way, through updateFromModulatedValues() to showBand(), which skips the
 * band the user holds. Until attachParameters() has run there is nothing to write to, so edits and
 * parameter updates are ignored.
 */
#include "panels/equaliser/EQWrapperEditor.h"

#include "widgets/Artwork.h"

#include <algorithm>

namespace
{
constexpr float maxGainDb = 24.0f;

// For each band the frequency that a double-click restores, then the gain range. A range of 0
// clamps the gain to 0 dB, so those two handles only move sideways.
constexpr std::array<FilterGraph::BandLimits, eq::numBands> bandLimits {
    { { 20.0f, 0.0f }, { 100.0f, maxGainDb }, { 600.0f, maxGainDb }, { 3000.0f, maxGainDb }, { 20000.0f, 0.0f } }
};

const juce::Colour spectrumColour { 0x4c6494bc };

/** At the end of its range the high-pass or the low-pass is switched out of the sound, and so it is drawn flat. */
bool isSwitchedOut (std::size_t index, float frequency)
{
    // The small tolerance covers rounding at the ends; the defaults of 20 Hz and 20000 Hz both
    // fall inside it.
    return (index == eq::highPass && frequency < 20.1f) || (index == eq::lowPass && frequency > 19999.9f);
}

juce::IIRCoefficients designBand (std::size_t index, const EqBand& band)
{
    if (index == eq::highPass)
        return juce::IIRCoefficients::makeHighPass (curveSampleRate, band.frequency, band.q);

    if (index == eq::lowPass)
        return juce::IIRCoefficients::makeLowPass (curveSampleRate, band.frequency, band.q);

    const auto gain = juce::Decibels::decibelsToGain (band.gainDb);
    return juce::IIRCoefficients::makePeakFilter (curveSampleRate, band.frequency, band.q, gain);
}

EqBand bandOf (const eq::Values& values, std::size_t index)
{
    return { .frequency = values[eq::frequencyIndex (index)],
             .gainDb = eq::isPeak (index) ? values[eq::gainIndex (index)] : 0.0f,
             .q = values[eq::qIndex (index)] };
}
} // namespace

EQWrapperEditor::EQWrapperEditor() : graph (*this, bandLimits)
{
    spectrum.setFillColour (spectrumColour);
    spectrum.setAlpha (0.9f);

    addAndMakeVisible (grid);
    addAndMakeVisible (spectrum);
    addAndMakeVisible (graph);
    addChildComponent (overlay);
    addChildComponent (enableButton); // Above the overlay, so that it can switch the equaliser back on.
}

void EQWrapperEditor::attachParameters (const Parameters& parametersToUse, juce::RangedAudioParameter& enable,
                                        juce::ActionListener* lockListener)
{
    parameters = parametersToUse;

    using enum artwork::Picture;
    enableButton.setup (&enable, artwork::getImage (powerOff), artwork::getImage (powerOn), 3, 1);
    // Binding again must not leave an earlier window's listener in place beside the new one.
    enableButton.removeAllActionListeners();
    enableButton.addActionListener (lockListener);
    enableButton.setVisible (true);

    updateFromParameters();
}

void EQWrapperEditor::updateFromParameters()
{
    if (! parameters.has_value())
        return;

    eq::Values values;
    std::ranges::transform (*parameters, values.begin(), &vortan::VortanParameterFloat::get);
    updateFromModulatedValues (values);
}

void EQWrapperEditor::updateFromModulatedValues (const eq::Values& values)
{
    enableButton.updateFromParameter();
    // The toggle state has to be refreshed first. The button stays invisible until it is bound, so
    // an unbound panel is not dimmed.
    overlay.setVisible (enableButton.isVisible() && ! enableButton.getToggleState());

    for (std::size_t index = 0; index < eq::numBands; ++index)
        if (index != editedBand)
            showBand (index, bandOf (values, index));
}

void EQWrapperEditor::showBand (std::size_t index, const EqBand& band)
{
    // The graph starts with every band at its default, where each is flat, so it is never behind its values.
    if (band == graph.getBand (index))
        return;

    // A new response passes everything through, so a switched-out band keeps a flat 0 dB curve.
    FilterResponse response;

    if (! isSwitchedOut (index, band.frequency))
        response.setFromIIRCoefficients (designBand (index, band));

    graph.setBand (index, band, response);
}

void EQWrapperEditor::bandChanged (std::size_t index, const EqBand& band)
{
    if (! parameters.has_value())
        return;

    // This refers to the band stored in the graph, which showBand() overwrites, so all the writes
    // must come before it. A plain press changes no value and writes nothing, but still marks the
    // band as held.
    const auto& shown = graph.getBand (index);
    editedBand = index;
    writeInGesture (eq::frequencyIndex (index), band.frequency, shown.frequency);

    if (eq::isPeak (index))
        writeInGesture (eq::gainIndex (index), band.gainDb, shown.gainDb);

    writeInGesture (eq::qIndex (index), band.q, shown.q);
    showBand (index, band);
}

void EQWrapperEditor::writeInGesture (std::size_t valueIndex, float value, float shownValue)
{
    // A value that the user has not moved is left alone: it may be automated, or be shown as an LFO has moved it.
    if (value == shownValue)
        return;

    auto& parameter = *(*parameters)[valueIndex];
    auto& gesture = gestures[valueIndex];

    // The first change creates the gesture and later ones reuse it until bandEditEnded(), so a
    // long drag is one gesture per value.
    if (! gesture.has_value())
        gesture.emplace (parameter);

    gesture->setValue (parameter.convertTo0to1 (value));
}

void EQWrapperEditor::bandEditEnded()
{
    editedBand.reset();

    for (auto& gesture : gestures)
        gesture.reset();
}

void EQWrapperEditor::setSampleRate (double sampleRate)
{
    spectrum.setSampleRate (sampleRate);
}

SpectroscopeComponent* EQWrapperEditor::getVisibleSpectroscope() noexcept
{
    return spectrum.isWanted() ? &spectrum : nullptr;
}

void EQWrapperEditor::resized()
{
    grid.setBounds (getLocalBounds());
    spectrum.setBounds (getLocalBounds().reduced (2, 0));
    // The axis starts 6.5 pixels in and the spectrum 2, which gives an inset of 4.5. It reads the
    // spectrum's position, so the bounds must be set first.
    spectrum.setAxisInset (FilterGraph::plotFor (getLocalBounds()).area.getX() - (float) spectrum.getX());
    graph.setBounds (getLocalBounds());
    overlay.setBounds (getLocalBounds());
}

void EQWrapperEditor::visibilityChanged()
{
    if (isVisible() && getParentComponent() != nullptr)
        spectrum.start();
    else
        spectrum.stop();
}

void EQWrapperEditor::parentHierarchyChanged()
{
    visibilityChanged();

    if (getParentComponent() == nullptr)
    {
        // A panel taken out of its window in mid-drag would otherwise keep its gestures open and
        // go on ignoring updates for the held band.
        bandEditEnded();
        enableButton.removeAllActionListeners();
    }
}
