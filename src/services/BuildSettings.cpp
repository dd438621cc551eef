/*
 * Hands out the web addresses, endpoint and key that the generated header holds as constants.
 * getAddress, hasAddress and open all rest on getAddressText, so an empty text there makes a page
 * absent for all three.
 */
#include "services/BuildSettings.h"

#include "BuildSettingValues.h" // generated

namespace buildSettings
{
namespace
{
const char* getAddressText (WebPage page)
{
    switch (page)
    {
        case WebPage::website: return values::website;
        case WebPage::releaseNotes: return values::releaseNotes;
        case WebPage::manual: return values::manual;
        case WebPage::support: return values::support;
        case WebPage::account: return values::account;
        case WebPage::discord: return values::discord;
        case WebPage::instagram: return values::instagram;
        case WebPage::bluesky: return values::bluesky;
        case WebPage::facebook: return values::facebook;
        case WebPage::youtube: return values::youtube;
        case WebPage::roomVendor: return values::roomVendor;
    }

    // The switch has no default, so compilers that warn about unhandled enumerators can point out
    // a page added without a case. Only a value outside the enum gets here, and it counts as
    // having no address.
    return "";
}
} // namespace

juce::String getAddress (WebPage page)
{
    return juce::String::fromUTF8 (getAddressText (page));
}

bool hasAddress (WebPage page)
{
    return getAddress (page).isNotEmpty();
}

void open (WebPage page)
{
    if (hasAddress (page))
        juce::URL (getAddress (page)).launchInDefaultBrowser();
}

juce::String getScrambledEndpoint()
{
    return values::scrambledEndpoint;
}

juce::String getScramblerKey()
{
    return juce::String::fromUTF8 (values::scramblerKey);
}
} // namespace buildSettings
