#include "processor/state/PhotoFinder.h"

#include "core/Platform.h"

PhotoFinder::PhotoFinder (Search searchToRun, Found onFound)
    : Thread ("PhotoFinder"), search (std::move (searchToRun)), found (std::move (onFound))
{}

PhotoFinder::~PhotoFinder()
{
    platform::joinThread (*this);
}

void PhotoFinder::find (const juce::File& response, const juce::String& pathWhenAsked)
{
    {
        const std::scoped_lock lock (mutex);

        if (! pending)
            ++numOutstanding;

        pending = Request { response, pathWhenAsked };
    }

    if (! isThreadRunning())
        platform::startThread (*this);

    notify();
}

void PhotoFinder::run()
{
    while (! threadShouldExit())
    {
        std::unique_lock lock (mutex);
        auto request = std::exchange (pending, std::nullopt);
        lock.unlock();

        if (! request)
        {
            wait (-1);
            continue;
        }

        const auto photo = search (request->response);

        // A later request has a later answer coming.
        lock.lock();
        const auto isLatest = ! pending;
        lock.unlock();

        if (isLatest)
            found (request->pathWhenAsked, photo);

        --numOutstanding;
    }
}
