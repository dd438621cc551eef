#include "panels/lfo/LFOBoxComponent.h"

#include "panels/lfo/LfoCycle.h"
#include "widgets/Palette.h"

namespace
{
constexpr float cyclesPerPixel = 0.01f;

/** How long after the user's last action the owner's values are ignored. */
constexpr int guardMs = 200;

struct ShapeItem
{
    const char* name;
    int shape;
    bool startsGroup = false;
};

constexpr ShapeItem shapeItems[] {
    { "Sine", 0 },          { "Triangle", 1 },  { "Square", 4 },       { "Saw Up", 2, true }, { "Saw Down", 3 },
    { "Sine Up", 5, true }, { "Sine Down", 6 }, { "Exp Up", 7, true }, { "Exp Down", 8 },     { "S&H", 9, true },
};

/** The area between the cycle and its centre line. */
juce::Path traceCycle (const std::vector<float>& cycle, juce::Rectangle<float> plot)
{
    juce::Path curve;
    curve.startNewSubPath (plot.getX(), plot.getCentreY());

    for (std::size_t i = 0; i < cycle.size(); ++i)
        curve.lineTo (plot.getRelativePoint ((float) i / (float) (cycle.size() - 1), (1.0f - cycle[i]) / 2.0f));

    curve.lineTo (plot.getRight(), plot.getCentreY());
    curve.closeSubPath();
    return curve;
}
} // namespace

LFOBoxComponent::LFOBoxComponent() : LockableControl (*this, { 8, 5 })
{
    setBoxColour (BoxColour::curveOutline, Palette::accent);
    setBoxColour (BoxColour::curveFill, Palette::curveFill);
    setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
    setLockable (true);
}

void LFOBoxComponent::setBoxColour (BoxColour id, juce::Colour colour)
{
    colours[static_cast<std::size_t> (id)] = colour;
    repaint();
}

void LFOBoxComponent::setPhaseParameter (juce::RangedAudioParameter* phaseParameter)
{
    bind (phaseParameter);
}

void LFOBoxComponent::setShapeAndPhase (int newShape, float newPhase)
{
    if (! isTimerRunning())
        show (newShape, newPhase);
}

void LFOBoxComponent::show (int newShape, float newPhase)
{
    if (newShape == shape && newPhase == phase)
        return;

    shape = newShape;
    phase = newPhase;
    repaint();
}

void LFOBoxComponent::chooseShape (int newShape)
{
    show (std::clamp (newShape, 0, (int) std::size (shapeItems) - 1), phase);
    sendChangeMessage();
    startTimer (guardMs);
}

juce::PopupMenu LFOBoxComponent::buildShapeMenu()
{
    juce::PopupMenu menu;

    for (const auto& item : shapeItems)
    {
        if (item.startsGroup)
            menu.addSeparator();

        menu.addItem (item.name, true, item.shape == shape, [this, &item] { chooseShape (item.shape); });
    }

    return menu;
}

void LFOBoxComponent::paint (juce::Graphics& g)
{
    const auto frame = getLocalBounds().toFloat().reduced (4.0f);
    g.setColour (getBoxColour (BoxColour::fill));
    g.fillRoundedRectangle (frame, 10.0f);
    g.setColour (getBoxColour (BoxColour::outline));
    g.drawRoundedRectangle (frame, 10.0f, 1.0f);

    // Two points a pixel keep the curve smooth at the largest zoom.
    const auto plot = frame.reduced (4.0f);
    const auto curve = traceCycle (renderLfoCycle (shape, phase, std::max (2, 2 * (int) plot.getWidth())), plot);

    g.setColour (getBoxColour (BoxColour::curveFill));
    g.fillPath (curve);
    g.setColour (getBoxColour (BoxColour::curveOutline));
    g.strokePath (curve, juce::PathStrokeType (1.0f, juce::PathStrokeType::curved));
}

void LFOBoxComponent::mouseDown (const juce::MouseEvent& event)
{
    if (! isMenuClick (event))
    {
        phaseAtPress = phase;
    }
    else if (isLockable())
    {
        juce::PopupMenu menu;
        menu.addSubMenu ("Parameter Lock", createLockMenu());
        dialogs.showMenu (std::move (menu), Dialogs::menuBelow (*this));
    }
}

void LFOBoxComponent::mouseDrag (const juce::MouseEvent& event)
{
    if (! phaseAtPress.has_value())
        return;

    // The drag stops at either end of the cycle, and the far end is the start again.
    const auto dragged = *phaseAtPress + (float) event.getDistanceFromDragStartX() * cyclesPerPixel;
    show (shape, dragged < 1.0f ? std::max (dragged, 0.0f) : 0.0f);
    startTimer (guardMs);

    if (getParameter() == nullptr)
        return;

    if (! gesture.has_value())
        gesture.emplace (*getParameter());

    gesture->setValue (phase);
}

void LFOBoxComponent::mouseUp (const juce::MouseEvent& event)
{
    if (std::exchange (phaseAtPress, std::nullopt).has_value() && ! event.mouseWasDraggedSinceMouseDown())
        dialogs.showMenu (buildShapeMenu(), Dialogs::menuBelow (*this));

    gesture.reset();
}

void LFOBoxComponent::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY != 0.0f)
        chooseShape (shape + (wheel.deltaY < 0.0f ? 1 : -1));
}
