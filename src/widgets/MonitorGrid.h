#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The graticule under the waveshaper's curve. Meant to be square. */
class MonitorGrid : public juce::Component
{
public:
    MonitorGrid();

    void paint (juce::Graphics&) override;
};
