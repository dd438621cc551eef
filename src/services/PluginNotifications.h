#pragma once

#include "services/BuildSettings.h"

#include <optional>
#include <vector>

namespace vortan
{
/** Compares dotted version numbers part by part; a part that is missing or not a number counts as 0. */
bool isNewerVersion (const juce::String& candidate, const juce::String& current);

/** Asks the maker's server, on a thread of its own, whether there is a newer version. Any thread. */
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

    /** Starts the fetch, unless it has run before, the build has no endpoint or the user has switched notices off. */
    void fetchOnce();

    bool isFetching() const { return isThreadRunning(); }

    std::vector<Notification> getRecords() const;

    /** The number of notices to announce: 0 or 1. */
    int getNewCount() const;
    void clearNewCount();

    /** The notice in a feed's XML text, if it names a version newer than this one. */
    static std::optional<Notification> readFeed (const juce::String& feedText);

private:
    void run() override;
    std::optional<juce::String> download();
    void parseFeed();

    const juce::String feedName;
    const Server server;

    juce::CriticalSection lock; // guards what follows
    std::unique_ptr<juce::WebInputStream> stream;
    std::vector<Notification> records;
    int newCount = 0;
};
} // namespace vortan
