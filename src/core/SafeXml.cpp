#include "core/SafeXml.h"

#include <expat.h>

#include <string_view>
#include <vector>

namespace safexml
{
namespace
{
constexpr size_t maximumDepth = 32;
constexpr int maximumNodes = 10'000;     // elements, attributes and texts: JUCE's tree appends each in linear time
constexpr size_t maximumBytes = 4 << 20; // some forty times a state with all its snapshots

/** Builds JUCE's tree from what expat reports, as JUCE's own parser builds it from a well-formed document: text that
    is only whitespace is dropped, and each CDATA section becomes a text element of its own.
*/
class TreeBuilder
{
public:
    TreeBuilder()
    {
        if (parser == nullptr)
            return;

        XML_SetUserData (parser.get(), this);
        XML_SetElementHandler (parser.get(), startElement, endElement);
        XML_SetCharacterDataHandler (parser.get(), characterData);
        XML_SetCdataSectionHandler (parser.get(), startCdata, endCdata);
        XML_SetStartDoctypeDeclHandler (parser.get(), startDoctype);
    }

    /** Null unless the document is well-formed and within the limits. */
    std::unique_ptr<juce::XmlElement> build (std::string_view document)
    {
        if (parser == nullptr || document.size() > maximumBytes
            || XML_Parse (parser.get(), document.data(), (int) document.size(), XML_TRUE) != XML_STATUS_OK || refused)
            return nullptr;

        return std::move (root);
    }

private:
    static void XMLCALL startElement (void* self, const XML_Char* name, const XML_Char** attributes)
    {
        static_cast<TreeBuilder*> (self)->open (name, attributes);
    }

    static void XMLCALL endElement (void* self, const XML_Char*) { static_cast<TreeBuilder*> (self)->close(); }

    static void XMLCALL characterData (void* self, const XML_Char* text, int length)
    {
        static_cast<TreeBuilder*> (self)->text.append (text, (size_t) length);
    }

    static void XMLCALL startCdata (void* self) { static_cast<TreeBuilder*> (self)->addText (false); }
    static void XMLCALL endCdata (void* self) { static_cast<TreeBuilder*> (self)->addText (true); }

    /** Entities of a document type could expand without limit, and name files to read. */
    static void XMLCALL startDoctype (void* self, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        static_cast<TreeBuilder*> (self)->refuse();
    }

    void open (const XML_Char* name, const XML_Char** attributes)
    {
        addText (false);

        if (refused)
            return;

        // Counted before they are taken in. Expat lists the attributes as names and values, one after the other.
        numNodes += 1 + XML_GetSpecifiedAttributeCount (parser.get()) / 2;

        if (numNodes > maximumNodes || openElements.size() == maximumDepth)
            return refuse();

        auto element = std::make_unique<juce::XmlElement> (juce::String::fromUTF8 (name));

        for (; *attributes != nullptr; attributes += 2)
            element->setAttribute (juce::String::fromUTF8 (attributes[0]), juce::String::fromUTF8 (attributes[1]));

        openElements.push_back (adopt (std::move (element)));
    }

    void close()
    {
        addText (false);

        if (! refused)
            openElements.pop_back();
    }

    /** Takes in the text read since the last markup. Only a CDATA section is kept when it is blank. */
    void addText (bool isCdata)
    {
        const auto content = juce::String::fromUTF8 (text.data(), (int) text.size());
        text.clear();

        if (refused || ! (isCdata || content.containsNonWhitespaceChars()))
            return;

        if (++numNodes > maximumNodes)
            return refuse();

        adopt (std::unique_ptr<juce::XmlElement> (juce::XmlElement::createTextElement (content)));
    }

    /** Makes the element the root, or the last child of the innermost open element. */
    juce::XmlElement* adopt (std::unique_ptr<juce::XmlElement> element)
    {
        auto* added = element.get();

        if (openElements.empty())
            root = std::move (element);
        else
            openElements.back()->addChildElement (element.release());

        return added;
    }

    /** Expat may still report what it has read; the handlers then ignore it. */
    void refuse()
    {
        refused = true;
        XML_StopParser (parser.get(), XML_FALSE);
    }

    const std::unique_ptr<XML_ParserStruct, decltype (&XML_ParserFree)> parser {
        XML_ParserCreate ("UTF-8"), // the text has been decoded as JUCE's reader did, whatever its declaration says
        XML_ParserFree
    };

    std::unique_ptr<juce::XmlElement> root;
    std::vector<juce::XmlElement*> openElements;
    std::string text;
    int numNodes = 0;
    bool refused = false;
};
} // namespace

std::unique_ptr<juce::XmlElement> parse (const juce::String& text)
{
    std::string_view document (text.toRawUTF8(), text.getNumBytesAsUTF8());

    // JUCE's parser allowed blank lines before the declaration, which must otherwise come first.
    document.remove_prefix (std::min (document.find_first_not_of (" \t\r\n"), document.size()));

    return TreeBuilder().build (document);
}

std::unique_ptr<juce::XmlElement> parse (const void* data, size_t numBytes)
{
    return numBytes <= maximumBytes ? parse (decodeText (data, numBytes)) : nullptr;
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

juce::String decodeText (const void* data, size_t numBytes)
{
    // JUCE's decoder looks one byte past the end of bytes that hold nothing after a byte order mark.
    juce::MemoryBlock terminated (data, numBytes);
    terminated.append ("", 1);
    return juce::String::createStringFromData (terminated.getData(), (int) numBytes);
}
} // namespace safexml
