/*
 * Climbs the parents to the first component whose parent is missing, on the desktop or a plug-in
 * editor.
 */
#include "widgets/OverlayHost.h"

#include <juce_audio_processors/juce_audio_processors.h>

juce::Component& findOverlayHost (juce::Component& component)
{
    auto* parent = component.getParentComponent();

    if (parent == nullptr || parent->isOnDesktop() || dynamic_cast<juce::AudioProcessorEditor*> (parent) != nullptr)
        return component;

    return findOverlayHost (*parent);
}
