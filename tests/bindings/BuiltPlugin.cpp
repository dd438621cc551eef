/*
 * Finds the plug-in as built in either format, loads it into the matching host class and gives the
 * suites the steps that they share: typing settings, swapping responses, writing settings files,
 * playing audio and waiting. The settings files have to be written before loadPlugin() is called
 * for the new instance to see them. Everything after that goes through the HostedPlugin interface,
 * so the same steps serve both formats.
 */
#include "bindings/BuiltPlugin.h"

#include "bindings/hosting/HostedVst2.h"
#include "host/HostedClap.h"
#include "services/GlobalSettings.h"

namespace test
{
namespace
{
/** The build gives the paths relative to this program, so that they hold wherever the system puts its drives. */
juce::File besideThisProgram (const char* relativePath)
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile)
        .getParentDirectory()
        .getChildFile (juce::CharPointer_UTF8 (relativePath));
}
} // namespace

juce::File builtFile (Format format)
{
    return besideThisProgram (format == Format::clap ? CLAP_FILE : VST2_FILE);
}

juce::File builtRenderer()
{
    return besideThisProgram (RENDERER);
}

std::unique_ptr<host::HostedPlugin> loadPlugin (Format format)
{
    if (format == Format::clap)
        return std::make_unique<host::HostedClap> (builtFile (format));

    return std::make_unique<host::HostedVst2> (builtFile (format));
}

std::string nameOfFormat (const testing::TestParamInfo<Format>& info)
{
    return info.param == Format::clap ? "Clap" : "Vst2";
}

void set (host::HostedPlugin& plugin, const Settings& settings)
{
    for (const auto& [name, text] : settings)
    {
        plugin.setText (plugin.findParameter (name), text);
        plugin.flush();
    }
}

void loadResponses (host::HostedPlugin& plugin, const juce::File& first, const juce::File& second)
{
    // With no second file given, its path is empty but still overwrites the attribute, so a
    // response that was in the second slot does not stay there.
    auto tree = plugin.saveStateXml();
    tree.getChildByName ("STATE")->setAttribute ("WaveFile", first.getFullPathName());
    tree.getChildByName ("STATE")->setAttribute ("WaveFile2", second.getFullPathName());
    plugin.loadStateXml (tree);
}

void leaveOnlyConvolution (host::HostedPlugin& plugin)
{
    set (plugin, { { "Dry", "-inf" }, { "EQ Enable 1", "off" }, { "EQ Enable 2", "off" } });
}

void switchOffAutoGain()
{
    ASSERT_TRUE (
        GlobalSettings::getProductSettingsFile().replaceWithText (R"(<Vyrmoth2_GLOBAL_SETTINGS AutoGain="0"/>)"));
}

void useOpenGL (bool shouldUse)
{
    juce::XmlElement settings ("QUERNSTONE_GLOBAL_SETTINGS");
    settings.setAttribute ("VZ-AccelerateGUI", shouldUse ? 1 : 0);
    ASSERT_TRUE (settings.writeTo (GlobalSettings::getMakerSettingsFile()));
}

Audio play (host::HostedPlugin& plugin, Audio audio, int blockSize)
{
    plugin.processInBlocks (audio, blockSize);
    return audio;
}

bool idleUntil (host::HostedPlugin& plugin, const std::function<bool()>& condition)
{
    // The idle call comes first in each turn, so the condition sees what that turn's idle work has
    // changed.
    return waitUntil (
        [&]
        {
            plugin.idle();
            return condition();
        });
}

AudioThread::AudioThread (host::HostedPlugin& plugin)
    : thread (
        [this, &plugin] (std::stop_token stop)
        {
            // The counter goes up once a block has passed its check, and it also seeds the next
            // block's noise. A failed assertion returns from this lambda and so ends the thread,
            // after which the count stands still.
            for (; ! stop.stop_requested(); ++numBlocksPlayed)
            {
                ASSERT_TRUE (isFinite (play (plugin, noise (2, hostBlock, numBlocksPlayed))));
                juce::Thread::sleep (2);
            }
        })
{}
} // namespace test
