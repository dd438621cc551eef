#include "bindings/BuiltPlugin.h"
#include "bindings/hosting/HostedVst2.h"
#include "bindings/hosting/Process.h"
#include "host/HostedClap.h"

#include <pluginterfaces/vst2.x/aeffectx.h>

namespace test
{
namespace
{
using Library = InEachFormat;
RUN_IN_EACH_FORMAT (Library);

using host::process::countThreads, host::process::isLoaded;

TEST_P (Library, ExportsOnlyItsEntryPoint)
{
    EXPECT_EQ (host::process::listExports (builtFile (GetParam())),
               juce::StringArray (GetParam() == Format::clap ? "clap_entry" : "VSTPluginMain"));
}

// The test's folder is the shared documents folder that the system gives: the XDG data folder, or on Windows the one
// that the shell names (scripts/common.sh points it there in the tests' Wine prefix).
TEST_P (Library, KeepsItsSettingsInTheSystemsSharedDocumentsFolder)
{
    const auto settings = folder().getChildFile ("data/Quernstone/Settings");
    ASSERT_FALSE (settings.exists());

    const auto plugin = load();
    EXPECT_TRUE (settings.isDirectory());
}

TEST_P (Library, UnloadsWithoutLeavingAThreadAndLoadsAgain)
{
    const auto response = writeAudio ("room.wav", decayingNoise (2, 30000, 1), hostRate);

    // A sanitizer starts a thread of its own along with the program's first.
    std::jthread ([] {}).join();
    const auto threadsBefore = countThreads();

    for (int round = 0; round < 3; ++round)
    {
        auto plugin = load();
        loadResponses (*plugin, response);
        plugin->activate (hostRate, hostBlock);
        play (*plugin, noise (2, 20000, round));
        EXPECT_TRUE (isLoaded (builtFile (GetParam())));

        plugin.reset();
        EXPECT_FALSE (isLoaded (builtFile (GetParam())));
        EXPECT_TRUE (waitUntil ([&] { return countThreads() <= threadsBefore; }));
    }
}

// A four-channel file that a stopped host has asked for is loaded by the processor's timer, and selects a mode.
TEST_P (Library, TimersRunWithNoEditorNoAudioAndNoHelpFromTheHost)
{
    auto first = load();
    const auto second = load(), bystander = load();
    first.reset();

    const auto mode = second->findParameter ("Convolution Mode");
    second->activate (hostRate, hostBlock);
    loadResponses (*second, writeAudio ("quad.wav", decayingNoise (4, 1000, 1), hostRate));

    EXPECT_TRUE (waitUntil ([&] { return second->getText (mode) == "TRUE STEREO"; }));
    EXPECT_EQ (bystander->getText (mode), "SINGLE");
}

TEST (ClapLibrary, DescribesOnePlugin)
{
    const host::ClapLibrary library (builtFile (Format::clap));
    const auto& factory = library.getFactory();

    EXPECT_EQ (library.getEntry().get_factory ("clap.preset-discovery-factory"), nullptr);
    EXPECT_EQ (factory.get_plugin_count (&factory), 1u);
    EXPECT_EQ (factory.get_plugin_descriptor (&factory, 1), nullptr);

    const auto& descriptor = *factory.get_plugin_descriptor (&factory, 0);
    EXPECT_STREQ (descriptor.id, "com.Quernstone.Vyrmoth2");
    EXPECT_STREQ (descriptor.name, "Vyrmoth 2");
    EXPECT_STREQ (descriptor.vendor, "Quernstone");
    EXPECT_STREQ (descriptor.version, "2.4.0");
    EXPECT_STREQ (descriptor.features[0], "audio-effect");
    EXPECT_EQ (descriptor.features[1], nullptr);

    const clap_host host { .clap_version = CLAP_VERSION };
    EXPECT_EQ (factory.create_plugin (&factory, &host, "com.Quernstone.Other"), nullptr);

    // A scanner may drop an instance that it never initialised; this host could not answer a single call.
    const auto* plugin = factory.create_plugin (&factory, &host, descriptor.id);
    ASSERT_NE (plugin, nullptr);
    plugin->destroy (plugin);
}

TEST (Vst2Library, DescribesItselfAndKnowsTheHostsBypassByItsRealNumber)
{
    host::HostedVst2 plugin (builtFile (Format::vst2));

    EXPECT_EQ (plugin.askForText (effGetEffectName), "Vyrmoth 2");
    EXPECT_EQ (plugin.askForText (effGetVendorString), "Quernstone");
    EXPECT_EQ (plugin.dispatch (effGetVendorVersion), 0x020400);

    constexpr int setBypass = 44;
    const auto input = noise (2, hostBlock, 1);

    plugin.activate (hostRate, hostBlock);
    EXPECT_FALSE (isIdentical (play (plugin, input), input));
    plugin.dispatch (setBypass, 0, 1);
    EXPECT_TRUE (isIdentical (play (plugin, input), input));
}
} // namespace
} // namespace test
