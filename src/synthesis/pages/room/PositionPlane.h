#pragma once

#include "synthesis/pages/room/RoomEdit.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** The room as a box seen from the front, with x to the left, y upwards and z receding down and to the right.

    The source and the listener are dots inside the box. Each has a ring on the front face by which it is dragged, and
    the wheel moves the one that was last grabbed along z.
*/
class PositionPlane final : public juce::Component
{
public:
    static inline const juce::Colour sourceColour { 0xffffa500 }, listenerColour { 0xff00ffff };

    explicit PositionPlane (RoomEdit);

    void show (const RoomParameters&);

    /** Where a position in the room falls on the front face. */
    juce::Point<float> projectOntoFront (const RoomVector& position) const;

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    struct Element
    {
        RoomKey firstKey;
        juce::Colour colour;
        RoomVector position {};
    };

    /** The drawing of the box, fitted to the component. */
    struct Projection
    {
        float pixelsPerMetre;
        juce::Rectangle<float> front;
        float depth; ///< How far the back face lies to the right of the front face, and below it.
    };

    Projection getProjection() const;
    std::optional<size_t> findElementAt (juce::Point<float>) const;
    void moveGrabbedElement (size_t axis, float metres);

    void paintBox (juce::Graphics&, const Projection&) const;
    void paintElement (juce::Graphics&, const Projection&, const Element&) const;

    const RoomEdit edit;
    RoomVector roomSize { 1.0f, 1.0f, 1.0f };

    /** The listener comes first: it is picked when both are equally near. */
    std::array<Element, 2> elements { { { RoomKey::listenerX, listenerColour }, { RoomKey::sourceX, sourceColour } } };
    std::optional<size_t> grabbed;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PositionPlane)
};
