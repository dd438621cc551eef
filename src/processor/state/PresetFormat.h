#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The XML tree of a preset file, which is also the body of the host state, a snapshot and the clipboard text.
    docs/formats.md describes it. Any thread.
*/
namespace presetFormat
{
inline constexpr auto fileExtension = ".vzp";

inline constexpr auto rootTag = "Vyrmoth2_SETTINGS";
inline constexpr auto stateTag = "STATE";
inline constexpr auto attributesTag = "ATTRIBUTES";

// Of the STATE element, beside one for each parameter
inline constexpr std::array waveFile { "WaveFile", "WaveFile2" };
inline constexpr auto photoFile = "PhotoFile";
inline constexpr auto currentIrInEditor = "CurrentIRinEditor";
inline constexpr auto convolutionMode = "ConvolutionMode";
inline constexpr auto generatorPrefix = "Generator_";
inline constexpr auto room = "SPACESIM";
inline constexpr auto version = "Version";

// Of the ATTRIBUTES element, and of the host state's root
inline constexpr auto category = "Category";
inline constexpr auto tags = "Tags";
inline constexpr auto rating = "Rating";
inline constexpr auto author = "Author";

// Of the host state's root only
inline constexpr auto presetPath = "Preset";
inline constexpr auto bank = "Bank";
inline constexpr auto parameterLocks = "ParameterLock";
inline constexpr auto snapshots = "Snapshot";

/** Stands between the entries of a list that is held in one attribute. */
inline constexpr auto listSeparator = "|";

/** An empty text has no entries. */
juce::StringArray splitList (const juce::String& text);

/** What describes a preset in the browser. */
struct Attributes
{
    juce::String category, tags, rating, author;

    bool operator== (const Attributes&) const = default;
};

/** Reads the four attributes of an ATTRIBUTES element; a missing one is empty. */
Attributes readAttributes (const juce::XmlElement& element);

/** True for the root of this product's tree, or of its first generation's, that holds a STATE: nothing of one
    without it is taken.
*/
bool isStateTree (const juce::XmlElement& root);

/** Puts a tree together from a STATE element, which it stamps with this version, and the preset's description. */
juce::XmlElement createTree (juce::XmlElement state, const Attributes& attributes);

/** The name under which a parameter is stored: its own, without spaces. */
juce::String getKey (const juce::AudioProcessorParameter& parameter);

/** Stores a choice as its text, and any other parameter as its normalised value. */
void writeParameter (juce::XmlElement& state, const juce::AudioProcessorParameter& parameter);

/** The parameter's normalised value, within 0..1; its default when the element holds nothing usable.
    An element without a version is of the first generation, and its value is converted.
*/
float readParameter (const juce::XmlElement& state, const juce::AudioProcessorParameter& parameter);
} // namespace presetFormat
