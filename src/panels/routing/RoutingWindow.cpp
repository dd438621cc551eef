/*
 * Lays out the routing graphic beside two rows of three knobs, one row for each slot, and paints
 * the titles, captions and grid itself. setMode() decides whether one or both rows are shown and
 * where the knobs and brackets go, while refresh() copies the processor's state into the controls.
 * Nothing here listens to the processor, so after construction the owner has to call both. Closing
 * only fades the page out and sends a message; the object stays, and fadeIn() can show it again.
 */
#include "panels/routing/RoutingWindow.h"

#include "processor/Vyrmoth2AudioProcessor.h"
#include "widgets/Artwork.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int fadeMs = 35;
constexpr int titleHeight = 42;
constexpr int captionHeight = 14;
constexpr int bracketGap = 26;
constexpr int gridColumns = 90;
const juce::Colour gridColour { 0x1a2b4b65 };

// In the order in which the constructor fills a row of knobs.
constexpr std::array knobCaptions { "BALANCE", "MIX", "OUTPUT" };
constexpr int firstKnobX = 500;

struct KnobLayout
{
    // The top of each slot's knobs. With one row the second slot is hidden, so its entry only
    // repeats the first.
    std::array<int, numSlots> rowY;
    // From one knob's left edge to the next, so x runs 500, 565, 630 in one row and 500, 578, 656
    // in two.
    int spacing;
};

constexpr KnobLayout oneRow { { 90, 90 }, 65 };
constexpr KnobLayout twoRows { { 53, 131 }, 78 };

/** Around the graphic and the knobs, where a click that misses them does not close the page. */
juce::Rectangle<int> getContentArea (juce::Rectangle<int> page)
{
    return page.withTrimmedLeft ((page.getWidth() - 500) / 2);
}

juce::Rectangle<int> getCaptionArea (const juce::Component& knob)
{
    return knob.getBounds().expanded (10, 0).withY (knob.getBottom() + 4).withHeight (captionHeight);
}

/** The first slot is named above its knobs, and the second below their captions. The upper bracket draws itself
    further inside its bounds than the lower one.
*/
juce::Rectangle<int> getBracketArea (std::size_t slot, juce::Rectangle<int> knobs)
{
    // With two rows the upper strip starts at 53 - 18 = 35 and ends at 49, just above the knobs.
    // The lower one starts 22 below its knobs, since the captions take up the space from 4 to 18.
    const auto strip = knobs.withHeight (captionHeight);
    return slot == 0 ? strip.withY (knobs.getY() - 18).expanded (10, 0)
                     : strip.withY (knobs.getBottom() + 22).expanded (4, 0);
}
} // namespace

RoutingWindow::RoutingWindow (Vyrmoth2AudioProcessor& processorToUse) : processor (processorToUse)
{
    const auto& slots = processor.parameters.slots;
    graphic.setBypassParameters (slots[0].irBypass, slots[1].irBypass);
    addAndMakeVisible (graphic);

    const auto filmStrip = artwork::getImage (artwork::Picture::routingKnob);

    for (std::size_t slot = 0; slot < slots.size(); ++slot)
    {
        const std::array parameters { slots[slot].balance, slots[slot].mix, slots[slot].output };

        for (std::size_t i = 0; i < parameters.size(); ++i)
        {
            auto& knob = knobRows[slot][i];
            knob.setup (parameters[i], filmStrip, artwork::knobFrameCount, 0, 0);
            addAndMakeVisible (knob);
        }

        getBracket (slot).setGap (bracketGap);
        addAndMakeVisible (getBracket (slot));
    }

    upperBracket.setAlpha (0.6f); // As dim as the lower one.

    const auto closeImage = artwork::getImage (artwork::Picture::close);
    closeButton.setupWithImages (closeImage, closeImage, 0, 0);
    closeButton.setTitle ("Close");
    closeButton.onClick = [this] { close(); };
    addAndMakeVisible (closeButton);

    // Comes after the knobs are set up, as the brackets are measured from their bounds.
    // currentMode starts at -1, so this first call is not taken for a repeat.
    setMode (processor.parameters.convolutionMode->getIndex());
}

void RoutingWindow::forEachKnob (const std::function<void (vortan::VortanKnob&)>& function)
{
    for (auto& row : knobRows)
        std::ranges::for_each (row, function);
}

LabelBracket& RoutingWindow::getBracket (std::size_t slot)
{
    // The brackets differ in type, so they are separate members and are reached through their
    // common base.
    return slot == 0 ? upperBracket : lowerBracket;
}

void RoutingWindow::setMode (int mode)
{
    // Stores the new mode and compares the one it replaces in a single step.
    if (std::exchange (currentMode, mode) == mode)
        return;

    graphic.setMode (mode);

    const auto usesBothSlots = static_cast<ConvolutionMode> (mode) != ConvolutionMode::single;
    const auto& layout = usesBothSlots ? twoRows : oneRow;

    for (std::size_t slot = 0; slot < knobRows.size(); ++slot)
    {
        const auto isShown = slot == 0 || usesBothSlots;
        auto& row = knobRows[slot];
        auto x = firstKnobX;

        for (auto& knob : row)
        {
            // std::exchange returns this knob's x and moves x on for the next.
            knob.setTopLeftPosition (std::exchange (x, x + layout.spacing), layout.rowY[slot]);
            knob.setVisible (isShown);
        }

        // Spans the row from the first knob to the last, so the knobs must have been moved
        // already.
        getBracket (slot).setBounds (getBracketArea (slot, row.front().getBounds().getUnion (row.back().getBounds())));
        getBracket (slot).setVisible (isShown);
    }

    // The captions and slot names are painted by the page, at places taken from the knobs and
    // brackets that have just moved.
    repaint();
}

void RoutingWindow::refresh()
{
    graphic.updateState (processor.currentIrInEditor);

    for (auto& row : knobRows)
    {
        for (auto& knob : row)
        {
            knob.updateFromParameter();
            // Read anew at each refresh, so a changed setting reaches the knobs without a message.
            knob.setLeftHandedMouse (processor.settings.leftHandedMouse);
            knob.setChangeNotificationOnlyOnRelease (processor.settings.updateParametersOnMouseRelease);
        }
    }
}

void RoutingWindow::fadeIn()
{
    animator.fadeIn (this, fadeMs);
}

void RoutingWindow::fadeOut()
{
    animator.fadeOut (this, fadeMs);
}

void RoutingWindow::close()
{
    fadeOut();
    sendChangeMessage();
}

void RoutingWindow::mouseDown (const juce::MouseEvent& event)
{
    if (! getContentArea (getLocalBounds()).contains (event.getPosition()))
        close();
}

void RoutingWindow::resized()
{
    constexpr int graphicWidth = 280;
    // Only the graphic and the close button follow the page's width; the knobs stand at the fixed
    // places that setMode() gave them.
    graphic.setBounds ((getWidth() - graphicWidth) / 4, 62, graphicWidth, 120);
    closeButton.setTopLeftPosition (getWidth() - 26, 5);
}

void RoutingWindow::paint (juce::Graphics& g)
{
    paintGrid (g);

    g.setColour (Palette::graphText);
    g.setFont (Fonts::bold (18.0f));
    g.drawText ("IMPULSE RESPONSE MODE", getLocalBounds().withHeight (titleHeight), juce::Justification::centred);

    g.setColour (Palette::rule);

    // Ends at the first hidden bracket, so with one slot in use nothing is written for the second.
    for (std::size_t slot = 0; slot < knobRows.size() && getBracket (slot).isVisible(); ++slot)
    {
        g.setFont (Fonts::bold (13.0f));
        g.drawText ("IR " + juce::String (slot + 1), getBracket (slot).getBounds(), juce::Justification::centred);
        g.setFont (Fonts::regular (13.0f));

        for (std::size_t i = 0; i < knobCaptions.size(); ++i)
            g.drawText (knobCaptions[i], getCaptionArea (knobRows[slot][i]), juce::Justification::centred);
    }
}

void RoutingWindow::paintGrid (juce::Graphics& g) const
{
    const auto page = getLocalBounds().toFloat();
    g.setColour (gridColour);

    for (int line = 1; line < gridColumns; ++line)
    {
        // The width sets the pitch in both directions, which makes the cells square: a page 900
        // wide has a line every 10 pixels. Horizontal lines that fall below the page are clipped.
        const auto position = juce::roundToInt (page.getWidth() * (float) line / gridColumns);
        g.drawVerticalLine (position, 0.0f, page.getHeight());
        g.drawHorizontalLine (position, 0.0f, page.getWidth());
    }
}
