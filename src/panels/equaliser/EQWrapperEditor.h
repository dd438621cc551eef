#pragma once

#include "core/Gesture.h"
#include "core/VortanParameterFloat.h"
#include "panels/equaliser/DisabledOverlay.h"
#include "panels/equaliser/FilterGraph.h"
#include "widgets/SpectroscopeComponent.h"
#include "widgets/VortanButton.h"

#include <array>
#include <optional>

/** The equaliser panel of one slot: the graph over a live spectrum, and the switch.

    The processor owns it, so it outlives the windows that show it. The spectrum runs while the panel is a visible
    child of a window. On leaving the window the panel ends a gesture under way and forgets the window's listener.

    Message thread only, except where noted.
*/
class EQWrapperEditor final : public juce::Component, private FilterGraph::Listener
{
public:
    using Parameters = std::array<vortan::VortanParameterFloat*, eq::numValues>;

    EQWrapperEditor();

    /** Binds the panel. The listener, which may be null, receives the lock messages of the switch. */
    void attachParameters (const Parameters&, juce::RangedAudioParameter& enable, juce::ActionListener*);

    /** Shows the parameters' values. Repaints only what changed, and leaves a band alone while it is held. */
    void updateFromParameters();

    /** The same for values that an LFO has moved. */
    void updateFromModulatedValues (const eq::Values&);

    /** Locking this button locks the whole equaliser. */
    vortan::VortanButton& getEnableButton() { return enableButton; }

    /** The host's rate, which scales the spectrum. Any thread. */
    void setSampleRate (double);

    /** The spectrum display while someone can see it, otherwise null. Any thread: it only reads an atomic flag. */
    SpectroscopeComponent* getVisibleSpectroscope() noexcept;

    void resized() override;
    void visibilityChanged() override;
    void parentHierarchyChanged() override;

private:
    void bandChanged (std::size_t band, const EqBand&) override;
    void bandEditEnded() override;

    void showBand (std::size_t band, const EqBand&);
    void writeInGesture (std::size_t valueIndex, float value, float shownValue);

    std::optional<Parameters> parameters;
    std::optional<std::size_t> editedBand;
    std::array<std::optional<vortan::Gesture>, eq::numValues> gestures;

    FilterGraphLines grid;
    SpectroscopeComponent spectrum;
    FilterGraph graph;
    DisabledOverlay overlay { FilterGraph::cornerSize };
    vortan::VortanButton enableButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EQWrapperEditor)
};
