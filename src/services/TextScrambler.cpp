/*
 * Undoes a shift of each character through a 65-character alphabet, by the position of the
 * matching key character, and then decodes the base-64 text.
 */
#include "services/TextScrambler.h"

namespace
{
// Holds every character of MemoryBlock's base-64 form.
constexpr auto alphabetCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+./";
} // namespace

TextScrambler::TextScrambler (juce::String keyToUse) : key (std::move (keyToUse))
{
    // An empty key would make unscramble divide by zero when it repeats the key.
    jassert (key.isNotEmpty());
}

juce::String TextScrambler::unscramble (const juce::String& text) const
{
    const juce::String alphabet (alphabetCharacters);
    juce::String shiftedBack;

    for (int i = 0; i < text.length(); ++i)
    {
        // "C" with key "E" gives 2 - 4 = -2, which wraps to 63, a dot.
        const auto position = alphabet.indexOfChar (text[i]) - alphabet.indexOfChar (key[i % key.length()]);
        shiftedBack << alphabet[juce::negativeAwareModulo (position, alphabet.length())];
    }

    if (juce::MemoryBlock decoded; decoded.fromBase64Encoding (shiftedBack) && decoded.getSize() > 1)
        return decoded.toString();

    return shiftedBack;
}
