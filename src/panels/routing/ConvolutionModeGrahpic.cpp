/*
 * Draws the signal path of one convolution mode as boxes joined by wires. A table holds the
 * arrangement of the slot boxes, the wires and the channel names of each mode, and the mode is the
 * index into it. updateLayout() places the boxes from that table, and paint() draws the wires from
 * wherever the boxes then are, so the two stay in step. Nothing here listens to the parameters, so
 * the owner has to call updateState() to bring the boxes in line with their switches. A click goes
 * to a box or, after setClickableAsWhole(), to the graphic as a whole.
 */
#include "panels/routing/ConvolutionModeGrahpic.h"

#include "core/Gesture.h"
#include "core/VortanParameterBool.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"

#include <algorithm>
#include <span>

namespace
{
enum BoxIndex : std::size_t
{
    // These index the array of boxes, so their number must match its six elements.
    leftIn,
    rightIn,
    ir1,
    ir2,
    leftOut,
    rightOut
};

/** Where on a box's side a wire meets it. */
enum Port
{
    // The value is a factor for portY(): minus one goes up from the centre, since y grows
    // downwards.
    upper = -1,
    middle,
    lower
};

struct Wire
{
    // A wire leaves the source's right side and meets the target's left side.
    BoxIndex source;
    Port sourcePort;
    BoxIndex target;
    Port targetPort;
};

// clang-format off
constexpr Wire single[] {
    { leftIn, middle, ir1, upper },  { rightIn, middle, ir1, lower },
    { ir1, upper, leftOut, middle }, { ir1, lower, rightOut, middle } };

constexpr Wire serial[] {
    { leftIn, middle, ir1, upper },  { rightIn, middle, ir1, lower },
    { ir1, upper, ir2, upper },      { ir1, lower, ir2, lower },
    { ir2, upper, leftOut, middle }, { ir2, lower, rightOut, middle } };

constexpr Wire eachInputToItsSlot[] {
    { leftIn, upper, ir1, upper },  { leftIn, lower, ir1, lower },
    { rightIn, upper, ir2, upper }, { rightIn, lower, ir2, lower } };

constexpr Wire bothInputsToBothSlots[] {
    { leftIn, upper, ir1, upper },  { leftIn, lower, ir2, upper },
    { rightIn, upper, ir1, lower }, { rightIn, lower, ir2, lower } };

constexpr Wire eachSlotToItsOutput[] {
    { ir1, upper, leftOut, upper },  { ir1, lower, leftOut, lower },
    { ir2, upper, rightOut, upper }, { ir2, lower, rightOut, lower } };

constexpr Wire bothSlotsToBothOutputs[] {
    { ir1, upper, leftOut, upper }, { ir1, lower, rightOut, upper },
    { ir2, upper, leftOut, lower }, { ir2, lower, rightOut, lower } };

constexpr Wire midSide[] {
    { leftIn, middle, ir1, middle },  { rightIn, middle, ir2, middle },
    { ir1, middle, leftOut, middle }, { ir2, middle, rightOut, middle } };
// clang-format on

enum class Arrangement
{
    oneSlot,
    inSeries,
    stacked
};

struct Routing
{
    Arrangement arrangement;
    // The wires may be split over two tables, one before and one after the slots. A mode with a
    // single table leaves the second span empty, and paint() draws nothing for it.
    std::array<std::span<const Wire>, 2> wires;
    const char* upperChannel = "L";
    const char* lowerChannel = "R";
};

/** In the order of the "Convolution Mode" choices. */
constexpr Routing routings[] {
    { Arrangement::oneSlot, { single } },
    { Arrangement::inSeries, { serial } },
    { Arrangement::stacked, { eachInputToItsSlot, eachSlotToItsOutput } },
    { Arrangement::stacked, { bothInputsToBothSlots, bothSlotsToBothOutputs } },
    { Arrangement::stacked, { eachInputToItsSlot, bothSlotsToBothOutputs } },
    { Arrangement::stacked, { midSide }, "M", "S" },
};

constexpr int margin = 5;
constexpr int serialGap = 7;
constexpr float cornerSize = 4.0f;

const juce::Colour currentSlotColour { 0xff2e3742 };
const juce::Colour veilColour { 0x8c191b1c };

/** In the middle of a pixel, so that a level wire is sharp. */
float portY (const juce::Component& box, Port port)
{
    // A box 40 high with its top at 5 has its centre at 25 and its ports 40 / 6 = 6 apart, so
    // wires meet it at 18.5, 24.5 and 30.5.
    return (float) (box.getBounds().getCentreY() + port * (box.getHeight() / 6)) - 0.5f;
}
} // namespace

ConvolutionModeGrahpic::ConvolutionModeGrahpic()
{
    for (auto& box : boxes)
        addAndMakeVisible (box);

    boxes[ir1].setText ("IR 1");
    boxes[ir2].setText ("IR 2");
    // The drawing is kept as an image until a repaint() here or in a box renews it.
    setBufferedToImage (true);
}

void ConvolutionModeGrahpic::setBypassParameters (juce::RangedAudioParameter* first, juce::RangedAudioParameter* second)
{
    boxes[ir1].setParameter (first);
    boxes[ir2].setParameter (second);
}

void ConvolutionModeGrahpic::setMode (int newMode)
{
    // An index outside the table is ignored, so updateLayout() and paint() can use the mode
    // without a check. The mode starts at 0, so a first call with 0 also returns here and the
    // layout comes from resized().
    if (newMode == mode || ! juce::isPositiveAndBelow (newMode, std::size (routings)))
        return;

    mode = newMode;
    updateLayout();
}

void ConvolutionModeGrahpic::updateState (int currentSlot)
{
    // A slot other than 0 or 1 highlights neither box.
    boxes[ir1].updateState (currentSlot == 0);
    boxes[ir2].updateState (currentSlot == 1);
}

void ConvolutionModeGrahpic::setClickableAsWhole()
{
    clickableAsWhole = true;
    setInterceptsMouseClicks (true, false);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);

    // A box bound to a switch would otherwise take the click first. Binding makes a box take
    // clicks again, so setBypassParameters() has to be called before this and not after.
    for (auto& box : boxes)
        box.setInterceptsMouseClicks (false, false);
}

void ConvolutionModeGrahpic::mouseDown (const juce::MouseEvent&)
{
    if (clickableAsWhole)
        sendChangeMessage();
}

void ConvolutionModeGrahpic::resized()
{
    updateLayout();
}

void ConvolutionModeGrahpic::updateLayout()
{
    const auto& routing = routings[mode];
    // At 280 by 120 the squares are 40 wide, and the rows run from y 5 to 45 and from 75 to 115.
    const auto side = std::max (20, getWidth() / 7);
    const auto area = getLocalBounds().reduced (margin);
    const auto upperRow = area.withHeight (side);
    const auto lowerRow = upperRow.withBottomY (area.getBottom());

    // The row is passed as a copy, so cutting squares off its ends leaves the rows whole for the
    // slot boxes below.
    const auto placeChannel = [&] (BoxIndex input, BoxIndex output, juce::Rectangle<int> row, const char* name)
    {
        boxes[input].setBounds (row.removeFromLeft (side));
        boxes[output].setBounds (row.removeFromRight (side));
        boxes[input].setText (name);
        boxes[output].setText (name);
    };

    placeChannel (leftIn, leftOut, upperRow, routing.upperChannel);
    placeChannel (rightIn, rightOut, lowerRow, routing.lowerChannel);

    if (routing.arrangement == Arrangement::inSeries)
    {
        // A width of 280 gives boxes of 70 and, with the gap, a pair 147 wide in the middle.
        const auto width = std::max (35, getWidth() / 4);
        auto pair = area.withSizeKeepingCentre (2 * width + serialGap, side);
        boxes[ir1].setBounds (pair.removeFromLeft (width));
        boxes[ir2].setBounds (pair.removeFromRight (width));
    }
    else
    {
        const auto width = std::max (60, getWidth() * 3 / 7);
        // A lone slot is centred on the whole area, between the two rows. The second box gets its
        // place even then, but is hidden below.
        const auto firstRow = routing.arrangement == Arrangement::stacked ? upperRow : area;
        boxes[ir1].setBounds (firstRow.withSizeKeepingCentre (width, side));
        boxes[ir2].setBounds (lowerRow.withSizeKeepingCentre (width, side));
    }

    boxes[ir2].setVisible (routing.arrangement != Arrangement::oneSlot);
    // Stacked modes can differ in their wires alone, and then no box moves to cause a repaint.
    repaint();
}

void ConvolutionModeGrahpic::paint (juce::Graphics& g)
{
    g.setColour (Palette::graphText);

    for (const auto wires : routings[mode].wires)
    {
        for (const auto& wire : wires)
        {
            const auto& source = boxes[wire.source];
            const auto& target = boxes[wire.target];
            // A box's outline lies between one and two pixels inside its bounds, so a wire reaches
            // one pixel in to touch it.
            g.drawLine ((float) source.getRight() - 1.0f, portY (source, wire.sourcePort), (float) target.getX() + 1.0f,
                        portY (target, wire.targetPort));
        }
    }
}

ConvolutionModeGrahpic::Box::Box()
{
    setInterceptsMouseClicks (false, false);
}

void ConvolutionModeGrahpic::Box::setText (const juce::String& text)
{
    // The component's title doubles as the text that paint() draws.
    setTitle (text);
    repaint();
}

void ConvolutionModeGrahpic::Box::setParameter (juce::RangedAudioParameter* switchParameter)
{
    parameter = switchParameter;
    setInterceptsMouseClicks (parameter != nullptr, false);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // The new parameter may be on or off, so the veil is worked out again while the highlight
    // stays as it was.
    updateState (current);
}

void ConvolutionModeGrahpic::Box::updateState (bool isCurrent)
{
    // A box without a parameter counts as on and so gets no veil.
    const auto isActive = parameter == nullptr || vortan::VortanParameterBool::isOn (parameter->getValue());

    if (isActive == active && isCurrent == current)
        return;

    active = isActive;
    current = isCurrent;
    repaint();
}

void ConvolutionModeGrahpic::Box::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().withTrimmedBottom (1);
    const auto body = area.toFloat().reduced (1.5f);

    g.setColour (current ? currentSlotColour : Palette::tab);
    g.fillRoundedRectangle (body, cornerSize);
    g.setColour (Palette::outline);
    g.drawRoundedRectangle (body, cornerSize, 1.0f);

    g.setColour (Palette::graphText);
    g.setFont (Fonts::regular (12.0f));
    g.drawFittedText (getTitle(), area, juce::Justification::centred, 1);

    // Drawn last, so that it dims the text as well as the body.
    if (! active)
    {
        g.setColour (veilColour);
        g.fillRoundedRectangle (body, cornerSize);
    }
}

void ConvolutionModeGrahpic::Box::mouseDown (const juce::MouseEvent&)
{
    // This only sets the parameter, to 0 for off or 1 for on. The box changes its look at the next
    // updateState().
    if (parameter != nullptr)
        vortan::setValueAsGesture (*parameter, vortan::VortanParameterBool::isOn (parameter->getValue()) ? 0.0f : 1.0f);
}
