#pragma once

#include "host/HostedPlugin.h"
#include "support/Signals.h"
#include "support/Test.h"

#include <thread>

namespace test
{
enum class Format
{
    clap,
    vst2
};

juce::File builtFile (Format);
juce::File builtRenderer();

std::unique_ptr<host::HostedPlugin> loadPlugin (Format);

/** The base of a suite whose tests run once for each format. */
class InEachFormat : public testing::TestWithParam<Format>
{
protected:
    static std::unique_ptr<host::HostedPlugin> load() { return loadPlugin (GetParam()); }
};

std::string nameOfFormat (const testing::TestParamInfo<Format>&);

#define RUN_IN_EACH_FORMAT(suite)                                                                                      \
    INSTANTIATE_TEST_SUITE_P (Built, suite, testing::Values (test::Format::clap, test::Format::vst2),                  \
                              test::nameOfFormat)

inline constexpr double hostRate = 48000.0;
inline constexpr int hostBlock = 256;

using Settings = std::vector<std::pair<juce::String, juce::String>>;

/** Types each text into the parameter of that name. */
void set (host::HostedPlugin&, const Settings&);

/** Loads a state that differs from the present one only in its responses. */
void loadResponses (host::HostedPlugin&, const juce::File& first, const juce::File& second = {});

/** Leaves nothing but the convolution in the sound. */
void leaveOnlyConvolution (host::HostedPlugin&);

/** These change the user's settings files, which instances read when they are made. */
void switchOffAutoGain();
void useOpenGL (bool);

/** Returns what the plug-in makes of the audio, which has a channel for each of its outputs. */
Audio play (host::HostedPlugin&, Audio, int blockSize = hostBlock);

/** Does the host's idle work until the condition holds; false if it never does. */
[[nodiscard]] bool idleUntil (host::HostedPlugin&, const std::function<bool()>& condition);

/** Plays noise through an active stereo plug-in on a thread of its own, and fails the test if anything that comes
    out is not finite.
*/
class AudioThread
{
public:
    explicit AudioThread (host::HostedPlugin&);

    int getNumBlocksPlayed() const { return numBlocksPlayed; }

private:
    std::atomic<int> numBlocksPlayed { 0 };
    std::jthread thread;
};
} // namespace test
