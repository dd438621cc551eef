#pragma once

#include "browser/PhotoComponent.h"
#include "editor/controls/Section.h"
#include "panels/equaliser/DisabledOverlay.h"

/** The response's photo, in the waveform's place or enlarged over the dimmed window. It spans the whole window. */
class PhotoSection final : public Section, private juce::ChangeListener
{
public:
    PhotoSection (Vyrmoth2AudioProcessor&, ControlRegistry&);

    void refresh() override;
    void childBoundsChanged (juce::Component*) override;

    /** The photo has been enlarged (true) or docked. */
    std::function<void (bool)> onEnlarged;

private:
    void updatePhoto();
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    DisabledOverlay veil;
    PhotoComponent photo;
    juce::String decodedPath;
};
