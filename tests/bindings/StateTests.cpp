/*
 * Checks that a saved state brings back values, texts and sound across plug-in formats, and that
 * failed CLAP loads and saves are reported. The round trip makes a state far from the defaults,
 * loads it into fresh instances of both formats and compares parameters, attributes, a second save
 * and played noise. The CLAP tests use the host class or the state extension itself, the latter
 * with hand-made streams that fail or never end.
 */
#include "bindings/BuiltPlugin.h"
#include "host/HostedClap.h"
#include "support/StateBytes.h"

namespace test
{
namespace
{
using State = InEachFormat;
RUN_IN_EACH_FORMAT (State);

/** A host's stream over the bytes, which it hands over whole. */
struct StreamReader
{
    // Refers to the bytes without copying them, so they must outlive the reader.
    explicit StreamReader (const juce::MemoryBlock& bytes) : source (bytes, false) {}

    juce::MemoryInputStream source;
    const clap_istream stream { &source, [] (const clap_istream* self, void* data, uint64_t size) -> int64_t {
                                   return static_cast<juce::MemoryInputStream*> (self->ctx)->read (data, (int) size);
                               } };
};

/** Moves every parameter from its default but "Snapshot", which is not part of a state. */
void changeEveryParameter (host::HostedPlugin& plugin)
{
    // The two slots get the same values, or "IR Link" would change the second at a time of its own.
    constexpr int parametersPerSlot = 29;

    for (int index = 0; index < plugin.findParameter ("Snapshot"); ++index)
    {
        const auto text = plugin.getText (index);
        // Pitch parameters are stepped like the continuous ones even when their text reads "on" or
        // "off".
        const auto isSwitch = (text == "on" || text == "off") && ! plugin.getParameterName (index).startsWith ("Pitch");
        // Parameters 1 and 30 share the step 0.263. Steps run from 0.26 to 0.344, so a value below
        // 0.6 stays under 0.944 and any other stays above 0.25: none is clipped at an end of the
        // range.
        const auto step = 0.26 + 0.003 * (index % parametersPerSlot);
        const auto value = plugin.getValue (index);

        plugin.setValue (index, isSwitch ? 1.0 - value : value < 0.6 ? value + step : value - step);
        plugin.flush();
        EXPECT_NE (plugin.getText (index), text) << plugin.getParameterName (index);
    }
}

/** Switches on again what the changes have silenced, and plays noise. */
Audio listenTo (host::HostedPlugin& plugin)
{
    set (plugin, { { "Bypass", "on" }, { "IR Bypass 1", "on" }, { "IR Bypass 2", "on" }, { "EQ Enable 1", "on" } });
    plugin.activate (hostRate, hostBlock);
    // The noise has a fixed seed, so that instances which hear it can be compared sample by
    // sample.
    return play (plugin, noise (2, 30000, 1, 0.1f));
}

TEST_P (State, RestoresIntoANewInstanceOfEitherFormatWithTheSameValuesAndSound)
{
    const auto first =
        writeAudio (juce::String::fromUTF8 ("Große Säle/Köln 1.wav"), decayingNoise (2, 20000, 1), 44100.0);
    const auto second =
        writeAudio (juce::String::fromUTF8 ("洞窟/b & c.flac"), decayingNoise (1, 9000, 2), hostRate, 24);
    const auto snapshot = juce::Base64::toBase64 (load()->saveStateXml().toString());
    // Ten fields, with a whole state in the third.
    const auto snapshots = "0|0|" + snapshot + "|0|0|0|0|0|0|0";
    const auto locks = "Wet|Mix 2";

    const auto original = load();
    auto tree = original->saveStateXml();
    tree.setAttribute ("ParameterLock", locks);
    tree.setAttribute ("Snapshot", snapshots);
    // The tree is loaded before the responses and changes, which it would otherwise overwrite.
    original->loadStateXml (tree);
    loadResponses (*original, first, second);
    changeEveryParameter (*original);

    const auto saved = original->saveState();
    const std::array copies { loadPlugin (Format::clap), loadPlugin (Format::vst2) };

    for (const auto& copy : copies)
    {
        copy->loadState (saved);

        for (int index = 0; index < original->getNumParameters(); ++index)
        {
            EXPECT_NEAR (copy->getValue (index), original->getValue (index), 1.0e-6) << copy->getParameterName (index);
            EXPECT_EQ (copy->getText (index), original->getText (index)) << copy->getParameterName (index);
        }

        const auto restored = copy->saveStateXml();
        EXPECT_EQ (restored.getStringAttribute ("ParameterLock"), locks);
        EXPECT_EQ (restored.getStringAttribute ("Snapshot"), snapshots);
        EXPECT_EQ (restored.getChildByName ("STATE")->getStringAttribute ("WaveFile"), first.getFullPathName());
        EXPECT_EQ (restored.getChildByName ("STATE")->getStringAttribute ("WaveFile2"), second.getFullPathName());
    }

    EXPECT_EQ (copies[0]->saveState(), copies[1]->saveState());

    // Only now, after the save and the comparisons, as listenTo() changes parameters.
    const auto sound = listenTo (*original);

    for (const auto& copy : copies)
        EXPECT_LT (residualDecibels (listenTo (*copy), sound), -100.0);

    // The comparison means something only if the responses are heard.
    const auto withoutResponses = load();
    withoutResponses->loadState (saved);
    loadResponses (*withoutResponses, {});
    EXPECT_GT (residualDecibels (listenTo (*withoutResponses), sound), -40.0);
}

TEST (ClapState, ALoadAsksForARescanOnTheMainThreadWhereverItCameFrom)
{
    host::HostedClap plugin (builtFile (Format::clap));
    const auto state = plugin.saveState();

    plugin.loadState (state);
    // Taking the count back to 0 makes the wait below depend on the second load alone.
    EXPECT_GT (plugin.numRescans.exchange (0), 0);

    // The load is over once the thread is joined, but the request may reach the main thread only
    // during the host's idle work, hence the wait.
    std::jthread ([&] { plugin.loadState (state); }).join();
    EXPECT_TRUE (idleUntil (plugin, [&] { return plugin.numRescans > 0; }));
}

TEST (ClapState, AStreamThatFailsOrHoldsNoStateIsReportedAndChangesNothing)
{
    host::HostedClap plugin (builtFile (Format::clap));
    const auto& extension = plugin.getExtension<clap_plugin_state> (CLAP_EXT_STATE);

    const auto defaults = plugin.saveState();
    // Differs from the saved defaults, so a load that took effect despite its failure would show
    // in the last line.
    set (plugin, { { "Wet", "-12" } });

    // A host that is told of the failure can say so, instead of leaving the project as if it had been restored.
    const auto withoutState = plugin.saveStateXml().getChildByName ("STATE")->toString();
    const auto truncated = juce::MemoryBlock (defaults.getData(), defaults.getSize() / 2);

    // The last of these is well-formed, but has STATE as its root instead of inside the usual one.
    for (const auto& bytes : { juce::MemoryBlock ("not a state", 11), truncated, toStateBytes ("<VYRMOTH2><STATE"),
                               toStateBytes (withoutState) })
    {
        const StreamReader reader (bytes);
        EXPECT_FALSE (extension.load (plugin.getPlugin(), &reader.stream));
    }

    juce::MemoryInputStream defaultsStream (defaults, false);

    // Hands over every byte of a valid state and then -1 where 0 would mean the end, so a plug-in
    // that ignored the error would load it.
    const auto readThenFail = [] (const clap_istream* stream, void* data, uint64_t size) -> int64_t
    {
        auto& source = *static_cast<juce::MemoryInputStream*> (stream->ctx);
        return source.isExhausted() ? -1 : source.read (data, static_cast<int> (size));
    };

    const clap_istream broken { &defaultsStream, readThenFail };
    // Claims to have filled any buffer and never ends, so the load must give up by itself; the
    // stream below takes no byte, so a save that retried without limit would hang.
    const clap_istream endless { nullptr, [] (auto*, auto*, uint64_t size) { return static_cast<int64_t> (size); } };
    const clap_ostream full { nullptr, [] (auto*, auto*, auto) { return int64_t { 0 }; } };

    EXPECT_FALSE (extension.load (plugin.getPlugin(), &broken));
    EXPECT_FALSE (extension.load (plugin.getPlugin(), &endless));
    EXPECT_FALSE (extension.save (plugin.getPlugin(), &full));
    EXPECT_EQ (plugin.getText (plugin.findParameter ("Wet")), "-12.0 dB");
}
} // namespace
} // namespace test
