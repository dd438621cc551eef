#pragma once

#include <juce_core/juce_core.h>

/** The one way in which XML from outside is parsed. JUCE's parser recurses for every level of nesting and expands
    entities without limit, so only plain, shallow documents reach it. Each function gives null for anything else.
*/
namespace safexml
{
std::unique_ptr<juce::XmlElement> parse (const juce::String& text);

/** Takes UTF-8, or UTF-16 with a byte order mark; other bytes are read as Windows-1252. */
std::unique_ptr<juce::XmlElement> parse (const void* data, size_t numBytes);

std::unique_ptr<juce::XmlElement> parse (const juce::File&);
} // namespace safexml
