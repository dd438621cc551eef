#pragma once

#include "synthesis/Callbacks.h"
#include "synthesis/room/RoomTree.h"

#include <juce_events/juce_events.h>

#include <mutex>

/** The room simulator's renderer: it owns the room, and turns it into a response on a thread of its own.

    It starts with the built-in default room. Any thread may read or change the room: the tree never leaves its lock,
    and each change is announced by a change message, which the views follow. Renders are started and cancelled on
    the message thread.
*/
class BackgroundProcess final : public juce::ChangeBroadcaster, private juce::Thread
{
public:
    BackgroundProcess();
    ~BackgroundProcess() override;

    /** A copy of the room tree, to be stored. */
    juce::ValueTree getParameters() const;

    /** Takes the values of a stored room, each held to its range. Values that the tree lacks stay as they are. */
    void setParameters (const juce::ValueTree& stored);

    double getValue (RoomKey) const;
    void setValue (RoomKey, double value);

    /** The room as a render would see it now. */
    RoomParameters getRoom() const;

    /** Renders the room as it stands now, in place of any render under way. */
    void startRender (ResponseHandler handler);

    /** Stops a render. Once this has returned, its handler is not running and will not be called. */
    void cancelRender();

    bool isRendering() const { return isThreadRunning(); }

private:
    void run() override;

    mutable std::mutex paramsMutex;
    juce::ValueTree params = createDefaultRoomParameters();

    // Written only while the thread is stopped.
    RoomParameters roomToRender;
    ResponseHandler onRenderFinished;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BackgroundProcess)
};
