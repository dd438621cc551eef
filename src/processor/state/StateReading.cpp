/*
 * Brings a stored state into the processor in three steps. prepareState() parses, decodes and
 * looks for files without holding a lock, takeOverState() then swaps the results in under both
 * locks, and announceState() tells listeners after the locks are released. The PreparedState
 * passed between them is the sole record of what this load changes, so whatever a load must leave
 * alone is kept out of it.
 */
#include "core/Gesture.h"
#include "core/Paths.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "processor/state/Base64Text.h"
#include "processor/state/IrLocating.h"
#include "processor/state/PresetFormat.h"

/** A stored state with all slow work on it done, so that taking it over holds up the audio as briefly as can be. */
struct Vyrmoth2AudioProcessor::PreparedState
{
    PerSlot<LocatedIr> responses;
    juce::String photo;
    int irInEditor = 0;
    // Holds just the parameters this load may change; locked ones are absent, and the list is
    // empty when only the responses are loaded.
    std::vector<std::pair<vortan::VortanParameter*, float>> values;
    // Without a value, the generator's present settings stay in force.
    std::optional<IRGeneratorSnapshot> generator;
    juce::ValueTree room;

    bool sets (const vortan::VortanParameter* parameter) const
    {
        return std::ranges::any_of (values, [=] (const auto& entry) { return entry.first == parameter; });
    }
};

namespace
{
IRGeneratorSnapshot readGeneratorValues (const juce::XmlElement& state)
{
    IRGeneratorSnapshot values;

    // The keys run Generator_0, Generator_1 and so on. A missing one falls back to what a fresh
    // snapshot holds at that index.
    for (int i = 0; i < IRGeneratorSnapshot::size; ++i)
        values.set (i, state.getDoubleAttribute (presetFormat::generatorPrefix + juce::String (i), values.get (i)));

    return values;
}

juce::StringArray getSearchFolders (const UserSettings& settings)
{
    juce::StringArray folders;

    for (const auto& path : settings.customSearchPaths)
        folders.add (path.load());

    return folders;
}
} // namespace

bool Vyrmoth2AudioProcessor::applyState (const juce::XmlElement* xml, StateSource source,
                                         const juce::File& presetFolder)
{
    // A refused tree returns here, before anything in the processor has been touched.
    if (xml == nullptr || ! presetFormat::isStateTree (*xml))
        return false;

    // Has to run before the bank check below, which may clear the category stored here: a preset
    // from folder "Halls", loaded while the bank is "Rooms", ends up with no category. A tree
    // without this element keeps the earlier description.
    if (const auto* description = xml->getChildByName (presetFormat::attributesTag))
        restorePresetAttributes (*description);

    const auto* state = xml->getChildByName (presetFormat::stateTag);

    if (state == nullptr)
        return false;

    // The category is also the browser's filter, which means nothing in another bank.
    if (const auto bank = presetFolder.getFileName();
        source != StateSource::instance && presetBank.exchange (bank) != bank)
        presetCategory.store ({});

    const auto prepared = prepareState (*state, source, presetFolder);
    takeOverState (prepared);
    announceState (prepared);
    return true;
}

void Vyrmoth2AudioProcessor::restorePresetAttributes (const juce::XmlElement& element)
{
    const auto attributes = presetFormat::readAttributes (element);
    presetCategory.store (attributes.category);
    presetTags.store (attributes.tags);
    presetRating.store (attributes.rating);
    presetAuthor.store (attributes.author);
}

auto Vyrmoth2AudioProcessor::prepareState (const juce::XmlElement& state, StateSource source,
                                           const juce::File& presetFolder) -> PreparedState
{
    PreparedState prepared;
    const auto isFromFile = source != StateSource::instance;

    for (int slot = 0; slot < numSlots; ++slot)
        prepared.responses[slot] = locateIr (state.getStringAttribute (presetFormat::waveFile[slot]), presetFolder,
                                             getSearchFolders (settings));

    prepared.photo = state.getStringAttribute (presetFormat::photoFile);

    if (isFromFile)
        prepared.photo = paths::resolve (prepared.photo, presetFolder).getFullPathName();

    // The index is used to pick a slot, so a damaged value is clamped: with two slots, 5 becomes 1
    // and -3 becomes 0.
    prepared.irInEditor = juce::jlimit (0, numSlots - 1, state.getIntAttribute (presetFormat::currentIrInEditor));
    prepared.room = parseRoomTree (decodeBase64Text (state.getStringAttribute (presetFormat::room)));

    // Leaves values and generator empty, so the parameters stay as they are while the responses,
    // photo and room still change. The startup file and instance states are not subject to this
    // setting.
    if (source == StateSource::presetFile && settings.loadIRonly)
        return prepared;

    const auto locks = parameterLocks.load();

    // The lock list is matched by the parameter's full name, not by the space-free key under which
    // values are stored.
    const auto isProtected = [&] (const vortan::VortanParameter* parameter)
    { return parameter == parameters.bypass || locks.contains (parameter->getName (parameter->maximumNameLength)); };

    // captureState() writes no snapshot parameter, so reading it here would reset it to its
    // default. Snapshots, the clipboard and other instance states restore locked parameters and
    // the bypass too.
    for (auto* parameter : parameters.all)
        if (parameter != parameters.snapshot && ! (isFromFile && isProtected (parameter)))
            prepared.values.emplace_back (parameter, presetFormat::readParameter (state, *parameter));

    prepared.generator = readGeneratorValues (state);
    return prepared;
}

void Vyrmoth2AudioProcessor::takeOverState (const PreparedState& state)
{
    // Keeps the audio callback out until the whole state is in, so no block is processed with half
    // of it.
    const juce::ScopedLock betweenBlocks (getCallbackLock());
    // captureState() holds the same mutex, so a save sees either the old state or the new one.
    // Code that needs both locks must take them in this order, or two threads could each wait for
    // the other.
    const std::scoped_lock betweenSaves (stateMutex);

    // Sets the values without notifying the host; that is left to announceState().
    for (const auto& [parameter, value] : state.values)
        parameter->setValue (value);

    if (state.generator)
        generatorValues.store (*state.generator);

    roomSimulator.setParameters (state.room);
    photoFile.store (state.photo);
    currentIrInEditor = state.irInEditor;

    for (int slot = 0; slot < numSlots; ++slot)
        setPreview (slot, false);

    // The flag tells whether this state set the convolution mode itself. It is false when the mode
    // is locked during a file load, or when only the responses are loaded.
    restoreIRFiles ({ state.responses[0].path, state.responses[1].path }, state.sets (parameters.convolutionMode));
    ++statesTakenOver;
    adoptRestoredParameters();
}

/** Outside the callback lock: a host may answer a change by waiting for its audio thread. */
void Vyrmoth2AudioProcessor::announceState (const PreparedState& state)
{
    // Without a picture of its own, the state gets that of its response, once found.
    if (state.photo.isEmpty() && settings.searchForPhotos)
        photoFinder.find (paths::resolve (state.responses[0].path), state.photo);

    for (const auto& [parameter, value] : state.values)
    {
        const vortan::Gesture gesture (*parameter);
        // Sends what the parameter holds now, since it may have moved after the locks were
        // released.
        parameter->sendValueChangedMessageToListeners (parameter->getValue());
    }

    for (int slot = 0; slot < numSlots; ++slot)
    {
        const auto& response = state.responses[slot];
        // A slot whose response was found gets an empty path, so that none is left over from the
        // state before.
        missingIrPrompts[slot].setMissingPath (response.isMissing ? response.path : juce::String());
    }
}
