#pragma once

#include <juce_core/juce_core.h>

/** The one way in which XML from outside is parsed. Expat reads it, a parser made for untrusted input, and the tree is
    the one that JUCE's own parser builds from the same well-formed document. Each function gives null for a document
    that is not well-formed, has a document type, or exceeds the limits of size, depth and number of nodes.
*/
namespace safexml
{
std::unique_ptr<juce::XmlElement> parse (const juce::String& text);

/** Takes bytes as decodeText() reads them. */
std::unique_ptr<juce::XmlElement> parse (const void* data, size_t numBytes);

std::unique_ptr<juce::XmlElement> parse (const juce::File&);

/** Reads outside bytes as text: UTF-8, or UTF-16 with a byte order mark; other bytes as Windows-1252. At most 2 GiB. */
juce::String decodeText (const void* data, size_t numBytes);
} // namespace safexml
