/*
 * Shows the processor's parameters in JUCE's generic editor.
 */
#include "processor/Vyrmoth2AudioProcessor.h"

juce::AudioProcessorEditor* Vyrmoth2AudioProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}
