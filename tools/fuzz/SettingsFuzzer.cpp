/*
 * Loads arbitrary bytes as a settings file, then requires a scale within its limits and a save
 * that succeeds.
 */
#include "Fuzzer.h"

#include "services/GlobalSettings.h"
#include "services/UserSettings.h"

std::vector<juce::MemoryBlock> createSeeds()
{
    GlobalSettings store;
    GlobalSettings::getProductSettingsFile().deleteFile();
    UserSettings().save (store);
    return { toBytes (GlobalSettings::getProductSettingsFile().loadFileAsString()) };
}

void fuzz (std::span<const uint8_t> input)
{
    writeScratchFile ("Quernstone/Settings/Vyrmoth2.vzs", input);

    GlobalSettings store;
    UserSettings settings;
    settings.load (store);
    store.getSamplesFolder();

    // A NaN fails here too, since it compares false with both limits.
    require (settings.uiScale >= UserSettings::minUiScale && settings.uiScale <= UserSettings::maxUiScale);
    require (settings.save (store));
}
