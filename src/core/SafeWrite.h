#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/** The one way in which files are written: beside the target, and renamed over it when every byte has arrived.
    After a failure the target is as it was and nothing is left behind; the result's message can be shown as it is.
    Missing parent folders are created.
*/
namespace safewrite
{
/** What a target that is a symbolic link stands for. */
enum class Link
{
    followed, ///< The file that it leads to, as for a settings file that the user keeps elsewhere.
    replaced  ///< Itself: the new file takes its place, and the file that it led to stays as it was.
};

/** `write` fills the stream, and returns false to give up. */
[[nodiscard]] juce::Result stream (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write,
                                   Link = Link::followed);

[[nodiscard]] juce::Result xml (const juce::File& target, const juce::XmlElement&, Link = Link::followed);

/** A text as `xml` writes it. XML cannot hold control characters, and each becomes a space. */
juce::String asWrittenInXml (const juce::String&);

/** A copy of a tree with every text and attribute as `xml` writes it. */
juce::XmlElement asWrittenInXml (const juce::XmlElement&);

[[nodiscard]] juce::Result copy (const juce::File& source, const juce::File& target);

/** `shouldContinue` is asked before each chunk, with the share written so far; false gives up. */
[[nodiscard]] juce::Result audio (const juce::File& target, const juce::AudioBuffer<float>& samples, double sampleRate,
                                  juce::AudioFormat& format, int bitsPerSample,
                                  const std::function<bool (double progress)>& shouldContinue = {});
} // namespace safewrite
