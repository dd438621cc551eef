#include "editor/Vyrmoth2ProcessorEditor.h"

#include "core/Platform.h"
#include "editor/BaseSize.h"
#include "editor/Vyrmoth2PluginWindow.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "widgets/Dialogs.h"

namespace
{
constexpr int saveDelayMs = 1500;

/** Lets the double-click's own drag end first, which would otherwise put the old size back. */
constexpr int resetDelayMs = 100;

/** Truncates, but a scale that was worked out from a width gives exactly that width again. */
int scaled (int length, double scale)
{
    return (int) (length * scale + 1.0e-6);
}
} // namespace

juce::AudioProcessorEditor* Vyrmoth2AudioProcessor::createEditor()
{
    return new Vyrmoth2ProcessorEditor (*this);
}

Vyrmoth2ProcessorEditor::Vyrmoth2ProcessorEditor (Vyrmoth2AudioProcessor& owner)
    : AudioProcessorEditor (owner), reverb (owner)
{
    constexpr auto smallest = UserSettings::minUiScale, largest = UserSettings::maxUiScale;

    platform::tolerateLostWindows();

    setLookAndFeel (&reverb.editorLookAndFeel);
    setOpaque (true);
    setResizable (true, true);
    setResizeLimits (scaled (baseSize::width, smallest), scaled (baseSize::height, smallest),
                     scaled (baseSize::width, largest), scaled (baseSize::height, largest));
    getConstrainer()->setFixedAspectRatio ((double) baseSize::width / baseSize::height);
    resizableCorner->addMouseListener (this, false);
    applyStoredScale();

    window = std::make_unique<Vyrmoth2PluginWindow> (reverb, *this);
    addAndMakeVisible (*window);
    resized();
}

Vyrmoth2ProcessorEditor::~Vyrmoth2ProcessorEditor()
{
    // While everything is whole: closing a dialog may run the message loop.
    Dialogs::closeAllWithin (*this);
}

void Vyrmoth2ProcessorEditor::zoomTo (double scale)
{
    reverb.settings.uiScale = scale;
    applyStoredScale();
    stopTimer (saveScale);
    reverb.saveGlobalSettings();
}

void Vyrmoth2ProcessorEditor::applyStoredScale()
{
    setSize (scaled (baseSize::width, reverb.settings.uiScale), scaled (baseSize::height, reverb.settings.uiScale));
}

void Vyrmoth2ProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void Vyrmoth2ProcessorEditor::resized()
{
    if (window == nullptr)
        return;

    const auto scale =
        std::clamp ((double) getWidth() / baseSize::width, UserSettings::minUiScale, UserSettings::maxUiScale);
    window->setTransform (juce::AffineTransform::scale ((float) scale));

    // Saving writes every setting, over what other instances have saved, so only a real change may cause it.
    if (scaled (baseSize::width, scale) != scaled (baseSize::width, reverb.settings.uiScale))
    {
        reverb.settings.uiScale = scale;
        startTimer (saveScale, saveDelayMs);
    }
}

void Vyrmoth2ProcessorEditor::childBoundsChanged (juce::Component* child)
{
    // The framework's corner has a fixed size, at which it would cover the browser's button in a small editor.
    if (child == resizableCorner.get())
    {
        constexpr int smallest = 10, atBaseSize = 15, largest = 18;
        const auto size = std::clamp (atBaseSize * getWidth() / baseSize::width, smallest, largest);
        child->setBounds (getLocalBounds().removeFromRight (size).removeFromBottom (size));
    }
}

void Vyrmoth2ProcessorEditor::mouseDown (const juce::MouseEvent& event)
{
    if (event.eventComponent == resizableCorner.get() && event.getNumberOfClicks() > 1)
        startTimer (resetScale, resetDelayMs);
}

void Vyrmoth2ProcessorEditor::timerCallback (int timerId)
{
    stopTimer (timerId);

    if (timerId == resetScale)
        zoomTo (1.0);
    else
        reverb.saveGlobalSettings();
}
