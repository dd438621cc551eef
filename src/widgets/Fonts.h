#pragma once

#include <juce_graphics/juce_graphics.h>

/** The embedded Open Sans, in which every text is drawn.

    The framework asks only the process's default look-and-feel for typefaces, and a plug-in leaves that one alone.
    A plain juce::Font therefore comes out in a system typeface, as does one of these after boldened() or withStyle():
    take the font of a text editor or a graphics context from here. Our look-and-feels convert a label's font.
*/
namespace Fonts
{
juce::Font regular (float height);
juce::Font bold (float height);

/** Open Sans at another font's height. Only a font that is bold and nothing else gets the bold typeface. */
juce::Font matching (const juce::Font&);

/** As much of the end of a text as fits a width, after an ellipsis: of a path, the file's name matters most. */
juce::String fitEnd (const juce::String& text, const juce::Font&, int width);
} // namespace Fonts
