/*
 * Times a Browser on a bank of 5,000 generated preset files, first scanning it and then answering
 * each text put in its search box. createBank writes the files, and reportPresetScan points the
 * browser at them and collects a table row per step. The scan has to come first, because the
 * searches work on the scanned rows and the final check divides the slowest search by the scan's
 * time.
 */
#include "Benchmark.h"
#include "Measuring.h"
#include "browser/lists/Browser.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "support/UserInput.h"

namespace
{
using namespace bench;
using juce::String;

// The section's title at the end spells this number out, so the two change together.
constexpr int numPresets = 5000;

/** Presets as the save form writes them, with every parameter and the room. */
juce::File createBank()
{
    const juce::StringArray places { "Hall", "Room", "Plate", "Church", "Chamber", "Spring", "Stairwell", "Tunnel" };
    const auto bank = scratchFile ("Large Bank");
    const auto yesterday = juce::Time::getCurrentTime() - juce::RelativeTime::days (1);
    // The dereferenced child is copied, so it outlives the temporary processor and XML, which are
    // gone after this statement.
    auto state = *Vyrmoth2AudioProcessor().createStateXml().getChildByName (presetFormat::stateTag);

    bank.createDirectory();

    for (int i = 0; i < numPresets; ++i)
    {
        // The places take turns: preset 10 gets places[2] and is called "Plate 10", and each of
        // the 8 places names 625 presets.
        const auto place = places[i % places.size()];
        const auto name = place + " " + String (i);
        const auto file = bank.getChildFile (name + presetFormat::fileExtension);

        state.setAttribute (presetFormat::waveFile[0], "Samples/" + place + "s/" + name + ".wav");
        presetFormat::createTree (state, { place + "s", "warm, wide", "3", "Quernstone" }).writeTo (file);
        // This follows the write, which would otherwise stamp the file with the current time.
        file.setLastModificationTime (yesterday);
    }

    return bank;
}

void reportPresetScan()
{
    Browser table;
    table.setSize (756, 262);
    table.setBank (createBank());

    const auto firstScanMs = 1000.0 * measure ([&] { table.scanBank(); }).cpuSeconds;
    std::vector<juce::StringArray> rows { { "", "rows", "CPU ms" } };
    // The row count is read when this is called, so each call must come before the next search
    // changes the list.
    const auto addRow = [&] (const String& what, double ms) {
        rows.push_back ({ what, String (test::find<juce::TableListBox> (table).getNumRows()), String (ms, 1) });
    };

    addRow ("first scan", firstScanMs);

    auto& searchBox = test::find<juce::TextEditor> (table);
    auto slowestMs = 0.0;

    // The first text lists every preset, and the last makes the search look through every field in vain.
    for (const auto* text : { "a", "ha", "hall", "hall 1", "hall 1x" })
    {
        // With false the editor sends no change message, so the search runs once, in the measured
        // call below.
        searchBox.setText (text, false);
        const auto ms = 1000.0 * measure (searchBox.onTextChange).cpuSeconds;

        addRow ("keystroke giving " + String (text).quoted(), ms);
        slowestMs = std::max (slowestMs, ms);
    }

    printTable (rows);
    // If the scan took 500 ms and the slowest search 50 ms, the value would be 0.1, held against
    // 0.2.
    printCheck ("slowest keystroke over the first scan", slowestMs / firstScanMs, 0.2);
}

const Section presetScan ("browser", "Searching a bank of 5,000 presets", reportPresetScan);
} // namespace
