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
constexpr auto newNoticeMarker = "new";
constexpr int maxRedirects = 5;
constexpr int maxReplyBytes = 64 * 1024;
} // namespace

bool isNewerVersion (const juce::String& candidate, const juce::String& current)
{
    const auto candidateParts = juce::StringArray::fromTokens (candidate, ".", {});
    const auto currentParts = juce::StringArray::fromTokens (current, ".", {});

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
    signalThreadShouldExit();

    if (stream != nullptr)
        stream->cancel();

    platform::joinThread (*this);
}

void PluginNotifications::fetchOnce()
{
    if (stream != nullptr || server.scrambledEndpoint.isEmpty()
        || ! GlobalSettings().getMakerBool (makerKeys::notifications, true))
        return;

    const juce::URL address (TextScrambler (server.key).unscramble (server.scrambledEndpoint) + feedName + ".vzn");
    stream = std::make_unique<juce::WebInputStream> (address, true);
    stream->withConnectionTimeout (server.timeoutMs).withNumRedirectsToFollow (maxRedirects);
    platform::startThread (*this, Priority::low);
}

std::optional<PluginNotifications::Notification> PluginNotifications::readFeed (const juce::String& feedText)
{
    const auto root = safexml::parse (feedText);

    if (root == nullptr || root->getTagName() != "NOTIFICATIONS")
        return {};

    const auto version = root->getStringAttribute ("version");

    if (! isNewerVersion (version, product::version))
        return {};

    return Notification { .title = "New Version Available: v." + version,
                          .text = "Log in to your account to download the new version.",
                          .link = buildSettings::getAddress (buildSettings::WebPage::account),
                          .tag = root->getStringAttribute ("tag") };
}

void PluginNotifications::run()
{
    const auto reply = download();

    if (! reply || threadShouldExit() || reply->containsIgnoreCase ("error"))
        return;

    // If this fails, the reply that was cached before stands.
    std::ignore = safewrite::stream (GlobalSettings::getNotificationsCacheFile(), [&] (juce::OutputStream& out)
                                     { return out.writeText (*reply, false, false, "\r\n"); });
    parseFeed();
}

std::optional<juce::String> PluginNotifications::download()
{
    if (! stream->connect (nullptr) || stream->getStatusCode() / 100 != 2)
        return {};

    juce::MemoryBlock reply;
    stream->readIntoMemoryBlock (reply, maxReplyBytes + 1);

    if (stream->isError() || reply.getSize() > maxReplyBytes)
        return {};

    return juce::String::createStringFromData (reply.getData(), (int) reply.getSize());
}

void PluginNotifications::parseFeed()
{
    const auto notice = readFeed (GlobalSettings::getNotificationsCacheFile().loadFileAsString());

    if (! notice)
        return;

    records.store ({ *notice });

    if (notice->tag.contains (newNoticeMarker))
        newCount = 1;
}
} // namespace vortan
