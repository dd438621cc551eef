/*
 * Compares safexml::parse with JUCE's own parser on XML that the product writes: host state,
 * snapshot, room, preset, categories and settings. One awkward text is planted in several of them
 * before they are written, then both parsers read each result and must agree.
 */
#include "browser/library/Categories.h"
#include "browser/library/PresetSaving.h"
#include "core/SafeXml.h"
#include "processor/state/Base64Text.h"
#include "services/GlobalSettings.h"
#include "services/UserSettings.h"
#include "support/Rig.h"
#include "support/Test.h"

using juce::String;

TEST (WrittenXml, EveryFileTheProductWritesReadsBackAsJucesParserReadIt)
{
    // Holds what a writer has to escape, along with line breaks, a tab and characters of more than
    // one byte.
    const auto awkward = String::fromUTF8 ("\"Caf\xc3\xa9\" & <Hall>\r\n\ttab \xe2\x99\xab");

    test::Rig rig;
    rig.processor.presetTags.store (awkward);
    rig.processor.setIRFile (0, test::file (awkward).getFullPathName());
    rig.processor.storeSnapshot (2);

    juce::MemoryBlock state;
    rig.processor.getStateInformation (state);
    // Cuts off the 8 bytes of JUCE's header and the terminating zero, hence 9 bytes less.
    const auto hostState = String::fromUTF8 (state.begin() + 8, (int) state.getSize() - 9);
    const auto root = safexml::parse (hostState);
    ASSERT_NE (root, nullptr);

    const auto bank = test::file ("Bank");
    ASSERT_TRUE (bank.createDirectory());
    ASSERT_TRUE (library::writeCategories (bank, { "Halls", awkward }));
    ASSERT_TRUE (library::savePreset (bank.getChildFile ("P.vzp"), *root->getChildByName ("STATE"),
                                      { .category = "Halls", .tags = awkward }, false));

    GlobalSettings store;
    UserSettings settings;
    settings.customSearchPaths[0].store (awkward);
    ASSERT_TRUE (settings.save (store));
    ASSERT_TRUE (store.saveMakerSettings());

    // Index 2 is the snapshot stored above; the other fields hold no XML.
    const auto snapshot = juce::StringArray::fromTokens (root->getStringAttribute ("Snapshot"), "|", {})[2];

    for (const auto& text :
         { hostState, decodeBase64Text (snapshot),
           decodeBase64Text (root->getChildByName ("STATE")->getStringAttribute ("SPACESIM")),
           bank.getChildFile ("P.vzp").loadFileAsString(), bank.getChildFile ("settings.vzs").loadFileAsString(),
           GlobalSettings::getProductSettingsFile().loadFileAsString(),
           GlobalSettings::getMakerSettingsFile().loadFileAsString(),
           String ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                   "<NOTIFICATIONS version=\"2.5.0\" tag=\"new update\"/>\r\n") })
    {
        const auto ours = safexml::parse (text);
        // Stops here on failure, since the next line dereferences the result.
        ASSERT_NE (ours, nullptr) << text;
        EXPECT_EQ (ours->toString(), juce::parseXML (text)->toString()) << text;
    }

    // Two parsers could agree on a wrong text, so this compares with the original.
    EXPECT_EQ (root->getStringAttribute ("Tags"), awkward);
}
