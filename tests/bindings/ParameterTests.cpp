/*
 * Pins down how the plug-in's parameters look to a host: their order, names, texts and ids, how
 * they take values and text, and how they report changes. Values run from 0 to 1. What a test sets
 * is handed over by flush() or by a played block, so the tests read it back after one of these.
 * The plug-in's own changes must come out through takeReports(), while those that the host made
 * must not.
 */
#include "bindings/BuiltPlugin.h"
#include "host/HostedClap.h"

#include <set>

namespace test
{
namespace
{
using Parameters = InEachFormat;
RUN_IN_EACH_FORMAT (Parameters);

using Kind = host::ParameterReport::Kind;

/** Every parameter's name and first text, in the order on which saved automation relies. */
juce::StringArray listExpectedParameters()
{
    const auto degrees = juce::String::fromUTF8 ("0\xc2\xb0");
    juce::StringArray list;

    // Runs through the whole group for one suffix before the next, so "Pre-Delay 1" has index 0
    // and "Pre-Delay 2", after the 29 entries of the first round, index 29.
    const auto add = [&list] (const juce::StringArray& suffixes, const Settings& group)
    {
        for (const auto& suffix : suffixes)
            for (const auto& [stem, text] : group)
                list.add (stem + suffix + " = " + text);
    };

    // clang-format off
    add ({ " 1", " 2" },
         { { "Pre-Delay", "0 ms" }, { "Gain", "0.0 dB" }, { "Pitch", "off" }, { "Start", "0%" }, { "End", "100%" },
           { "Fade In", "0%" }, { "Fade In Curve", "50%" }, { "Fade Out", "100%" }, { "Fade Out Curve", "50%" },
           { "Reverse", "off" }, { "Phase Invert", "off" }, { "Balance", "Center" }, { "Mix", "100%" },
           { "Output", "0.0 dB" }, { "IR Bypass", "on" },
           { "EQ HighPass Freq", "20Hz" }, { "EQ Band1 Freq", "181Hz" }, { "EQ Band2 Freq", "1.3kHz" },
           { "EQ Band3 Freq", "4.8kHz" }, { "EQ LowPass Freq", "20.0kHz" },
           { "EQ HighPass Q", "0.7" }, { "EQ Band1 Q", "0.7" }, { "EQ Band2 Q", "0.7" }, { "EQ Band3 Q", "0.7" },
           { "EQ LowPass Q", "0.7" },
           { "EQ Band1 Gain", "0.0" }, { "EQ Band2 Gain", "0.0" }, { "EQ Band3 Gain", "0.0" }, { "EQ Enable", "on" } });

    add ({ " IR1-A", " IR2-A", " IR1-B", " IR2-B" },
         { { "LFO Wave", "SINE" }, { "LFO Phase", degrees }, { "LFO Rate", "0.71 Hz" }, { "LFO Sync", "off" },
           { "LFO Destination", "EQ HighPass Freq" }, { "LFO Amount", "0%" }, { "LFO Enable", "off" } });

    add ({ " IR1", " IR2" },
         { { "Filter Enable", "off" }, { "Filter Type", "LowPass 2-pole" }, { "Filter Mode", "Post IR" },
           { "Filter Cutoff", "20.0kHz" }, { "Filter Resonance", "7%" } });

    // This is a list of one suffix without text, so the loop still runs once and the names stand
    // as they are.
    add (juce::String(),
         { { "Chorus Rate", "0.45Hz" }, { "Chorus Depth", "100%" }, { "Chorus Feedback", "50%" },
           { "Chorus Mix", "50%" }, { "Chorus Enable", "off" },
           { "Phaser Rate", "0.45Hz" }, { "Phaser Depth", "100%" }, { "Phaser Feedback", "50%" },
           { "Phaser Mix", "50%" }, { "Phaser Enable", "off" },
           { "Compressor Threshold", "-10.0dB" }, { "Compressor Ratio", "2.0:1" }, { "Compressor Attack", "0.00ms" },
           { "Compressor Release", "757.50ms" }, { "Compressor Enable", "off" },
           { "Convolution Mode", "SINGLE" },
           { "Waveshaper Shape", "0%" }, { "Waveshaper Ceiling", "100%" }, { "Waveshaper Mix", "50%" },
           { "Waveshaper Enable", "off" },
           { "IR Link", "off" }, { "Wet", "0.0 dB" }, { "Dry", "0.0 dB" }, { "Bypass", "on" }, { "Snapshot", "1" } });
    // clang-format on

    return list;
}

TEST_P (Parameters, AreListedInOrderWithTheirTexts)
{
    const auto plugin = load();
    const auto expected = listExpectedParameters();

    // The groups make 2 * 29 + 4 * 7 + 2 * 5 + 25 = 121 entries. A wrong count stops the test
    // here, before the loop compares entries that do not belong together.
    ASSERT_EQ (plugin->getNumParameters(), 121);

    for (int index = 0; index < plugin->getNumParameters(); ++index)
        EXPECT_EQ (plugin->getParameterName (index) + " = " + plugin->getText (index), expected[index]);
}

TEST_P (Parameters, TakeValuesAndTextsFromTheHostWithoutEchoingThem)
{
    const auto plugin = load();
    const auto preDelay = plugin->findParameter ("Pre-Delay 2"), wet = plugin->findParameter ("Wet");

    set (*plugin, { { "Pre-Delay 2", "100" } });
    EXPECT_NEAR (plugin->getValue (preDelay), 0.2, 1.0e-6);

    plugin->activate (hostRate, hostBlock);
    // These two values go in with the played block instead of a flush. The second lies beyond the
    // range and must come back as 1.0.
    plugin->setValue (wet, 0.25);
    plugin->setValue (preDelay, 7.0);
    play (*plugin, silence (2, hostBlock));

    EXPECT_EQ (plugin->getText (wet), "-12.0 dB");
    EXPECT_EQ (plugin->getValue (preDelay), 1.0);
    EXPECT_TRUE (plugin->takeReports().empty());
}

TEST_P (Parameters, HoldWhatTheHostSetsToTheRange)
{
    const auto plugin = load();
    const auto bypass = plugin->findParameter ("Bypass"), reverse = plugin->findParameter ("Reverse 1");

    plugin->setValue (bypass, -1.5);
    plugin->setValue (reverse, 2.5);
    plugin->flush();

    EXPECT_EQ (plugin->getValue (bypass), 0.0);
    EXPECT_EQ (plugin->getValue (reverse), 1.0);

    // The state is checked as well, since a value held to the range only when it is read could
    // still be saved outside it. The attribute names have no spaces: "Reverse 1" is stored as
    // "Reverse1".
    const auto state = plugin->saveStateXml();
    EXPECT_EQ (state.getChildByName ("STATE")->getStringAttribute ("Bypass"), "0.0");
    EXPECT_EQ (state.getChildByName ("STATE")->getStringAttribute ("Reverse1"), "1.0");
}

TEST_P (Parameters, ReadTextThatIsNotUtf8InTheSystemsCodePage)
{
    const auto plugin = load();

    // Windows hosts send ANSI text, in which these are "ab\u00e9" and "\u00c3"; and "\u00b5s" is a text of no number.
    for (const auto& [name, text, value] : { std::tuple { "Reverse 1", "ab\xe9", 0.0 },
                                             { "Bypass", "\xc3", 0.0 },
                                             { "IR Link", "1\xc0\x80 on and on and on and on", 1.0 },
                                             { "Mix 1", "\xb5s", 0.0 } })
    {
        const auto parameter = plugin->findParameter (name);
        // Starting halfway shows whether the text was taken at all: if it were dropped, the value
        // would stay at 0.5, which no case expects.
        plugin->setValue (parameter, 0.5);
        plugin->setText (parameter, juce::String::fromUTF8 (text, (int) std::strlen (text))); // as the bytes stand
        plugin->flush();
        EXPECT_EQ (plugin->getValue (parameter), value) << name;
    }
}

/** Has the plug-in change "Wet" itself, and returns what the host hears of that parameter. */
std::vector<host::ParameterReport> hearChangeOfWet (host::HostedPlugin& plugin, int numFlushes)
{
    // A value that arrives with a state counts as the plug-in's own change, unlike one from
    // setValue(), so the host has to be told of it.
    auto tree = plugin.saveStateXml();
    tree.getChildByName ("STATE")->setAttribute ("Wet", 0.25);
    plugin.loadStateXml (tree);

    for (int i = 0; i < numFlushes; ++i)
        plugin.flush();

    auto reports = plugin.takeReports();
    std::erase_if (reports, [wet = plugin.findParameter ("Wet")] (auto& report) { return report.parameter != wet; });
    return reports;
}

// Reports name a parameter by its index. "Wet" has 58 + 28 + 10 entries in the groups before its
// own and 21 before it there, which gives 117.
const std::vector<host::ParameterReport> gestureOnWet { { Kind::gestureBegin, 117 },
                                                        { Kind::value, 117, 0.25 },
                                                        { Kind::gestureEnd, 117 } };

TEST_P (Parameters, ThePluginsOwnChangesReachTheHostInsideAGesture)
{
    EXPECT_EQ (hearChangeOfWet (*load(), 1), gestureOnWet);
}

TEST (ClapParameters, NoChangeIsLostOnAHostWhoseEventListIsFull)
{
    host::HostedClap plugin (builtFile (Format::clap));
    // With room for one event, a flush can hand over only one of the three parts of a gesture.
    // Should all 121 parameters report a change, that takes 3 * 121 = 363 flushes, which is the
    // number allowed below.
    plugin.outputEventCapacity = 1;

    EXPECT_EQ (hearChangeOfWet (plugin, 3 * plugin.getNumParameters()), gestureOnWet);
    EXPECT_GT (plugin.numFlushRequests, 0);
}

TEST (ClapParameters, HaveStableDistinctIdsAndNoneIsTheHostsBypass)
{
    host::HostedClap plugin (builtFile (Format::clap));
    // Holding the invalid id from the start makes insert() fail for that one as well as for a
    // repeated id.
    std::set<clap_id> ids { CLAP_INVALID_ID };

    for (int index = 0; index < plugin.getNumParameters(); ++index)
    {
        const auto& info = plugin.getParameterInfo (index);
        SCOPED_TRACE (info.name);

        EXPECT_TRUE (ids.insert (info.id).second);
        EXPECT_EQ (std::pair (info.min_value, info.max_value), std::pair (0.0, 1.0));
        EXPECT_NEAR (info.default_value, plugin.getValue (index), 1.0e-6);
        // The mask keeps just these two flags: the first has to be set, the second must not be,
        // and other flags are left open.
        EXPECT_EQ (info.flags & (CLAP_PARAM_IS_AUTOMATABLE | CLAP_PARAM_IS_BYPASS), CLAP_PARAM_IS_AUTOMATABLE);
    }

    // Hosts refer to a parameter by its id in saved automation, so these are written out as
    // numbers and must stay the same from one build to the next.
    EXPECT_EQ (plugin.getParameterInfo (plugin.findParameter ("Wet")).id, 86854u);
    EXPECT_EQ (plugin.getParameterInfo (plugin.findParameter ("Mix 1")).id, 2398581u);
}
} // namespace
} // namespace test
