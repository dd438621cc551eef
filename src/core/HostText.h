#pragma once

#include <juce_core/juce_core.h>

/** A text that a host has handed over, such as a value typed into its own parameter list. It should be UTF-8, but a
    Windows host may send its ANSI code page, and a broken sequence would lead JUCE's strings to read past the end.
    Such a text is read in the system's code page instead. Any thread.
*/
juce::String readHostText (const char* text);
