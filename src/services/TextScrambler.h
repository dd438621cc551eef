#pragma once

#include <juce_core/juce_core.h>

/** Reveals a text that is kept out of plain sight in the binary. This is obfuscation, and protects no secret. */
class TextScrambler
{
public:
    /** The key must not be empty. */
    explicit TextScrambler (juce::String keyToUse);

    juce::String unscramble (const juce::String& text) const;

private:
    juce::String key;
};
