#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The maker's pages, behind the logo. One for which the build has no address is disabled. */
juce::PopupMenu buildLinksMenu();
