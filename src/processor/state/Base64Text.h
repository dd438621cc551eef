#pragma once

#include <juce_core/juce_core.h>

// XML that is nested in an attribute travels as standard Base64 of its UTF-8 text.

juce::String encodeBase64Text (const juce::String& text);

/** Empty unless the input is Base64, and holds UTF-8. */
juce::String decodeBase64Text (const juce::String& base64);
