#pragma once

#include <juce_core/juce_core.h>

/** What is chosen when the plug-in is built; see cmake/BuildSettings.cmake. */
namespace buildSettings
{
enum class WebPage
{
    website,
    releaseNotes, ///< Behind the header's version label.
    manual,
    support,
    account, ///< Where a new version is downloaded.
    discord,
    instagram,
    bluesky,
    facebook,
    youtube,
    roomVendor ///< Behind the picture in the room editor.
};

/** Empty unless the build names one; a control that would open the page is then disabled. */
juce::String getAddress (WebPage page);

bool hasAddress (WebPage page);

/** Shows the page in the default browser, if it has an address. */
void open (WebPage page);

/** The notifications endpoint in TextScrambler's form; empty when the build has none. */
juce::String getScrambledEndpoint();

/** Never empty. */
juce::String getScramblerKey();
} // namespace buildSettings
