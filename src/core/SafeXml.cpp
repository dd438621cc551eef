#include "core/SafeXml.h"

#include <charconv>
#include <string_view>

namespace safexml
{
namespace
{
constexpr int maximumDepth = 32;
constexpr int maximumNames = 10'000;     // of elements and attributes: the time to take them in grows with their square
constexpr size_t maximumBytes = 4 << 20; // some forty times a state with all its snapshots
constexpr size_t maximumRereadBytes = 1 << 28; // at each entity, the real parser goes over the text before it again

/** Walks a document's markup without recursion. Where its grammar is unsure it refuses, so that the real parser
    cannot see another structure in what it accepts.
*/
class MarkupScanner
{
public:
    explicit MarkupScanner (std::string_view document) : rest (document) {}

    /** True when the root element closes within the depth limit, with no document type and no unknown entity. */
    bool isPlainDocument()
    {
        while (skipTextUntil ('<'))
        {
            if (! skipMarkup() || depth < 0 || depth > maximumDepth)
                return false;

            if (hasRoot && depth == 0)
                return true;
        }

        return false;
    }

private:
    static constexpr std::string_view whitespace = " \t\r\n";

    bool skipMarkup()
    {
        if (skip ("!--"))
            return skipPast ("-->");

        // Inside an element, an instruction that is followed by text sends the real parser into an endless loop.
        if (skip ("?"))
            return ! hasRoot && skipPast ("?>");

        if (skip ("![CDATA["))
            return skipPast ("]]>");

        if (skip ("/"))
        {
            --depth;
            return skipPast (">");
        }

        hasRoot = true;
        return skipName() && skipRestOfStartTag();
    }

    bool skipRestOfStartTag()
    {
        for (;;)
        {
            skipAnyOf (whitespace);

            if (skip ("/>"))
                return true;

            if (skip (">"))
            {
                ++depth;
                return true;
            }

            if (! skipAttribute())
                return false;
        }
    }

    bool skipAttribute()
    {
        if (! skipName())
            return false;

        skipAnyOf (whitespace);

        if (! skip ("="))
            return false;

        skipAnyOf (whitespace);
        return skip ("\"") ? skipTextUntil ('"') : skip ("'") && skipTextUntil ('\'');
    }

    /** Also skips the delimiter. */
    bool skipTextUntil (char delimiter)
    {
        for (const auto sizeAtStart = rest.size(); ! rest.empty();)
        {
            const auto character = rest.front();
            rest.remove_prefix (1);

            if (character == delimiter)
                return true;

            if (character == '&'
                && ((numRereadBytes += sizeAtStart - rest.size()) > maximumRereadBytes || ! skipEntity()))
                return false;
        }

        return false;
    }

    bool skipEntity()
    {
        if (skip ("#x"))
            return skipCharacterCode (16);

        if (skip ("#"))
            return skipCharacterCode (10);

        return skip ("amp;") || skip ("lt;") || skip ("gt;") || skip ("quot;") || skip ("apos;");
    }

    bool skipCharacterCode (int base)
    {
        constexpr ptrdiff_t mostDigits = 8;
        constexpr unsigned int lastCodePoint = 0x10ffff;

        unsigned int code = 0;
        const auto numDigits = std::from_chars (rest.data(), rest.data() + rest.size(), code, base).ptr - rest.data();
        rest.remove_prefix ((size_t) numDigits);

        return numDigits <= mostDigits && code > 0 && code <= lastCodePoint && skip (";");
    }

    bool skipName()
    {
        return ++numNames <= maximumNames
               && skipAnyOf ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-:.");
    }

    bool skipAnyOf (std::string_view characters)
    {
        const auto count = std::min (rest.find_first_not_of (characters), rest.size());
        rest.remove_prefix (count);
        return count > 0;
    }

    bool skip (std::string_view prefix) { return rest.starts_with (prefix) && skipPast (prefix); }

    bool skipPast (std::string_view terminator)
    {
        const auto position = rest.find (terminator);

        if (position == std::string_view::npos)
            return false;

        rest.remove_prefix (position + terminator.size());
        return true;
    }

    std::string_view rest;
    int depth = 0, numNames = 0;
    size_t numRereadBytes = 0;
    bool hasRoot = false;
};
} // namespace

std::unique_ptr<juce::XmlElement> parse (const juce::String& text)
{
    const std::string_view bytes (text.toRawUTF8());

    if (bytes.size() > maximumBytes || ! juce::CharPointer_UTF8::isValidString (bytes.data(), (int) bytes.size())
        || ! MarkupScanner (bytes).isPlainDocument())
        return nullptr;

    return juce::parseXML (text);
}

std::unique_ptr<juce::XmlElement> parse (const void* data, size_t numBytes)
{
    return numBytes <= maximumBytes ? parse (juce::String::createStringFromData (data, (int) numBytes)) : nullptr;
}

std::unique_ptr<juce::XmlElement> parse (const juce::File& file)
{
    // The size also keeps out pipes and devices, which report none and could block for ever.
    const auto size = file.getSize();
    juce::MemoryBlock data;

    if (size <= 0 || (size_t) size > maximumBytes || ! file.loadFileAsData (data))
        return nullptr;

    return parse (data.getData(), data.getSize());
}
} // namespace safexml
