#include "core/HostText.h"

#include "core/Platform.h"

namespace
{
/** The number of bytes of the well-formed UTF-8 sequence at the start, or 0. JUCE accepts more, such as an overlong
    zero, on which its own strings then write past their end.
*/
size_t measureSequence (std::span<const uint8_t> bytes)
{
    const auto lead = bytes[0];

    if (lead < 0x80)
        return 1;

    const size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                          : lead >= 0xe0 && lead <= 0xef ? 3
                          : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                         : 0;

    if (length == 0 || bytes.size() < length)
        return 0;

    uint32_t codePoint = lead & (0x7fu >> length);

    for (size_t i = 1; i < length; ++i)
    {
        if ((bytes[i] & 0xc0) != 0x80)
            return 0;

        codePoint = (codePoint << 6) | (bytes[i] & 0x3fu);
    }

    constexpr uint32_t smallest[] { 0, 0, 0x80, 0x800, 0x10000 };
    const auto isSurrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    return codePoint >= smallest[length] && codePoint <= 0x10ffff && ! isSurrogate ? length : 0;
}

bool isWellFormedUtf8 (std::span<const uint8_t> bytes)
{
    while (! bytes.empty())
    {
        const auto length = measureSequence (bytes);

        if (length == 0)
            return false;

        bytes = bytes.subspan (length);
    }

    return true;
}
} // namespace

juce::String readHostText (const char* text)
{
    if (text == nullptr)
        return {};

    const auto size = std::strlen (text);

    if (isWellFormedUtf8 ({ reinterpret_cast<const uint8_t*> (text), size }))
        return juce::String::fromUTF8 (text, (int) size);

    return platform::decodeSystemText (text, size);
}
