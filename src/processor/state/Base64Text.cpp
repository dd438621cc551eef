#include "processor/state/Base64Text.h"

juce::String encodeBase64Text (const juce::String& text)
{
    return juce::Base64::toBase64 (text.toRawUTF8(), text.getNumBytesAsUTF8());
}

juce::String decodeBase64Text (const juce::String& base64)
{
    juce::MemoryOutputStream bytes;

    if (! juce::Base64::convertFromBase64 (bytes, base64)
        || ! juce::CharPointer_UTF8::isValidString (static_cast<const char*> (bytes.getData()),
                                                    (int) bytes.getDataSize()))
        return {};

    return bytes.toUTF8();
}
