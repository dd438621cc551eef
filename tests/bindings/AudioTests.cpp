/*
 * Runs the built plug-in as a host would and checks the sound that comes back. The parameterised
 * tests run for each plug-in format, while the others cover cases particular to VST2 or CLAP. A
 * test typically loads an instance, gives it an impulse response, activates it and plays generated
 * audio through it. Results are compared with the input, with the response or with a second
 * instance that received the same audio.
 */
#include "bindings/BuiltPlugin.h"
#include "host/HostedClap.h"
#include "support/Sanitizers.h"

namespace test
{
namespace
{
using Processing = InEachFormat;
RUN_IN_EACH_FORMAT (Processing);

// Each pair names the input channels and then the output channels. Stereo into mono is the one
// refused.
TEST_P (Processing, AcceptsThreeLayouts)
{
    const auto plugin = load();

    EXPECT_TRUE (plugin->setLayout ({ 1, 1 }));
    EXPECT_TRUE (plugin->setLayout ({ 1, 2 }));
    EXPECT_FALSE (plugin->setLayout ({ 2, 1 }));
    EXPECT_TRUE (plugin->setLayout ({ 2, 2 }));
}

TEST_P (Processing, AHostMayNameAnyMaximumBlockSize)
{
    const auto plugin = load();
    // An activation that reserved memory in proportion to the named block size would fail here.
    plugin->activate (hostRate, std::numeric_limits<int>::max());

    const auto output = play (*plugin, noise (2, 100'000, 2), 100'000);
    EXPECT_TRUE (isFinite (output));
    // Only the last 10,000 samples are measured, so a sound that dies away after the start does
    // not pass.
    EXPECT_GT (output.getRMSLevel (1, 90'000, 10'000), 0.1f);
}

TEST_P (Processing, ASettledBypassIsBitExactInPlaceAndOutOfPlace)
{
    const auto plugin = load();
    loadResponses (*plugin, writeAudio ("room.wav", decayingNoise (2, 5000, 1), hostRate));
    plugin->activate (hostRate, hostBlock);

    const auto input = noise (2, hostBlock, 2, 8.0f);
    // Shows that the plug-in changes this input at first. Without that, the equality below would
    // prove nothing.
    ASSERT_FALSE (isIdentical (play (*plugin, input), input));

    set (*plugin, { { "Bypass", "off" } });
    // Gives the switch 4800 samples to settle before an exact match is demanded.
    play (*plugin, noise (2, 4800, 3));
    EXPECT_TRUE (isIdentical (play (*plugin, input), input));

    // The output starts out as different noise, so a match can only come from samples that were
    // written.
    auto output = noise (2, hostBlock, 4);
    plugin->process (input, output, std::nullopt);
    EXPECT_TRUE (isIdentical (output, input));
}

TEST_P (Processing, OutOfPlaceSoundsTheSameAndLeavesTheInputAlone)
{
    const auto response = writeAudio ("room.wav", decayingNoise (2, 100, 1), hostRate);
    // Two instances are needed because processing leaves a tail behind, which would alter a second
    // pass through the same one.
    const auto first = load(), second = load();

    for (auto* plugin : { first.get(), second.get() })
    {
        loadResponses (*plugin, response);
        plugin->activate (hostRate, hostBlock);
    }

    const auto input = noise (2, hostBlock, 2);
    auto output = noise (2, hostBlock, 3);
    first->process (input, output, std::nullopt);

    EXPECT_TRUE (isIdentical (output, play (*second, input)));
    // The same seed produces the same noise again, which serves as a copy of the untouched input.
    EXPECT_TRUE (isIdentical (input, noise (2, hostBlock, 2)));
}

TEST_P (Processing, ASynchronisedLfoFollowsTheHostsTransport)
{
    const auto plugin = load();
    leaveOnlyConvolution (*plugin);
    set (*plugin, { { "LFO Enable IR1-A", "on" },
                    { "LFO Sync IR1-A", "on" },
                    { "LFO Rate IR1-A", "1 BAR" },
                    { "LFO Destination IR1-A", "Balance" },
                    { "LFO Amount IR1-A", "25" } });
    plugin->activate (hostRate, hostBlock);
    play (*plugin, silence (2, 48000));

    // At 120 beats per minute a bar of four beats lasts 2 s, so 0.5 s is a quarter of the way and
    // 1.5 s three quarters, at the bottom of the sine. At 60 the bar lasts 4 s, so 1 s is at the
    // top and 2 s at the zero crossing. With a tempo of 0, 3.5 s is 1.75 bars, again the bottom.
    struct Case
    {
        double tempo, seconds, rightMinusLeft;
    };

    // A quarter of the way through a bar the sine is at its top. A tempo of 0 counts as 120.
    for (const auto [tempo, seconds, rightMinusLeft] :
         { Case { 120.0, 0.5, 0.5 }, { 120.0, 1.5, -0.5 }, { 60.0, 1.0, 0.5 }, { 60.0, 2.0, 0.0 }, { 0.0, 3.5, -0.5 } })
    {
        Audio block (2, 16);

        // The tempo of one block sets the rate with which the next finds its place.
        for (int repeat = 0; repeat < 2; ++repeat)
        {
            // Processing is in place and overwrites the block, so it is refilled each time. With a
            // constant input of 1, each output sample shows the gain of its channel.
            for (int channel = 0; channel < 2; ++channel)
                juce::FloatVectorOperations::fill (block.getWritePointer (channel), 1.0f, block.getNumSamples());

            plugin->process (block, block, host::Transport { true, tempo, seconds });
        }

        EXPECT_NEAR (block.getSample (1, 0) - block.getSample (0, 0), rightMinusLeft, 0.02)
            << seconds << " s at " << tempo;
    }
}

/** Plug-ins that hold the same response and know the host's block size to be tiny. */
std::unique_ptr<host::HostedPlugin> loadWithTinyBlocks (const juce::File& response)
{
    auto plugin = loadPlugin (Format::vst2);
    loadResponses (*plugin, response);
    plugin->activate (hostRate, 16);
    return plugin;
}

// Hosts do this with channels that they do not use, and may still send more than the block size they named.
constexpr int longBlock = 20'000;

TEST (Vst2Processing, OutputsThatShareABufferOrHaveNoneGetTheSoundInBlocksOfAnyLength)
{
    const auto response = writeAudio ("room.wav", decayingNoise (2, 100, 1), hostRate);
    const auto input = noise (2, longBlock, 2);

    const auto reference = loadWithTinyBlocks (response);
    // The two passes are played in order through one instance. The second also contains the tail
    // of the first, so each has its own expected sound.
    const std::array expected { play (*reference, input, longBlock), play (*reference, input, longBlock) };

    // The host's one buffer holds the last output that it stands for.
    for (const auto channel : { 0, 1 })
    {
        // A fresh instance per case starts with the same empty history as the reference had.
        const auto plugin = loadWithTinyBlocks (response);
        juce::AudioBuffer<float> memory (1, longBlock);

        for (const auto& sound : expected)
        {
            // In the first case the right output has no buffer and the memory must hold the left
            // sound. In the second both outputs point to the same memory, which must end up with
            // the right sound.
            float* const channels[] { memory.getWritePointer (0), channel == 0 ? nullptr : memory.getWritePointer (0) };
            juce::AudioBuffer<float> output (channels, 2, longBlock);
            plugin->process (input, output, std::nullopt);
            EXPECT_TRUE (std::ranges::equal (channelOf (memory, 0), channelOf (sound, channel))) << channel;
        }
    }
}

TEST (Vst2Processing, AnInputWithoutABufferIsSilence)
{
    const auto response = writeAudio ("room.wav", decayingNoise (2, 100, 1), hostRate);
    auto input = noise (2, longBlock, 2);
    const auto withoutBuffer = loadWithTinyBlocks (response), reference = loadWithTinyBlocks (response);

    // The left pointer refers to the memory of the input itself, and the right channel has none.
    float* const channels[] { input.getWritePointer (0), nullptr };
    const juce::AudioBuffer<float> leftOnly (channels, 2, longBlock);
    auto output = noise (2, longBlock, 3);
    withoutBuffer->process (leftOnly, output, std::nullopt);

    // The reference gets real zeros on the right, which is what the missing buffer has to be
    // equivalent to.
    input.clear (1, 0, longBlock);
    EXPECT_TRUE (isIdentical (output, play (*reference, input, longBlock)));
}

TEST_P (Processing, ABlockAfterDeactivationDoesNoHarmAndActivationBringsTheSoundBack)
{
    const auto plugin = load();
    loadResponses (*plugin, writeAudio ("room.wav", decayingNoise (2, 5000, 1), hostRate));
    const auto input = noise (2, hostBlock, 2);

    plugin->activate (hostRate, hostBlock);
    play (*plugin, input);
    plugin->deactivate();

    auto output = noise (2, hostBlock, 4);
    plugin->process (input, output, std::nullopt);
    // While the plug-in is inactive only finite samples are required, not any particular sound.
    EXPECT_TRUE (isFinite (output));

    plugin->activate (hostRate, hostBlock);
    const auto sound = play (*plugin, input);
    EXPECT_FALSE (isIdentical (sound, input));
    EXPECT_GT (sound.getRMSLevel (1, 0, hostBlock), 0.01f);
}

TEST (ClapProcessing, AnOfflineRenderHearsAStateFromItsFirstSample)
{
    // With automatic gain off and only the convolution left, an impulse should return the response
    // itself, which makes the direct comparison with the room possible.
    switchOffAutoGain();
    host::HostedClap plugin (builtFile (Format::clap));
    leaveOnlyConvolution (plugin);
    plugin.activate (hostRate, hostBlock);

    const auto room = decayingNoise (2, 5000, 1);
    // The response is loaded after activation, so it reaches a plug-in that is already running.
    // The render mode is switched to offline before the first block is played.
    loadResponses (plugin, writeAudio ("room.wav", room, hostRate));
    ASSERT_TRUE (
        plugin.getExtension<clap_plugin_render> (CLAP_EXT_RENDER).set (plugin.getPlugin(), CLAP_RENDER_OFFLINE));

    // The difference covers the start of the sound too, so a response that took effect late or
    // faded in would exceed the limit.
    EXPECT_LT (residualDecibels (play (plugin, impulse (2, 5000)), room), -100.0);
}

TEST (ClapProcessing, AnActivationThatRunsOutOfMemoryFailsAndALaterOneSucceeds)
{
#if IS_SANITIZED
    GTEST_SKIP() << "The sanitizers end the program when an allocation fails";
#endif

    host::HostedClap plugin (builtFile (Format::clap));
    loadResponses (plugin, writeAudio ("room.wav", decayingNoise (2, 3000, 1), hostRate));

    // The delay lines alone would take terabytes. The layout stays free to change, as it is while inactive.
    EXPECT_FALSE (plugin.tryToActivate (1.0e12, hostBlock));
    EXPECT_TRUE (plugin.setLayout ({ 2, 2 }));

    // The same instance is used again, so the failed attempt must not have left it unusable or
    // lost its response.
    ASSERT_TRUE (plugin.tryToActivate (hostRate, hostBlock));
    EXPECT_GT (play (plugin, noise (2, 4800, 2)).getRMSLevel (0, 2400, 2400), 0.01f);
}

TEST (ClapProcessing, PortsFollowTheLayoutWhichIsFixedWhileActive)
{
    host::HostedClap plugin (builtFile (Format::clap));

    // Sums up the single port of one direction as text, such as "Input 2 stereo in place". The
    // last part appears only if the port names a partner with which it can share a buffer.
    const auto describePort = [&plugin] (bool isInput)
    {
        const auto& ports = plugin.getExtension<clap_plugin_audio_ports> (CLAP_EXT_AUDIO_PORTS);
        clap_audio_port_info port {};

        EXPECT_EQ (ports.count (plugin.getPlugin(), isInput), 1u);
        EXPECT_TRUE (ports.get (plugin.getPlugin(), 0, isInput, &port));

        return juce::String (port.name) + " " + juce::String (port.channel_count) + " " + port.port_type
               + (port.in_place_pair != CLAP_INVALID_ID ? " in place" : "");
    };

    EXPECT_EQ (describePort (true), "Input 2 stereo in place");

    ASSERT_TRUE (plugin.setLayout ({ 1, 2 }));
    plugin.activate (hostRate, hostBlock);
    EXPECT_FALSE (plugin.setLayout ({ 2, 2 }));

    // These are read after the refused change, so they also show that the layout of one input and
    // two outputs is still in force. The input is no longer offered for in-place use.
    EXPECT_EQ (describePort (true), "Input 1 mono");
    EXPECT_EQ (describePort (false), "Output 2 stereo");
}
} // namespace
} // namespace test
