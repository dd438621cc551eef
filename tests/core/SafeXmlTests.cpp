/*
 * Compares the parser with JUCE's on well-formed text, then checks the encodings it takes, the
 * limits it sets and the malformed input it turns down. Refusal shows as a null pointer. Text goes
 * in as a String, raw bytes with an explicit length.
 */
#include "core/SafeXml.h"
#include "support/Test.h"

using juce::String;

namespace
{
String nested (int depth, const char* opening = "<a>", const char* closing = "</a>")
{
    return String::repeatedString (opening, depth) + String::repeatedString (closing, depth);
}

/** Takes a literal's bytes up to its terminating zero, and no further. */
template <size_t size>
std::unique_ptr<juce::XmlElement> parseBytes (const char (&bytes)[size])
{
    // Taken from the array's size and not by looking for a zero, since the UTF-16 literal has
    // zeros in the middle.
    return safexml::parse (bytes, size - 1);
}
} // namespace

TEST (SafeXml, BuildsTheTreeThatJucesParserBuilds)
{
    for (const auto* text : {
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<a b=\"S&amp;H &#x41;&gt;&#10;\" "
             "c='&quot;&apos;&lt;'>\r\n"
             "  <c d=\"&#233;\"/>\r\n  text &#233; \xc3\xa9\r\n<!-- note -->more\r\n  <![CDATA[<raw> & ]]>  "
             "<![CDATA[]]> after\r\n</a>\r\n",
             "<a>\n  <b>  </b>\n  <!-- only whitespace and comments -->\n  &#32;<c/>\t\n</a>",
             "<a>one\r\ntwo\rthree<b/>  x  <![CDATA[y]]> z </a>",
             "<!-- before --><a:b c.d-e_f=\"1\"/><!-- after -->\n",
         })
    {
        const auto ours = safexml::parse (String::fromUTF8 (text));
        const auto juces = juce::parseXML (String::fromUTF8 (text));

        ASSERT_NE (ours, nullptr) << text;
        EXPECT_EQ (ours->toString(), juces->toString()) << text;
    }
}

TEST (SafeXml, ReadsTheEncodingsThatJucesReaderTookIn)
{
    // A lambda without a result, as ASSERT_NE can only return from such a function; it keeps a
    // null root from being dereferenced.
    const auto expectAttribute = [] (std::unique_ptr<juce::XmlElement> root, const String& value)
    {
        ASSERT_NE (root, nullptr);
        EXPECT_EQ (root->getStringAttribute ("b"), value);
    };

    const auto acute = String::fromUTF8 ("\xc3\xa9");
    expectAttribute (parseBytes ("\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-8\"?><a b=\"\xc3\xa9\"/>"), acute);
    expectAttribute (parseBytes ("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a b=\"\xe9\"/>"), acute);
    expectAttribute (parseBytes ("\xff\xfe<\0a\0 \0b\0=\0'\0\xe9\0'\0/\0>\0"), acute);
    expectAttribute (parseBytes (" \r\n<?xml version=\"1.0\"?><a b=\"x\"/>"), "x");
    // Half a million references are two million characters of input, yet they stay within the
    // limits and have to be expanded in full.
    expectAttribute (safexml::parse (String ("<a b='") + String::repeatedString ("&lt;", 500'000) + "'/>"),
                     String::repeatedString ("<", 500'000));

    // JUCE's parser never returns from an instruction inside the root that text follows.
    const auto withInstruction = safexml::parse (String ("<a><?b?>c</a>"));
    ASSERT_NE (withInstruction, nullptr);
    EXPECT_EQ (withInstruction->getAllSubText(), "c");
}

TEST (SafeXml, RefusesWhatIsNotWellFormedOrTooLarge)
{
    const auto manyChildren = [] (int number) { return "<a>" + String::repeatedString ("<b/>", number) + "</a>"; };

    // Depth 32 is the deepest allowed, and 9,999 children plus their root make 10,000 elements,
    // the most allowed. The list below goes one past each.
    EXPECT_NE (safexml::parse (nested (32)), nullptr);
    EXPECT_NE (safexml::parse (manyChildren (9'999)), nullptr);

    // Two of the deep inputs hide markup in an attribute value or a comment: a depth count that
    // took the "/>" or "</a>" there for real would stay low and let them through. The message
    // shows only the first 40 characters because some texts are huge.
    for (const auto& text :
         { nested (33), nested (200'000), nested (200'000, "<a b='/>'>"), nested (200'000, "<a><!-- </a> -->"),
           manyChildren (10'000), "<a b='" + String::repeatedString ("x", 4 << 20) + "'/>",
           String ("<!DOCTYPE a [<!ENTITY b '&b;'>]><a>&b;</a>"), String ("<!DOCTYPE a><a/>"),
           String ("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/hostname'>]><a>&e;</a>"), String ("<a <!--/>--> >"),
           String ("<a b='&#x"), String ("<a>"), String ("<a></b>"), String ("<a/>junk"), String ("<a>&nbsp;</a>"),
           String ("<a b='1' b='2'/>"), String() })
        EXPECT_EQ (safexml::parse (text), nullptr) << text.substring (0, 40);
}

// The bytes C0 BC decode to 3C, the code of "<", but in two bytes where one would do, which UTF-8
// forbids.
TEST (SafeXml, ReadsBytesNoFurtherThanTheyGoAndNoOtherwiseThanTheySay)
{
    // JUCE's decoder reads an over-long "<": here it begins an instruction, which JUCE's parser never got past.
    EXPECT_EQ (parseBytes ("<a>\xc0\xbc?b?>c</a>"), nullptr);

    // JUCE's decoder looks one byte past a byte order mark with nothing after it.
    const std::vector<char> byteOrderMark { '\xef', '\xbb', '\xbf' };
    // A vector holds exactly these three bytes; a literal would have a zero behind them that hides
    // a read past the end.
    EXPECT_EQ (safexml::parse (byteOrderMark.data(), byteOrderMark.size()), nullptr);
}
