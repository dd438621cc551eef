/*
 * Lays out the convolution mode's graphic and list, the dry and wet knobs, and a routing page that
 * stays hidden until the graphic reports a change. Messages from the graphic and from the page
 * arrive in one callback, which opens or closes the page together with its backdrop. refresh()
 * passes the current mode on to both.
 */
#include "editor/slots/RoutingSection.h"

#include "editor/BaseSize.h"
#include "processor/Vyrmoth2AudioProcessor.h"

namespace
{
constexpr int fadeMs = 35;
} // namespace

RoutingSection::RoutingSection (Vyrmoth2AudioProcessor& owner, ControlRegistry& registry)
    : Section (owner, registry), routingPage (processor)
{
    setBounds (0, 0, baseSize::width, 314);

    addModeControls();
    addCaptionedKnob ("DRY", processor.parameters.dry, artwork::Picture::dryWetKnob, { 901, 198 });
    addCaptionedKnob ("WET", processor.parameters.wet, artwork::Picture::dryWetKnob, { 1001, 198 });

    // Added before the page so that it lies behind it, and two pixels wider on either side: 10 to
    // 881 against 12 to 879.
    backdrop.setBounds (10, 90, 871, 221);
    addChildComponent (backdrop);

    routingPage.setBounds (12, 90, 867, 220);
    routingPage.addChangeListener (this);
    routingPage.forEachKnob ([this] (vortan::VortanKnob& knob)
                             { controls.getLocks().add (knob, { knob.getParameter() }); });
    addChildComponent (routingPage);
}

void RoutingSection::addModeControls()
{
    const auto& parameters = processor.parameters;
    add<RoundedBoxWithSeparator> ({ 889, 90, 200, 90 }, vortan::RoundedBox::Style::panel).setSeparatorOffset (20);

    graphic.setBypassParameters (parameters.slots[0].irBypass, parameters.slots[1].irBypass);
    graphic.setClickableAsWhole();
    graphic.addChangeListener (this);
    place (graphic, { 891, 90, 196, 69 });

    // Ids start at 1, so mode 0 gets id 1: JUCE combo boxes keep 0 for no selection.
    for (int mode = 0; mode < Vyrmoth2AudioProcessor::convolutionModeCount; ++mode)
        modeBox.addItem (parameters.convolutionMode->choices[mode], mode + 1);

    placeBox (modeBox, parameters.convolutionMode, { 889, 157, 200, 21 });
}

void RoutingSection::refresh()
{
    const auto mode = processor.parameters.convolutionMode->getIndex();
    graphic.setMode (mode);
    graphic.updateState (processor.currentIrInEditor);
    routingPage.setMode (mode);
    routingPage.refresh();
}

void RoutingSection::openRoutingPage()
{
    juce::Desktop::getInstance().getAnimator().fadeIn (&backdrop, fadeMs);
    routingPage.fadeIn();
}

void RoutingSection::closeRoutingPage()
{
    routingPage.fadeOut();
    backdrop.fadeOut();
}

void RoutingSection::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // With the page open, another message from the graphic closes it, as does one from the page
    // itself.
    if (source == &graphic && ! routingPage.isVisible())
        openRoutingPage();
    else
        closeRoutingPage();
}
