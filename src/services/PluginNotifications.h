#pragma once

#include "core/Guarded.h"
#include "services/BuildSettings.h"

#include <optional>
#include <vector>

namespace vortan
{
/** Compares dotted version numbers part by part; a part that is missing or not a number counts as 0. */
bool isNewerVersion (const juce::String& candidate, const juce::String& current);

/** Asks the maker's server, on a thread of its own, whether there is a newer version. */
class PluginNotifications : private juce::Thread
{
public:
    struct Notification
    {
        juce::String title, text;
        juce::String link; ///< Empty or "#" for none.
        juce::String tag;  ///< Chooses the icon, and marks the notice as new.
    };

    struct Server
    {
        juce::String scrambledEndpoint = buildSettings::getScrambledEndpoint();
        juce::String key = buildSettings::getScramblerKey();
        int timeoutMs = 5000;
    };

    explicit PluginNotifications (juce::String feedNameToUse);
    PluginNotifications (juce::String feedNameToUse, Server serverToUse);

    /** Cancels a fetch that is under way. */
    ~PluginNotifications() override;

    /** Starts the fetch, unless it has run before, the build has no endpoint, the system cannot make web requests or
        the user has switched notices off.
        Message thread; the other calls are safe on any.
    */
    void fetchOnce();

    bool isFetching() const { return isThreadRunning(); }

    std::vector<Notification> getRecords() const { return records.load(); }

    /** The number of notices to announce: 0 or 1. */
    int getNewCount() const noexcept { return newCount; }
    void clearNewCount() noexcept { newCount = 0; }

    /** Takes up the notice in the cached reply, if it holds one. A fetch ends with this. */
    void parseFeed();

    /** The notice in a feed's XML text, if it names a version newer than this one. */
    static std::optional<Notification> readFeed (const juce::String& feedText);

private:
    void run() override;
    std::optional<juce::String> download();

    /** Replaces the stream with one to the address, unless the thread has been asked to stop. */
    bool openStream (bool post);

    const juce::String feedName;
    const Server server;

    bool hasFetched = false; // message thread
    juce::String address;    // of the request, and then of each redirect

    // The first is made before the thread starts, and each is kept so that it can be cancelled.
    std::unique_ptr<juce::WebInputStream> stream;
    std::mutex streamMutex;

    Guarded<std::vector<Notification>> records;
    std::atomic<int> newCount { 0 };
};
} // namespace vortan
