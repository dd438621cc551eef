/*
 * Builds the tree that snapshots and the clipboard store. captureState() gathers the STATE element
 * under stateMutex, and createStateXml() then marks the response files as kept and adds the
 * preset's description. The attributes written here are the ones prepareState() reads, so a change
 * to either side needs its match in the other.
 */
#include "processor/Vyrmoth2AudioProcessor.h"
#include "processor/state/Base64Text.h"
#include "processor/state/PresetFormat.h"
#include "processor/state/pictures/PhotoSearch.h"

juce::XmlElement Vyrmoth2AudioProcessor::createStateXml() const
{
    auto state = captureState();

    // From here on something outside this instance may rely on these files.
    for (const auto* key : presetFormat::waveFile)
        generatedFiles.keep (state.getStringAttribute (key));

    return presetFormat::createTree (std::move (state), { .category = presetCategory.load(),
                                                          .tags = presetTags.load(),
                                                          .rating = presetRating.load(),
                                                          .author = presetAuthor.load() });
}

juce::XmlElement Vyrmoth2AudioProcessor::captureState() const
{
    // takeOverState() holds this mutex while it changes the state, so the attributes below all
    // come from one state.
    const std::scoped_lock lock (stateMutex);
    juce::XmlElement state (presetFormat::stateTag);
    const auto responses = getRequestedIRFiles();

    for (int slot = 0; slot < numSlots; ++slot)
        state.setAttribute (presetFormat::waveFile[slot], responses[slot]);

    const auto photo = photoFile.load();
    // The next extraction overwrites that file, so its path is stored as empty. On loading,
    // announceState() then searches for a picture again if the setting allows it.
    state.setAttribute (presetFormat::photoFile, isExtractedPhoto (photo) ? juce::String() : photo);
    state.setAttribute (presetFormat::currentIrInEditor, currentIrInEditor.load());

    // Locked parameters and the bypass are written as well; it is the loading of a file that
    // passes over them.
    for (const auto* parameter : parameters.all)
        if (parameter != parameters.snapshot)
            presetFormat::writeParameter (state, *parameter);

    const auto generator = generatorValues.load();

    for (int i = 0; i < IRGeneratorSnapshot::size; ++i)
        state.setAttribute (presetFormat::generatorPrefix + juce::String (i), generator.get (i));

    state.setAttribute (presetFormat::room, encodeBase64Text (roomSimulator.getParameters().toXmlString()));
    return state;
}
