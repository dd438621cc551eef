#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class Vyrmoth2AudioProcessor;
class Vyrmoth2PluginWindow;

/** The frame that the host opens and resizes. It scales the plug-in window, which keeps its base size. */
class Vyrmoth2ProcessorEditor final : public juce::AudioProcessorEditor, private juce::MultiTimer
{
public:
    explicit Vyrmoth2ProcessorEditor (Vyrmoth2AudioProcessor&);
    ~Vyrmoth2ProcessorEditor() override;

    /** Resizes the editor, and saves the scale at once. */
    void zoomTo (double scale);

    void paint (juce::Graphics&) override;
    void resized() override;
    void childBoundsChanged (juce::Component*) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    enum TimerId
    {
        saveScale,
        resetScale
    };

    void timerCallback (int timerId) override;
    void applyStoredScale();

    Vyrmoth2AudioProcessor& reverb;
    std::unique_ptr<Vyrmoth2PluginWindow> window;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vyrmoth2ProcessorEditor)
};
