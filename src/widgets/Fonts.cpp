/*
 * Loads the two embedded typefaces together on first use, and makes its fonts from that shared
 * pair. It also shortens a text from the front until it fits a width.
 */
#include "widgets/Fonts.h"

#include <BinaryData.h>

namespace
{
/** Lives until the framework shuts down, which is before its font machinery goes. */
class EmbeddedTypefaces : private juce::DeletedAtShutdown
{
public:
    // Resets the singleton's pointer, which would otherwise still point at the deleted object.
    ~EmbeddedTypefaces() override { clearSingletonInstance(); }

    const juce::Typeface::Ptr regular =
        juce::Typeface::createSystemTypefaceFor (BinaryData::OpenSansRegular_ttf, BinaryData::OpenSansRegular_ttfSize);
    const juce::Typeface::Ptr bold =
        juce::Typeface::createSystemTypefaceFor (BinaryData::OpenSansBold_ttf, BinaryData::OpenSansBold_ttfSize);

    // The false lets getInstance create the object again after it has been deleted.
    JUCE_DECLARE_SINGLETON (EmbeddedTypefaces, false)
};

JUCE_IMPLEMENT_SINGLETON (EmbeddedTypefaces)
} // namespace

juce::Font Fonts::regular (float height)
{
    return juce::Font (EmbeddedTypefaces::getInstance()->regular).withHeight (height);
}

juce::Font Fonts::bold (float height)
{
    return juce::Font (EmbeddedTypefaces::getInstance()->bold).withHeight (height);
}

juce::Font Fonts::matching (const juce::Font& font)
{
    const auto converted =
        font.getStyleFlags() == juce::Font::bold ? bold (font.getHeight()) : regular (font.getHeight());
    // Only the height and the extra kerning carry over; an underline or a horizontal scale is
    // lost.
    return converted.withExtraKerningFactor (font.getExtraKerningFactor());
}

juce::String Fonts::fitEnd (const juce::String& text, const juce::Font& font, int width)
{
    const auto ellipsis = juce::String::charToString (0x2026);
    // A text that fits is returned as it is, without an ellipsis. If nothing fits, the ellipsis
    // alone remains, even where it is wider than the width.
    auto fitted = text;

    // No character is narrower than a pixel, which bounds the search.
    for (int length = std::min (text.length(), width); length >= 0 && font.getStringWidth (fitted) > width; --length)
        fitted = ellipsis + text.getLastCharacters (length);

    return fitted;
}
