#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The component that holds whatever floats above a control: menus, value bubbles and message boxes.

    It is the plug-in window, so that these are scaled with it and clipped by no page.
    Outside an editor it is the content of the top-level window.
*/
juce::Component& findOverlayHost (juce::Component&);
