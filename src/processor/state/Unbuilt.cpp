/*
 * Three processor methods with empty bodies: a call changes nothing.
 */
#include "processor/Vyrmoth2AudioProcessor.h"

void Vyrmoth2AudioProcessor::getStateInformation (juce::MemoryBlock&) {}
void Vyrmoth2AudioProcessor::setStateInformation (const void*, int) {}
void Vyrmoth2AudioProcessor::recallSnapshot (int) {}
