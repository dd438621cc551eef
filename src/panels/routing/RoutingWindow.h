#pragma once

#include "panels/routing/ConvolutionModeGrahpic.h"

class Vyrmoth2AudioProcessor;

/** The page that shows the convolution mode's routing, with each slot's balance, mix and output beside it.

    It has no background of its own. When the user closes it, it fades out and sends a change message.
    Message thread only.
*/
class RoutingWindow final : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit RoutingWindow (Vyrmoth2AudioProcessor&);
    ~RoutingWindow() override;

    /** Takes the index of the "Convolution Mode" choice. Does nothing if that is the mode shown, unless forced. */
    void setMode (int mode, bool force = false);

    /** Brings the boxes, and the knobs that the user is not holding, up to date. */
    void refresh();

    void fadeOut();
    void close();
};
