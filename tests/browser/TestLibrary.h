#pragma once

#include "support/Test.h"

#include <map>

/** Presets written and read with nothing but the framework's XML, and ways to see that no file was lost. */
namespace test
{
/** @param state, attributes  The attributes of the two elements, as XML text. */
juce::File writePreset (const juce::File&, const juce::String& state = {}, const juce::String& attributes = {});

/** Creates missing folders too. */
juce::File writeText (const juce::File&, const juce::String& text);

/** An attribute of a child of the root, or "(absent)". */
juce::String readAttribute (const juce::File&, const juce::String& element, const juce::String& attribute);

/** The content of every file below a folder, hidden ones included, by relative path. */
std::map<juce::String, juce::String> readTree (const juce::File& folder);

/** The same paths, sorted. */
juce::StringArray listTree (const juce::File& folder);

/** The names of what is in the trash, sorted. */
juce::StringArray listTrash();

/** Puts a file where the trash folder would be. */
void blockTrash();
} // namespace test
