#pragma once

#include "synthesis/pages/room/DepthControl.h"
#include "synthesis/pages/room/DimensionControlSection.h"
#include "synthesis/pages/room/MaterialSwitchComponent.h"
#include "synthesis/pages/room/PositionPlane.h"
#include "synthesis/room/BackgroundProcess.h"

/** The room editor. It shows the renderer's room, whoever changes it, and writes only what the user edits. */
class SpaceSimulatorMainComponent final : public juce::Component, private juce::ChangeListener
{
public:
    explicit SpaceSimulatorMainComponent (BackgroundProcess&);
    ~SpaceSimulatorMainComponent() override;

    /** Called after each of the user's edits, but not when a stored room is loaded. */
    std::function<void()> onEdit;

    void resized() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { showRoom(); }

    void showRoom();
    void applyEdit (RoomKey, double value);
    void keepPositionsInside (size_t axis);

    BackgroundProcess& renderer;
    const RoomEdit edit = [this] (RoomKey key, double value) { applyEdit (key, value); };

    PositionPlane plane { edit };
    DimensionControlSection sourceSection, listenerSection, roomSection;
    MaterialSwitchComponent materialSwitch { edit };
    DepthControl depthControl { edit };
    juce::ToggleButton lateReflectionsToggle { "LATE REFLECTIONS" }, stereoToggle { "STEREO" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SpaceSimulatorMainComponent)
};
