/*
 * Fetches an XML feed on a background thread, caches it on disk and turns it into at most one
 * notice of a newer version. fetchOnce builds the address and the first stream before it starts
 * the thread; run then downloads, writes the cache and lets parseFeed read it back. The stream is
 * replaced under a mutex, so that the destructor can cancel whichever one is current. Results
 * reach other threads through records and newCount.
 */
#include "services/PluginNotifications.h"

#include "core/Platform.h"
#include "core/Product.h"
#include "core/SafeWrite.h"
#include "core/SafeXml.h"
#include "services/GlobalSettings.h"
#include "services/TextScrambler.h"

namespace vortan
{
namespace
{
constexpr auto feedTag = "NOTIFICATIONS";
constexpr auto newNoticeMarker = "new";
constexpr int maxRedirects = 5;
constexpr int maxReplyBytes = 64 * 1024;

std::unique_ptr<juce::XmlElement> parseFeedRoot (const juce::String& text)
{
    auto root = safexml::parse (text);
    return root != nullptr && root->getTagName() == feedTag ? std::move (root) : nullptr;
}

bool isRedirect (int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/** Where a redirect's location leads, taken relative to the address that sent it. Only http and https are followed. */
std::optional<juce::String> resolveRedirect (const juce::String& from, const juce::String& location)
{
    const auto pathStart = from.indexOfChar (from.indexOf ("//") + 2, '/');
    const auto origin = pathStart < 0 ? from : from.substring (0, pathStart);
    // The query is cut off so that a slash inside it is not taken for part of the path.
    const auto path =
        pathStart < 0 ? juce::String ("/") : from.substring (pathStart).upToFirstOccurrenceOf ("?", false, false);
    const auto scheme = location.upToFirstOccurrenceOf (":", false, false);
    auto target = location;

    // Two slashes must be tested before one, as both begin alike; they keep only the scheme of the
    // sender. A relative location replaces the last part of the path: "z" sent from "/x/y" leads
    // to "/x/z". "a/b:c" is relative too, because "a/b" cannot be a scheme.
    if (location.startsWith ("//"))
        target = from.upToFirstOccurrenceOf ("//", false, false) + location;
    else if (location.startsWithChar ('/'))
        target = origin + location;
    else if (! location.containsChar (':')
             || ! scheme.containsOnly ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-."))
        target = origin + path.upToLastOccurrenceOf ("/", true, false) + location;

    // Without this test, a reply that lacks a location would lead to the folder of the current
    // address. The scheme is checked on the finished target, so every form of location passes
    // through it.
    if (location.isEmpty() || ! (target.startsWithIgnoreCase ("http://") || target.startsWithIgnoreCase ("https://")))
        return {};

    return target;
}
} // namespace

bool isNewerVersion (const juce::String& candidate, const juce::String& current)
{
    const auto candidateParts = juce::StringArray::fromTokens (candidate, ".", {});
    const auto currentParts = juce::StringArray::fromTokens (current, ".", {});

    // Parts compare as numbers and the first difference decides: 1.10 is newer than 1.9, but 2.0
    // is not newer than 2. StringArray gives an empty string past its end, so the shorter version
    // needs no check.
    for (int i = 0; i < std::max (candidateParts.size(), currentParts.size()); ++i)
        if (const auto a = candidateParts[i].getIntValue(), b = currentParts[i].getIntValue(); a != b)
            return a > b;

    return false;
}

PluginNotifications::PluginNotifications (juce::String feedNameToUse)
    : PluginNotifications (std::move (feedNameToUse), Server())
{}

PluginNotifications::PluginNotifications (juce::String feedNameToUse, Server serverToUse)
    : juce::Thread ("QuernstonePN"), feedName (std::move (feedNameToUse)), server (std::move (serverToUse))
{}

PluginNotifications::~PluginNotifications()
{
    // Must come before the cancelling. A redirect that takes the mutex later then sees the signal
    // and opens nothing, and one that took it earlier has left its stream here to be cancelled.
    // The other way round, a new stream could slip in after the cancelling.
    signalThreadShouldExit();

    {
        const std::scoped_lock lock (streamMutex);

        if (stream != nullptr)
            stream->cancel();
    }

    // The mutex is free again by now; the thread may still need it in openStream, and waiting with
    // it held would block both.
    platform::joinThread (*this);
}

void PluginNotifications::fetchOnce()
{
    // These exits leave hasFetched false, so a later call can still start the fetch, for example
    // once notices are switched on.
    if (hasFetched || server.scrambledEndpoint.isEmpty() || ! platform::canMakeWebRequests()
        || ! GlobalSettings().getMakerBool (makerKeys::notifications, true))
        return;

    hasFetched = true;
    address = TextScrambler (server.key).unscramble (server.scrambledEndpoint) + feedName + ".vzn";
    // The first request is a POST. The stream must exist before the thread starts, because
    // download uses it at once.
    openStream (true);
    platform::startThread (*this, Priority::low);
}

bool PluginNotifications::openStream (bool post)
{
    // Redirects are followed here, where their scheme can be checked: JUCE would follow one to ftp as well.
    auto next = std::make_unique<juce::WebInputStream> (juce::URL (address), post);
    next->withConnectionTimeout (server.timeoutMs).withNumRedirectsToFollow (0);

    // Covers the destruction of the old stream too, so the destructor cannot cancel one that is
    // just being deleted.
    const std::scoped_lock lock (streamMutex);

    if (threadShouldExit())
        return false;

    stream = std::move (next);
    return true;
}

std::optional<PluginNotifications::Notification> PluginNotifications::readFeed (const juce::String& feedText)
{
    const auto root = parseFeedRoot (feedText);

    if (root == nullptr)
        return {};

    const auto version = root->getStringAttribute ("version");

    // A feed without a version compares as 0 and gives no notice.
    if (! isNewerVersion (version, product::version))
        return {};

    return Notification { .title = "New Version Available: v." + version,
                          .text = "Log in to your account to download the new version.",
                          .link = buildSettings::getAddress (buildSettings::WebPage::account),
                          .tag = root->getStringAttribute ("tag") };
}

void PluginNotifications::run()
{
    // A reply that has "error" anywhere in it, in any case, is dropped even when it parses as a
    // feed.
    const auto reply = download();

    // Only a feed replaces the one that was cached before.
    if (! reply || threadShouldExit() || reply->containsIgnoreCase ("error") || parseFeedRoot (*reply) == nullptr)
        return;

    // If this fails, the reply that was cached before stands.
    std::ignore = safewrite::stream (GlobalSettings::getNotificationsCacheFile(), [&] (juce::OutputStream& out)
                                     { return out.writeText (*reply, false, false, "\r\n"); });
    parseFeed();
}

std::optional<juce::String> PluginNotifications::download()
{
    for (int redirects = 0;; ++redirects)
    {
        // Needs no lock: once the thread runs, only this function replaces the stream.
        if (! stream->connect (nullptr))
            return {};

        const auto status = stream->getStatusCode();

        if (! isRedirect (status))
            break;

        const auto next = resolveRedirect (address, stream->getResponseHeaders()["Location"]);

        // Five redirects are followed, which makes six requests; a sixth redirect ends the fetch.
        if (redirects == maxRedirects || ! next)
            return {};

        // A 307 or 308 asks for the same request again, the others for a plain one.
        address = *next;

        if (! openStream (status >= 307))
            return {};
    }

    // Whole-number division lets 200 to 299 through.
    if (stream->getStatusCode() / 100 != 2)
        return {};

    juce::MemoryBlock reply;
    // Asks for one byte more than allowed, so that a reply over the limit shows: 65537 bytes are
    // refused, 65536 are not.
    stream->readIntoMemoryBlock (reply, maxReplyBytes + 1);

    if (stream->isError() || reply.getSize() > maxReplyBytes)
        return {};

    return safexml::decodeText (reply.getData(), reply.getSize());
}

void PluginNotifications::parseFeed()
{
    // A missing cache file reads as empty text, which holds no feed, so this may be called before
    // any fetch.
    const auto notice = readFeed (GlobalSettings::getNotificationsCacheFile().loadFileAsString());

    if (! notice)
        return;

    // Replaces the whole list, so there is never more than one record. It comes before the count,
    // so whoever sees the 1 can already load the notice.
    records.store ({ *notice });

    if (notice->tag.contains (newNoticeMarker))
        newCount = 1;
}
} // namespace vortan
