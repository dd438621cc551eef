#pragma once

#include "widgets/DialogRequest.h"

#include <memory>

/** Puts a request on the screen, or returns nullptr if there is no screen to put it on.

    @param owner  The component that asks, or nullptr if the request is to have a window of its own.
*/
std::unique_ptr<DialogView> createDialogView (DialogRequest&, juce::Component* owner);
