#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <mutex>
#include <optional>

namespace host
{
struct Layout
{
    int inputChannels = 2, outputChannels = 2;
};

struct Transport
{
    bool isPlaying = true;
    double tempo = 120.0;
    double seconds = 0.0;
};

/** In pixels. */
struct WindowSize
{
    int width = 0, height = 0;

    bool operator== (const WindowSize&) const = default;
};

/** Something that a plug-in told its host about a parameter. */
struct ParameterReport
{
    enum class Kind
    {
        gestureBegin,
        value,
        gestureEnd
    };

    Kind kind;
    int parameter;
    double value = 0.0;

    bool operator== (const ParameterReport&) const = default;
};

/** An instance of a built plug-in, reached only through its format's binary interface.

    The thread that creates it is its main thread, which alone may call whatever does not say otherwise.
    Constructors throw std::runtime_error when the file does not load.
*/
class HostedPlugin
{
public:
    virtual ~HostedPlugin() = default;

    virtual int getNumParameters() const = 0;
    virtual juce::String getParameterName (int parameter) const = 0;
    virtual double getValue (int parameter) const = 0;
    virtual juce::String getText (int parameter) const = 0;

    /** Throws when there is no parameter of that name. */
    int findParameter (const juce::String& name) const;

    /** Any thread. The plug-in has the value by the next block, flush or activation. */
    virtual void setValue (int parameter, double value) = 0;

    /** Like setValue, with the value that the plug-in reads from the text. */
    virtual void setText (int parameter, const juce::String& text) = 0;

    /** Exchanges parameter changes without audio. Not during a block. */
    virtual void flush() = 0;

    /** What the plug-in has reported since the last call. Any thread. */
    std::vector<ParameterReport> takeReports();

    /** Returns whether the plug-in accepts the layout. Only while inactive. */
    virtual bool setLayout (Layout) = 0;

    virtual void activate (double sampleRate, int maxBlockSize) = 0;
    virtual void deactivate() = 0;

    /** One block of the output's length, on one thread at a time. The two buffers may share their memory. */
    virtual void process (const juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output,
                          const std::optional<Transport>&) = 0;

    /** Processes any length in place, in blocks, with no transport. */
    void processInBlocks (juce::AudioBuffer<float>& audio, int blockSize);

    /** Any thread, one at a time. */
    virtual juce::MemoryBlock saveState() = 0;
    virtual void loadState (const juce::MemoryBlock&) = 0;

    /** The state as the XML tree that it holds. */
    juce::XmlElement saveStateXml();
    void loadStateXml (const juce::XmlElement&);

    /** Shows the editor inside a window of the system's own kind: an X11 window, or a window handle on Windows.
        Gives its size, or nothing if it did not open.
    */
    virtual std::optional<WindowSize> openEditor (std::uintptr_t parentWindow) = 0;
    virtual void closeEditor() = 0;

    /** Called when the editor wants another size; returns whether it may have it. */
    std::function<bool (WindowSize)> onResizeRequest;

    /** Gives the plug-in the main-thread time that its format promises. */
    virtual void idle() = 0;

protected:
    /** Any thread. */
    void addReport (ParameterReport);

private:
    std::mutex reportsMutex;
    std::vector<ParameterReport> reports;
};
} // namespace host
