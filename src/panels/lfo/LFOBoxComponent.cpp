/*
 * Draws one LFO cycle and turns mouse actions into a new phase or shape. Both the owner's values
 * and the user's end in show(), which repaints on a difference. Each change by the user also
 * starts a timer, and while it runs the owner's values are ignored, so that an older parameter
 * value can't undo what the user has just done. The phase goes straight to its parameter through a
 * gesture, whereas a shape is announced to listeners.
 */
#include "panels/lfo/LFOBoxComponent.h"

#include "panels/lfo/LfoCycle.h"
#include "processor/dsp/Lfo.h"
#include "widgets/Palette.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
constexpr float plotMargin = 8.0f;
constexpr float cyclesPerPixel = 0.01f;

/** How long after the user's last action the owner's values are ignored. */
constexpr int guardMs = 200;

struct ShapeItem
{
    const char* name;
    Lfo::Shape shape;
    bool startsGroup = false;
};

constexpr ShapeItem shapeItems[] {
    { "Sine", Lfo::Shape::sine },
    { "Triangle", Lfo::Shape::triangle },
    { "Square", Lfo::Shape::square },
    { "Saw Up", Lfo::Shape::sawUp, true },
    { "Saw Down", Lfo::Shape::sawDown },
    { "Sine Up", Lfo::Shape::halfCosineUp, true },
    { "Sine Down", Lfo::Shape::halfCosineDown },
    { "Exp Up", Lfo::Shape::exponentialUp, true },
    { "Exp Down", Lfo::Shape::exponentialDown },
    { "S&H", Lfo::Shape::sampleAndHold, true },
};

/** The area between the cycle and its centre line. */
juce::Path traceCycle (const std::vector<float>& cycle, juce::Rectangle<float> plot)
{
    juce::Path curve;
    curve.startNewSubPath (plot.getX(), plot.getCentreY());

    // A value of 1 lands on the top edge, 0 on the centre line and -1 on the bottom. The division
    // needs at least two points, which paint() ensures even for a very narrow box.
    for (std::size_t i = 0; i < cycle.size(); ++i)
        curve.lineTo (plot.getRelativePoint ((float) i / (float) (cycle.size() - 1), (1.0f - cycle[i]) / 2.0f));

    curve.lineTo (plot.getRight(), plot.getCentreY());
    curve.closeSubPath();
    return curve;
}
} // namespace

LFOBoxComponent::LFOBoxComponent() : LockableControl (*this, { 8, 5 })
{
    setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
    setLockable (true);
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
    // The clamp stops the wheel at the first and last shape. It relies on the shapes' numbers
    // running from 0 without gaps, one for each entry of shapeItems.
    show (std::clamp (newShape, 0, (int) std::size (shapeItems) - 1), phase);
    // The message is delivered later, by which time getShape() returns the new shape and the guard
    // is running.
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

        // The menu outlives this function, but capturing the item by reference works because
        // shapeItems has static storage.
        menu.addItem (item.name, true, (int) item.shape == shape, [this, &item] { chooseShape ((int) item.shape); });
    }

    return menu;
}

void LFOBoxComponent::paint (juce::Graphics& g)
{
    // Two points a pixel keep the curve smooth at the largest zoom.
    const auto plot = getLocalBounds().toFloat().reduced (plotMargin);
    const auto curve = traceCycle (renderLfoCycle (shape, phase, std::max (2, 2 * (int) plot.getWidth())), plot);

    g.setColour (Palette::curveFill);
    g.fillPath (curve);
    g.setColour (Palette::accent);
    g.strokePath (curve, juce::PathStrokeType (1.0f, juce::PathStrokeType::curved));
}

void LFOBoxComponent::mouseDown (const juce::MouseEvent& event)
{
    if (! isMenuClick (event))
    {
        // Also marks the press as one that may drag or open the shape menu; a menu click leaves it
        // unset.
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
    // From a phase of 0.8, 10 pixels to the right give 0.9, while 30 would give 1.1 and show 0.
    // The phase therefore stays below 1.
    show (shape, dragged < 1.0f ? std::max (dragged, 0.0f) : 0.0f);
    startTimer (guardMs);

    if (getParameter() == nullptr)
        return;

    // The gesture begins with the first drag, so a plain click doesn't open one on the parameter.
    if (! gesture.has_value())
        gesture.emplace (*getParameter());

    gesture->setValue (phase);
}

void LFOBoxComponent::mouseUp (const juce::MouseEvent& event)
{
    // Clearing phaseAtPress here ends the drag, and the shape menu opens only if the mouse hasn't
    // been dragged since the press.
    if (std::exchange (phaseAtPress, std::nullopt).has_value() && ! event.mouseWasDraggedSinceMouseDown())
        dialogs.showMenu (buildShapeMenu(), Dialogs::menuBelow (*this));

    gesture.reset();
}

void LFOBoxComponent::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Sideways scrolling has a deltaY of 0 and must not count as a step back.
    if (wheel.deltaY != 0.0f)
        chooseShape (shape + (wheel.deltaY < 0.0f ? 1 : -1));
}
