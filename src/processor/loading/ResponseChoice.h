#pragma once

#include "widgets/Dialogs.h"

/** Whether a file that the user has picked for a slot can go there. If not, the user is told why, and the slot keeps
    what it has. A missing file passes, and keeps its place in the slot as one in a state does. Message thread.
*/
bool isLoadableOrSayWhy (const juce::File& file, Dialogs& dialogs);
