/*
 * Runs PluginNotifications against a real HTTP server on a loopback port, and checks TextScrambler
 * on fixed strings. The server's thread takes one connection for each prepared reply, records the
 * head of the request, then either answers and closes or holds the connection open. A test starts
 * a fetch, waits until it is over, and compares the requests, the cache file, the records and the
 * count of new ones. Loops over several cases put a known text in the cache file first, as the
 * cases share that file.
 */
#include "services/PluginNotifications.h"

#include "services/GlobalSettings.h"
#include "services/TextScrambler.h"
#include "support/Test.h"

#include <cmath>
#include <thread>

#if JUCE_LINUX
#include <dlfcn.h>
#endif

using vortan::PluginNotifications;

namespace
{
/** Answers requests on the loopback interface, each with the next reply. Where that is none, it keeps the connection
    open and says nothing.
*/
class HttpServer
{
public:
    explicit HttpServer (std::vector<std::optional<juce::String>> repliesToSend) : replies (std::move (repliesToSend))
    {
        // Keeps libcurl from sending the loopback requests through a proxy that the environment
        // names.
        setenv ("no_proxy", "127.0.0.1", 1);
        // Port 0 has the system pick a free port, which getOrigin() reads back, so that several
        // servers can run side by side.
        EXPECT_TRUE (listener.createListener (0, "127.0.0.1"));
        // Started last, when the listener is already bound, since serve() waits on it at once.
        thread = std::jthread ([this] (std::stop_token stop) { serve (stop); });
    }

    explicit HttpServer (std::optional<juce::String> reply) : HttpServer (std::vector { std::move (reply) }) {}

    juce::String getOrigin() const { return "127.0.0.1:" + juce::String (listener.getBoundPort()); }

    /** With the key "A" the scrambler shifts nothing. */
    PluginNotifications::Server getAddress (int timeoutMs = 600'000) const
    {
        // The name and ".vzn" are added to this folder, so that "Feed" is asked for as
        // /feeds/Feed.vzn.
        const auto address = "http://" + getOrigin() + "/feeds/";
        const juce::MemoryBlock bytes (address.toRawUTF8(), address.getNumBytesAsUTF8());
        return { bytes.toBase64Encoding(), "A", timeoutMs };
    }

    /** The head of each request taken, which stays empty until it has been read. */
    juce::StringArray getRequests() const { return requests.load(); }

private:
    // Takes as many connections as there are replies, in order. A request beyond the last reply is
    // neither taken nor recorded, so a test that counts requests needs a spare reply to notice one
    // too many.
    void serve (const std::stop_token& stop)
    {
        for (const auto& reply : replies)
        {
            // Waits in steps of 10 ms, as an endless wait would never see the stop request and the
            // destructor would hang in its join.
            while (listener.waitUntilReady (true, 10) != 1)
                if (stop.stop_requested())
                    return;

            // The socket is kept in the vector, because a local one would close at the end of the
            // round and end the silence that a missing reply stands for.
            auto& connection = *connections.emplace_back (listener.waitForNextConnection());
            // The entry is added before anything is read, so the number of requests grows as soon
            // as a connection is taken, and the index says which entry to fill in later.
            const auto index = requests.update ([] (juce::StringArray& all) { return all.add ({}), all.size() - 1; });
            juce::String header;

            // Reads single bytes up to the blank line that ends the head, or until the client
            // hangs up, in which case the part received is recorded.
            for (char c; ! header.endsWith ("\r\n\r\n") && connection.read (&c, 1, true) == 1;)
                header << c;

            requests.update ([&] (juce::StringArray& all) { all.set (index, header); });

            // A reply without any characters still counts as one: nothing is written, but the
            // connection closes. Only std::nullopt leaves the client waiting.
            if (reply)
            {
                connection.write (reply->toRawUTF8(), (int) reply->getNumBytesAsUTF8());
                connection.close();
            }
        }
    }

    const std::vector<std::optional<juce::String>> replies;
    juce::StreamingSocket listener;
    std::vector<std::unique_ptr<juce::StreamingSocket>> connections;
    // Filled by the server's thread while the test's thread reads it.
    Guarded<juce::StringArray> requests;
    // Declared last and so destroyed first: its destructor requests the stop and joins, while the
    // members that serve() uses still exist.
    std::jthread thread;
};

// The length counts the body's bytes in UTF-8, so a text shortened after this call announces more
// than it delivers.
juce::String httpReply (const juce::String& body, const juce::String& status = "200 OK")
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + juce::String (body.getNumBytesAsUTF8()) + "\r\n\r\n" + body;
}

// The line break between the attributes shows what becomes of line endings in the cache file.
juce::String feed (const juce::String& version, const juce::String& tag)
{
    return "<NOTIFICATIONS version=\"" + version + "\"\ntag=\"" + tag + "\"/>";
}

// Returns at once if no fetch was started. A failed assertion leaves only this function, and the
// test goes on.
void fetch (PluginNotifications& notifications)
{
    notifications.fetchOnce();
    ASSERT_TRUE (test::waitUntil ([&] { return ! notifications.isFetching(); }));
}
} // namespace

TEST (PluginNotifications, ComparesVersionsByNumber)
{
    for (const auto* newer : { "2.4.1", "2.10.0", "3", "2.4.0.1" })
        EXPECT_TRUE (vortan::isNewerVersion (newer, "2.4.0")) << newer;

    for (const auto* other : { "2.4.0", "2.4", "", "2.3.99", "1.9", "beta" })
        EXPECT_FALSE (vortan::isNewerVersion (other, "2.4.0")) << other;
}

TEST (PluginNotifications, AnnouncesANewerVersionOnce)
{
    HttpServer server (httpReply (feed ("9.1", "new update")));
    PluginNotifications notifications ("Feed", server.getAddress());
    fetch (notifications);

    EXPECT_TRUE (server.getRequests()[0].startsWith ("POST /feeds/Feed.vzn ")) << server.getRequests()[0];
    // The cached copy has the feed's line break as a carriage return and a line feed.
    EXPECT_EQ (GlobalSettings::getNotificationsCacheFile().loadFileAsString(),
               feed ("9.1", "new update").replace ("\n", "\r\n"));

    ASSERT_EQ (notifications.getRecords().size(), 1u);
    EXPECT_EQ (notifications.getRecords()[0].title, "New Version Available: v.9.1");
    EXPECT_EQ (notifications.getRecords()[0].tag, "new update");
    EXPECT_EQ (notifications.getNewCount(), 1);

    // The same object asks only once: the second call starts nothing, so the count stays cleared.
    notifications.clearNewCount();
    notifications.fetchOnce();
    EXPECT_FALSE (notifications.isFetching());
    EXPECT_EQ (notifications.getNewCount(), 0);
}

TEST (PluginNotifications, AnnouncesNothingForOtherReplies)
{
    // Caching and recording are separate: the older version's feed is stored but gives no record.
    // The refused replies leave the cache alone, even where the feed in them is well formed. "Cut
    // short" drops two of four trailing spaces, so the XML is whole and only the announced length
    // gives it away.
    const struct
    {
        const char* what;
        juce::String reply;
        bool isCached;
        size_t numRecords;
    } cases[] {
        { "not marked as new", httpReply (feed ("9", "update")), true, 1 },
        { "older", httpReply (feed ("2.3.9", "new")), true, 0 },
        { "another root", httpReply (R"(<notifications version="9" tag="new"/>)"), false, 0 },
        { "empty", httpReply (""), false, 0 },
        { "only a byte order mark", httpReply (juce::String::charToString (0xfeff)), false, 0 },
        { "binary", httpReply (juce::String::createStringFromData ("\x89PNG\r\n\x1a\n\x01\xff", 10)), false, 0 },
        { "malformed", httpReply (R"(<NOTIFICATIONS version="9" tag="new">)"), false, 0 },
        { "document type", httpReply (R"(<!DOCTYPE NOTIFICATIONS><NOTIFICATIONS version="9" tag="new"/>)"), false, 0 },
        { "error text", httpReply (feed ("9", "new Error")), false, 0 },
        { "error status", httpReply (feed ("9", "new"), "404 Not Found"), false, 0 },
        { "cut short", httpReply (feed ("9", "new") + "    ").dropLastCharacters (2), false, 0 },
        { "too long", httpReply (feed ("9", "new").paddedRight (' ', 70'000)), false, 0 },
        { "no reply", "", false, 0 },
    };

    for (const auto& [what, reply, isCached, numRecords] : cases)
    {
        SCOPED_TRACE (what);
        const auto cache = GlobalSettings::getNotificationsCacheFile();
        ASSERT_TRUE (cache.replaceWithText ("before"));

        HttpServer server (reply);
        PluginNotifications notifications ("Feed", server.getAddress());
        fetch (notifications);

        // Without this, a case that expects nothing would also pass if nobody had asked.
        EXPECT_TRUE (server.getRequests()[0].isNotEmpty());
        EXPECT_EQ (cache.loadFileAsString() != "before", isCached);
        EXPECT_EQ (notifications.getRecords().size(), numRecords);
        EXPECT_EQ (notifications.getNewCount(), 0);
    }
}

TEST (PluginNotifications, FollowsOnlyRedirectsToTheWeb)
{
    // Behind curl, JUCE loses the first header, which no server puts the location in.
    const auto redirect = [] (const juce::String& status, const juce::String& location)
    { return "HTTP/1.1 " + status + "\r\nServer: test\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n"; };

    const auto cache = GlobalSettings::getNotificationsCacheFile();
    const auto reply = httpReply (feed ("9.1", "new"));

    // A 301 turns the POST into a GET, while a 307 repeats it as a POST. The scheme counts in
    // capitals too, and those other than the web's are not followed.
    const struct
    {
        const char* status;
        const char* scheme;
        juce::String followedBy; ///< the request that the other server is sent, if any
    } elsewhere[] {
        { "301 Moved Permanently", "http", "GET /news/Moved.vzn " },
        { "307 Temporary Redirect", "HTTP", "POST /news/Moved.vzn " },
        { "302 Found", "ftp", "" },
        { "303 See Other", "file", "" },
    };

    for (const auto& [status, scheme, followedBy] : elsewhere)
    {
        SCOPED_TRACE (scheme);
        ASSERT_TRUE (cache.replaceWithText ("before"));

        // Comes before the origin, whose reply has to name this server's port.
        HttpServer target (reply);
        HttpServer origin (redirect (status, juce::String (scheme) + "://" + target.getOrigin() + "/news/Moved.vzn"));
        PluginNotifications notifications ("Feed", origin.getAddress (5000));
        fetch (notifications);

        EXPECT_EQ (target.getRequests().size(), followedBy.isEmpty() ? 0 : 1);
        // Where no request came, the index gives an empty string rather than an error, and an
        // empty followedBy matches that.
        EXPECT_TRUE (target.getRequests()[0].startsWith (followedBy)) << target.getRequests()[0];
        EXPECT_EQ (cache.loadFileAsString() != "before", followedBy.isNotEmpty());
    }

    // Within the same server, by a relative address, and five times at the most.
    for (const auto numRedirects : { 5, 6 })
    {
        ASSERT_TRUE (cache.replaceWithText ("before"));

        // With 5 redirects the sixth request gets the feed. With 6 the sixth is redirected again
        // and no seventh follows, so both rounds count 6 requests, but only the first fills the
        // cache.
        std::vector<std::optional<juce::String>> replies (numRedirects, redirect ("302 Found", "Moved.vzn"));
        replies.push_back (reply);
        HttpServer server (replies);
        PluginNotifications notifications ("Feed", server.getAddress (5000));
        fetch (notifications);

        EXPECT_EQ (server.getRequests().size(), 6);
        // The relative address replaces the last part of /feeds/Feed.vzn.
        EXPECT_TRUE (server.getRequests()[1].startsWith ("GET /feeds/Moved.vzn ")) << server.getRequests()[1];
        EXPECT_EQ (cache.loadFileAsString() != "before", numRedirects == 5);
    }
}

TEST (PluginNotifications, GivesUpOnASilentServer)
{
    HttpServer server (std::nullopt);
    // The time-out has to be shorter than the patience of waitUntil(), or fetch() would fail
    // before the request gives up.
    PluginNotifications notifications ("Feed", server.getAddress (1000));
    fetch (notifications);

    EXPECT_FALSE (GlobalSettings::getNotificationsCacheFile().exists());
}

TEST (PluginNotifications, DestructionDoesNotWaitForASilentServer)
{
    // The fetch's time-out is longer than the test's.
    HttpServer server (std::nullopt);
    // Destroyed before the server, which still holds the connection open, so nothing but the
    // destructor itself can end the request. One that waited would hold up the test until the
    // time-out of ten minutes.
    PluginNotifications notifications ("Feed", server.getAddress());
    notifications.fetchOnce();

    // Makes sure that the request is under way, and not just about to start, when the destructor
    // runs.
    ASSERT_TRUE (test::waitUntil ([&] { return server.getRequests()[0].isNotEmpty(); }));
    EXPECT_TRUE (notifications.isFetching());
}

TEST (PluginNotifications, AsksNobodyWithoutAnEndpointOrAgainstTheUsersWish)
{
    PluginNotifications withoutEndpoint ("Feed", { .scrambledEndpoint = "" });
    withoutEndpoint.fetchOnce();
    EXPECT_FALSE (withoutEndpoint.isFetching());

    GlobalSettings store;
    store.setMakerInt ("VZ-pn1", 0);
    // Saved to the file, as PluginNotifications is not handed this store.
    store.saveMakerSettings();

    // A fetch started by mistake would still be waiting for this silent server when isFetching()
    // is asked.
    HttpServer server (std::nullopt);
    PluginNotifications switchedOff ("Feed", server.getAddress());
    switchedOff.fetchOnce();
    EXPECT_FALSE (switchedOff.isFetching());
}

#if JUCE_LINUX
TEST (PluginNotifications, AsksNobodyWhereTheWebLibraryCannotBeLoaded)
{
    // A system without a usable libcurl, as far as a process started from here can tell: a library of each name that
    // the framework tries, none of which has the functions.
    Dl_info someLibrary {};
    // Finds the file of the library that holds cos(), which is certain to be a loadable one.
    ASSERT_NE (dladdr (reinterpret_cast<void*> (&::cos), &someLibrary), 0);
    const auto folder = test::file ("libraries");
    ASSERT_TRUE (folder.createDirectory());

    for (const auto* name : { "libcurl.so", "libcurl.so.4", "libcurl.so.3" })
        ASSERT_TRUE (juce::File (someLibrary.dli_fname).copyFileTo (folder.getChildFile (name)));

    const auto* const searchPath = std::getenv ("LD_LIBRARY_PATH");
    // Copied, since setenv() may invalidate what getenv() returned. The pointer itself is only
    // compared with null afterwards.
    const std::string previousSearchPath = searchPath != nullptr ? searchPath : "";
    setenv ("LD_LIBRARY_PATH", folder.getFullPathName().toRawUTF8(), 1);
    // This style starts the test program anew for the child, and the dynamic loader reads the
    // search path only as a process starts. A mere fork would keep the old path.
    GTEST_FLAG_SET (death_test_style, "threadsafe");

    const auto fetchWithoutTheLibrary = []
    {
        HttpServer server (std::nullopt);
        PluginNotifications notifications ("Feed", server.getAddress (1000));
        fetch (notifications);
        // Reached only if the fetch ended without a crash, which is what the exit code tells the
        // parent.
        std::exit (0);
    };

    EXPECT_EXIT (fetchWithoutTheLibrary(), testing::ExitedWithCode (0), "");

    if (searchPath != nullptr)
        setenv ("LD_LIBRARY_PATH", previousSearchPath.c_str(), 1);
    else
        unsetenv ("LD_LIBRARY_PATH");
}
#endif

// The key's letters take turns: with "BC", B and D go back by one to A and C, the C by two to A,
// and the final A by two, around the end of the alphabet, to a dot. "1.hA" announces a single
// byte, so the text itself comes back.
TEST (TextScrambler, RevealsWhatTheScriptScrambled)
{
    // scripts/scramble 'Key 9' https://example.com/news/
    EXPECT_EQ (TextScrambler ("Key 9").unscramble ("/WwmMQ6gLiXLsQUAiGZr6zJsH.4d7dkBN1X4c"),
               "https://example.com/news/");

    // What does not decode to several bytes is returned as it stands.
    EXPECT_EQ (TextScrambler ("BC").unscramble ("BCDA"), "AAC.");
    EXPECT_EQ (TextScrambler ("A").unscramble ("1.hA"), "1.hA");
    EXPECT_EQ (TextScrambler ("A").unscramble (""), "");
}
