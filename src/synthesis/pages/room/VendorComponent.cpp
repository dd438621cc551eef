/*
 * Draws a picture that grows slightly under the mouse, and answers a click with a one-item menu
 * that opens the vendor's page.
 */
#include "synthesis/pages/room/VendorComponent.h"

#include "services/BuildSettings.h"
#include "widgets/Artwork.h"

VendorComponent::VendorComponent() : picture (artwork::getImage (artwork::Picture::vendor))
{
    // The drawn size depends on the mouse, so its entering and leaving must each cause a repaint.
    setRepaintsOnMouseActivity (true);
}

void VendorComponent::paint (juce::Graphics& g)
{
    // At rest the picture leaves room to grow into under the mouse.
    constexpr float growth = 0.01f;

    const auto bounds = getLocalBounds().toFloat();
    // At a width of 200 pixels, 2 pixels come off each side at rest and none under the mouse.
    const auto area = bounds.reduced (isMouseOver() ? 0.0f : growth * bounds.getWidth());
    artwork::drawSmoothly (g, picture, juce::RectanglePlacement().appliedTo (picture.getBounds().toFloat(), area));
}

void VendorComponent::mouseDown (const juce::MouseEvent&)
{
    constexpr auto page = buildSettings::WebPage::roomVendor;

    juce::PopupMenu menu;
    menu.addItem ("Visit vendor website", buildSettings::hasAddress (page), false, [] { buildSettings::open (page); });
    dialogs.showMenu (std::move (menu));
}
