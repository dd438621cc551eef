/*
 * Builds the popup menu of web links: the website first, named by its domain, then the social
 * pages below a separator, with one helper turning each record into an item.
 */
#include "editor/header/LinksMenu.h"

#include "core/Product.h"
#include "services/BuildSettings.h"
#include "widgets/Artwork.h"
#include "widgets/Palette.h"

namespace
{
using artwork::Icon;
using buildSettings::WebPage;

struct Link
{
    juce::String text;
    WebPage page;
    Icon icon;
};

void addLink (juce::PopupMenu& menu, const Link& link)
{
    // The action captures the page by value, because it runs after the link passed in here may be
    // gone.
    menu.addItem (juce::PopupMenu::Item (link.text)
                      .setEnabled (buildSettings::hasAddress (link.page))
                      .setImage (artwork::createIcon (link.icon, Palette::popupText))
                      .setAction ([page = link.page] { buildSettings::open (page); }));
}
} // namespace

juce::PopupMenu buildLinksMenu()
{
    // An empty domain makes the first item fall back to the maker's name, so the website's entry
    // still has a text.
    const auto domain = juce::URL (buildSettings::getAddress (WebPage::website)).getDomain();

    const Link socialLinks[] = {
        { "Join our Discord server", WebPage::discord, Icon::chat },
        { "Follow us on Instagram", WebPage::instagram, Icon::camera },
        { "Follow us on Bluesky", WebPage::bluesky, Icon::cloud },
        { "Follow us on Facebook", WebPage::facebook, Icon::people },
        { "Watch us on Youtube", WebPage::youtube, Icon::video },
    };

    juce::PopupMenu menu;
    addLink (menu, { domain.isNotEmpty() ? domain : juce::String (product::maker), WebPage::website, Icon::globe });
    menu.addSeparator();

    for (const auto& link : socialLinks)
        addLink (menu, link);

    return menu;
}
