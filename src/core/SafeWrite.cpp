#include "core/SafeWrite.h"

#include "core/Platform.h"

namespace safewrite
{
namespace
{
using juce::File;
using juce::Result;

/** Passes everything on, and remembers a failure: JUCE's writers do not report those of their headers. */
class CheckedStream final : public juce::OutputStream
{
public:
    explicit CheckedStream (OutputStream& streamToFill) : destination (streamToFill) {}

    bool write (const void* data, size_t numBytes) override
    {
        failed |= ! destination.write (data, numBytes);
        length = std::max (length, getPosition());
        return ! failed;
    }

    bool setPosition (juce::int64 position) override
    {
        failed |= ! destination.setPosition (position);
        return ! failed;
    }

    juce::int64 getPosition() override { return destination.getPosition(); }
    void flush() override { destination.flush(); }

    bool hasFailed() const noexcept { return failed; }
    juce::int64 getLength() const noexcept { return length; }

private:
    OutputStream& destination;
    bool failed = false;
    juce::int64 length = 0;
};

/** XML has no way to write these, not even as references, and a reader refuses a document that holds one. */
bool canBeWrittenInXml (juce::juce_wchar c)
{
    return c == '\t' || c == '\n' || c == '\r' || (c >= ' ' && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd)
           || (c >= 0x10000 && c <= 0x10ffff);
}

bool isWritable (const juce::String& text)
{
    for (const auto c : text)
        if (! canBeWrittenInXml (c))
            return false;

    return true;
}

/** What the user pasted may hold control characters, and a file name may too. */
void makeWritable (juce::XmlElement& element)
{
    if (element.isTextElement() && ! isWritable (element.getText()))
        element.setText (asWrittenInXml (element.getText()));

    // Setting an attribute looks it up by name, so only those that change are set.
    for (int index = 0; index < element.getNumAttributes(); ++index)
        if (const auto& value = element.getAttributeValue (index); ! isWritable (value))
            element.setAttribute (element.getAttributeName (index), asWrittenInXml (value));

    for (auto* child : element.getChildIterator())
        makeWritable (*child);
}

Result failure (const File& target, const juce::String& reason)
{
    return Result::fail ("Could not write " + target.getFullPathName() + ": " + reason);
}

Result fill (const File& file, const std::function<bool (juce::OutputStream&)>& write)
{
    juce::FileOutputStream output (file);

    if (output.failedToOpen())
        return output.getStatus();

    CheckedStream checked (output);
    const auto finished = write (checked);
    output.flush();

    if (output.getStatus().failed())
        return output.getStatus();

    // A full disk can also show as a write that is merely short.
    const auto complete = finished && ! checked.hasFailed() && file.getSize() == checked.getLength();
    return complete ? Result::ok() : Result::fail ("the file could not be completed");
}
} // namespace

Result stream (const File& requestedTarget, const std::function<bool (juce::OutputStream&)>& write, Link link)
{
    const auto target = link == Link::followed && requestedTarget.isSymbolicLink() ? requestedTarget.getLinkedTarget()
                                                                                   : requestedTarget;

    if (target == File() || target.isDirectory())
        return failure (target, "that is not the name of a file");

    if (target.exists() && ! target.isSymbolicLink() && ! target.hasWriteAccess())
        return failure (target, "the file is read-only");

    if (const auto created = target.getParentDirectory().createDirectory(); created.failed())
        return failure (target, created.getErrorMessage());

    // Hidden and with an extension of its own, so that a folder scan meanwhile passes it over.
    const juce::TemporaryFile temporary (target, target.getSiblingFile ("." + juce::Uuid().toString() + ".tmp"));

    if (const auto filled = fill (temporary.getFile(), write); filled.failed())
        return failure (target, filled.getErrorMessage());

    return platform::replaceFile (temporary.getFile(), target) ? Result::ok()
                                                               : failure (target, "the file could not be put in place");
}

Result xml (const File& target, const juce::XmlElement& element, Link link)
{
    const auto writable = asWrittenInXml (element);

    return stream (
        target,
        [&] (juce::OutputStream& output)
        {
            writable.writeTo (output);
            return true;
        },
        link);
}

juce::XmlElement asWrittenInXml (const juce::XmlElement& element)
{
    auto writable = element;
    makeWritable (writable);
    return writable;
}

juce::String asWrittenInXml (const juce::String& text)
{
    if (isWritable (text))
        return text;

    juce::String written;
    written.preallocateBytes (text.getNumBytesAsUTF8());

    for (const auto c : text)
        written += canBeWrittenInXml (c) ? c : (juce::juce_wchar) ' ';

    return written;
}

Result copy (const File& source, const File& target)
{
    const auto readFailure = Result::fail ("Could not read " + source.getFullPathName());

    // Opening a pipe waits for a writer, and a device may never end.
    if (! platform::isOrdinaryFile (source))
        return readFailure;

    juce::FileInputStream input (source);

    if (input.failedToOpen())
        return readFailure;

    return stream (target, [&] (juce::OutputStream& output)
                   { return output.writeFromInputStream (input, -1) == input.getTotalLength(); });
}

Result audio (const File& target, const juce::AudioBuffer<float>& samples, double sampleRate, juce::AudioFormat& format,
              int bitsPerSample, const std::function<bool (double)>& shouldContinue)
{
    const auto writeSamples = [&] (juce::OutputStream& output)
    {
        constexpr int chunkSize = 1 << 15;
        const auto length = samples.getNumSamples();

        // A writer deletes the stream that it accepts, so it gets one of its own in front of ours.
        auto writerStream = std::make_unique<CheckedStream> (output);
        const std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (
            writerStream.get(), sampleRate, (unsigned int) samples.getNumChannels(), bitsPerSample, {}, 0));

        if (writer == nullptr)
            return false;

        std::ignore = writerStream.release();

        for (int start = 0; start < length; start += chunkSize)
            if ((shouldContinue && ! shouldContinue ((double) start / length))
                || ! writer->writeFromAudioSampleBuffer (samples, start, std::min (chunkSize, length - start)))
                return false;

        return true;
    };

    return stream (target, writeSamples);
}
} // namespace safewrite
