#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A table that sends a change message whenever its columns are changed, resized, dragged or sorted. */
class VortanTableListBox : public juce::TableListBox, public juce::ChangeBroadcaster
{
public:
    using juce::TableListBox::TableListBox;

    void tableColumnsChanged (juce::TableHeaderComponent*) override;
    void tableColumnsResized (juce::TableHeaderComponent*) override;
    void tableSortOrderChanged (juce::TableHeaderComponent*) override;
    void tableColumnDraggingChanged (juce::TableHeaderComponent*, int columnId) override;
};
