/*
 * Guards the room tree with a mutex and renders a snapshot of it on a worker thread. Setters
 * change the tree under the lock and then announce it, while a render works from values copied out
 * beforehand, so later edits do not disturb it. The finished response goes to the handler on the
 * worker thread, not the message thread.
 */
#include "synthesis/room/BackgroundProcess.h"

#include "core/Platform.h"
#include "synthesis/room/RoomRendering.h"

BackgroundProcess::BackgroundProcess() : juce::Thread ("IRSpaceSimThread") {}

BackgroundProcess::~BackgroundProcess()
{
    // The thread must end before the members that run() uses are destroyed.
    cancelRender();
}

juce::ValueTree BackgroundProcess::getParameters() const
{
    const std::scoped_lock lock (paramsMutex);
    return params.createCopy();
}

void BackgroundProcess::setParameters (const juce::ValueTree& stored)
{
    {
        const std::scoped_lock lock (paramsMutex);
        readParameterValues (stored, params);
    }

    sendChangeMessage();
}

double BackgroundProcess::getValue (RoomKey key) const
{
    const std::scoped_lock lock (paramsMutex);
    return getRoomValue (params, key);
}

void BackgroundProcess::setValue (RoomKey key, double value)
{
    {
        const std::scoped_lock lock (paramsMutex);
        setRoomValue (params, key, value);
    }

    sendChangeMessage();
}

RoomParameters BackgroundProcess::getRoom() const
{
    const std::scoped_lock lock (paramsMutex);
    return readRoomParameters (params);
}

void BackgroundProcess::startRender (ResponseHandler handler)
{
    // The old thread has to stop first, since run() reads both members below without a lock.
    cancelRender();
    roomToRender = getRoom();
    onRenderFinished = std::move (handler);
    platform::startThread (*this);
}

void BackgroundProcess::cancelRender()
{
    platform::joinThread (*this);
    onRenderFinished = nullptr;
}

void BackgroundProcess::run()
{
    if (const auto response = renderRoom (roomToRender, [this] { return threadShouldExit(); }))
        onRenderFinished (*response, roomToRender.sampleRate);
}
