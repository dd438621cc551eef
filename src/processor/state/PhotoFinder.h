#pragma once

#include <juce_core/juce_core.h>

#include <mutex>
#include <optional>

/** Looks for the picture of a response on a thread of its own ("PhotoFinder"): one inside a file may take a while to
    decode, and the host's thread must not wait for it. The last request wins, and its result is handed over on the
    finder's thread.
*/
class PhotoFinder final : private juce::Thread
{
public:
    using Search = std::function<juce::String (const juce::File& response)>;

    /** Gets the result, and what the picture path was when it was asked for. */
    using Found = std::function<void (const juce::String& pathWhenAsked, const juce::String& photo)>;

    PhotoFinder (Search, Found);
    ~PhotoFinder() override;

    /** Any thread. */
    void find (const juce::File& response, const juce::String& pathWhenAsked);

    /** A search is waiting or running. Any thread. */
    bool isBusy() const noexcept { return numOutstanding > 0; }

private:
    struct Request
    {
        juce::File response;
        juce::String pathWhenAsked;
    };

    void run() override;

    const Search search;
    const Found found;
    std::mutex mutex;
    std::optional<Request> pending;
    std::atomic<int> numOutstanding { 0 };
};
