/*
 * Passes each table header event on to juce::TableListBox after requesting a change message. The
 * message is delivered asynchronously, so listeners run once the base class has handled the event,
 * and several events in quick succession may arrive as one message.
 */
#include "widgets/VortanTableListBox.h"

void VortanTableListBox::tableColumnsChanged (juce::TableHeaderComponent* changedHeader)
{
    sendChangeMessage();
    juce::TableListBox::tableColumnsChanged (changedHeader);
}

void VortanTableListBox::tableColumnsResized (juce::TableHeaderComponent* changedHeader)
{
    sendChangeMessage();
    juce::TableListBox::tableColumnsResized (changedHeader);
}

void VortanTableListBox::tableSortOrderChanged (juce::TableHeaderComponent* changedHeader)
{
    sendChangeMessage();
    juce::TableListBox::tableSortOrderChanged (changedHeader);
}

void VortanTableListBox::tableColumnDraggingChanged (juce::TableHeaderComponent* changedHeader, int columnId)
{
    sendChangeMessage();
    juce::TableListBox::tableColumnDraggingChanged (changedHeader, columnId);
}
