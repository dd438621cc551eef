#pragma once

#include "panels/routing/ConvolutionModeGrahpic.h"
#include "widgets/LabelBracket.h"
#include "widgets/VortanButton.h"
#include "widgets/VortanKnob.h"

#include <array>
#include <functional>

class Vyrmoth2AudioProcessor;

/** The page that shows the convolution mode's routing, with each slot's balance, mix and output beside it.

    It has no background of its own. When the user closes it, it fades out and sends a change message.
    Message thread only.
*/
class RoutingWindow final : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit RoutingWindow (Vyrmoth2AudioProcessor&);

    /** Takes the index of the "Convolution Mode" choice. Does nothing if that is the mode shown. */
    void setMode (int mode);

    /** Brings the boxes, and the knobs that the user is not holding, up to date. */
    void refresh();

    /** Balance, mix and output of the first slot, then of the second. Their locks are the owner's to keep. */
    void forEachKnob (const std::function<void (vortan::VortanKnob&)>&);

    void fadeIn();
    void fadeOut();

    /** Fades out and sends the change message. */
    void close();

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    /** Balance, mix and output. */
    using KnobRow = std::array<vortan::VortanKnob, 3>;

    LabelBracket& getBracket (std::size_t slot);
    void paintGrid (juce::Graphics&) const;

    Vyrmoth2AudioProcessor& processor;
    int currentMode = -1;

    ConvolutionModeGrahpic graphic;
    std::array<KnobRow, 2> knobRows;
    LabelBracket upperBracket;
    LabelBracketReversed lowerBracket;
    vortan::VortanButton closeButton;
    juce::ComponentAnimator animator;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoutingWindow)
};
