#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Holds a processor's editor inside a host's window, and translates between the editor's units and the host's
    pixels. Message thread only.
*/
class EditorFrame : private juce::Component
{
public:
    /** In the host's pixels. */
    struct Size
    {
        int width = 0, height = 0;

        bool operator== (const Size&) const = default;
    };

    explicit EditorFrame (juce::AudioProcessor&);
    ~EditorFrame() override;

    /** Embeds the frame in a native window: an HWND or an X11 window. */
    void attachTo (void* parentWindow);

    using Component::setVisible;

    /** Sets how many of the host's pixels make one of the editor's units. */
    void setScale (double newScale);

    bool isResizable() const { return editor->isResizable(); }

    /** Width over height, or 0 when the editor takes any shape. */
    double getAspectRatio() const;

    /** The largest size that the editor allows within the given room, or else its smallest. */
    Size fitInto (Size room) const;

    Size getPixelSize() const { return pixelSize; }

    /** Resizes the editor on the host's behalf, to what fits. */
    void setPixelSize (Size);

    /** Called when the editor has resized itself. */
    std::function<void()> onEditorResized;

private:
    void paint (juce::Graphics&) override;
    void childBoundsChanged (Component*) override;

    Size toPixels (int width, int height) const;
    void layOut();

    std::unique_ptr<juce::AudioProcessorEditor> editor;
    double scale = 1.0;
    Size pixelSize;
    bool isLayingOut = false;

    JUCE_DECLARE_NON_COPYABLE (EditorFrame)
};
