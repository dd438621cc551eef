#pragma once

#include "core/Guarded.h"
#include "engine/ConvolverEngine.h"
#include "processor/VortanProcessor.h"
#include "processor/dsp/Playback.h"
#include "processor/dsp/SlotFilter.h"
#include "processor/loading/SlotLoadState.h"
#include "processor/parameters/HostParameters.h"
#include "processor/state/MissingIrPrompt.h"
#include "processor/state/PhotoFinder.h"
#include "services/GlobalSettings.h"
#include "services/PluginNotifications.h"
#include "services/UserSettings.h"
#include "synthesis/generator/GeneratedFiles.h"
#include "synthesis/generator/IRGeneratorSnapshot.h"
#include "synthesis/room/BackgroundProcess.h"
#include "widgets/Artwork.h"
#include "widgets/ListLookAndFeel.h"
#include "widgets/NavigationLookAndFeel.h"

class EQWrapperEditor;
struct AudioFileContent;

/** One instance of the plug-in.

    The callback lock is held around every block, and by everything else that changes the audio path. Atomic and
    guarded members may be used on any thread; the other public ones belong to the message thread.

    In an offline render a block waits for loads and preparations, so that the result does not depend on how fast the
    host renders.
*/
class Vyrmoth2AudioProcessor final : public VortanProcessor, private juce::Timer, private juce::AsyncUpdater
{
public:
    template <typename T>
    using PerSlot = std::array<T, numSlots>;

    static constexpr int convolutionModeCount = 6;
    static constexpr int windowRefreshMs = 55;
    static constexpr int numSnapshots = 10;

    /** Stands in currentPresetPath until a preset has been loaded or saved. */
    static constexpr auto initialPresetName = "Init";

    Vyrmoth2AudioProcessor();
    ~Vyrmoth2AudioProcessor() override;

    void prepareToPlay (double newSampleRate, int maximumBlockSize) override;
    /** Silences the blocks until the next preparation. The VST2 client frees its table of channels here, and a host
        that sends a block all the same would otherwise crash in it.
    */
    void releaseResources() override { suspendProcessing (true); }
    void reset() override;
    bool isPreparedToPlay() const noexcept override;

    using AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override { restoreState (data, sizeInBytes); }
    bool restoreState (const void* data, int sizeInBytes) override;

    //==============================================================================
    // Whole states. Any thread but the audio thread. What is not a state changes nothing.

    /** The tree of a preset file. A generated response that it names is kept from then on. */
    juce::XmlElement createStateXml() const;

    /** Leaves "Bypass" and the locked parameters alone. False when the file is not a preset, although its path
        becomes the current one even then, so that stepping through a bank gets past it.
    */
    bool loadPresetFile (const juce::String& path);

    void storeSnapshot (int index);
    void recallSnapshot (int index);

    // Message thread only.
    void copyStateToClipboard() const;
    void pasteStateFromClipboard();

    //==============================================================================
    // The picture of a response. Any thread but the audio thread.

    /** The path of the picture that belongs to a file; empty when there is none, or "SearchForPhotos" is off. */
    juce::String findPhotoForIR (const juce::File& irFile, bool tryEmbedded);

    /** Sets photoFile to the picture of slot 1's file, unless "SearchForPhotos" is off. It returns at once, and the
        picture follows when it has been found, unless photoFile has changed meanwhile. A state that names no picture
        does the same.
    */
    void updatePhotoFile();

    /** A picture is being looked for. */
    bool isFindingPhoto() const noexcept { return photoFinder.isBusy(); }

    void clearPhotoFile() { photoFile.store ({}); }

    //==============================================================================
    // Responses. Any thread but the audio thread. A request returns at once and does not look at the file.

    void setIRFile (int slot, const juce::String& path);
    void clearIRFile (int slot);

    /** Requests both slots' files for a state that is being applied. When that state has chosen the convolution mode
        and names something for slot 2, a four-channel file in slot 1 overrules neither.
    */
    void restoreIRFiles (const PerSlot<juce::String>& paths, bool modeWasRestored);

    /** Loads a slot's file again, for a setting that only a load takes up. */
    void reloadIRFile (int slot);

    /** Call it when "PresetLoadBuffering" has changed. */
    void updateIrLoadFades();

    /** Starts the slot's impulse preview from the beginning, or stops it. */
    void setPreview (int slot, bool shouldPlay);

    //==============================================================================
    // What the audio thread has made of the parameters, for display. Any thread.

    SlotFilter::Targets getFilterTargets (int slot) const noexcept;
    eq::Values getEqTargets (int slot) const noexcept;

    /** The file's name and the length of the response as it is heard, or why the slot convolves nothing although it
        has a file. Not for the audio thread.
    */
    juce::String getSlotCaption (int slot) const;

    /** Load times, sample rates and the gain factor of the slot that the editor shows. Not for the audio thread. */
    juce::String getAdditionalInfo() const;

    //==============================================================================
    /** Writes `settings` to the product's file; false when that failed. Message thread. */
    bool saveGlobalSettings() { return settings.save (globalSettings); }

    GlobalSettings globalSettings;
    UserSettings settings;

    // These outlive the editor, and every component that the processor owns.
    vortan::VortanLookAndFeel editorLookAndFeel;
    ListLookAndFeel listLookAndFeel;
    NavigationLookAndFeel navigationLookAndFeel;
    const std::shared_ptr<const juce::Image> sharedImage = getSharedBackgroundImage();

    PerSlot<vortan::ConvolverEngine> engines;
    PerSlot<GuardedText> requestedIrPath; ///< Written through the requests above.
    PerSlot<GuardedText> loadedIrPath;    ///< What the last load took up; empty while a request waits.
    PerSlot<std::atomic<SlotLoadState>> slotLoadState {};
    PerSlot<std::atomic<double>> irSampleRate {};   ///< Of the slot's file; 0 before the first load.
    PerSlot<std::atomic<double>> loadDurationMs {}; ///< Of the last load, its fades included.

    PerSlot<vortan::Playback> previewPlayers;
    PerSlot<std::atomic<bool>> previewActive {}; ///< The audio thread clears it at the end of the response.
    PerSlot<std::atomic<bool>> eqModulated {};   ///< An LFO is moving the slot's equaliser.

    std::atomic<int> currentIrInEditor { 0 };
    int currentPage = 0;
    int tailBlockSizeChoice = 1; ///< 1 for "Auto", otherwise the size in samples.

    GuardedText currentPresetPath { initialPresetName };
    GuardedText presetBank { "Factory" }, presetCategory, presetTags, presetRating, presetAuthor;
    Guarded<juce::StringArray> parameterLocks { { "Wet", "Dry" } }; ///< Names, which a preset file leaves alone.
    std::atomic<int> currentSnapshot { -1 }; ///< The last one recalled, until the window has shown it and put -1 back.

    GuardedText photoFile;
    GuardedText shownPhotoPath; ///< What the window last loaded; it loads again when photoFile differs.

private:
    void takeFoundPhoto (const juce::String& pathWhenAsked, const juce::String& photo);

    PhotoFinder photoFinder { [this] (const juce::File& response) { return findPhotoForIR (response, true); },
                              [this] (const juce::String& pathWhenAsked, const juce::String& photo)
                              { takeFoundPhoto (pathWhenAsked, photo); } };

public:
    vortan::PluginNotifications notifications { product::identifier };

    BackgroundProcess roomSimulator;
    Guarded<IRGeneratorSnapshot> generatorValues;
    mutable GeneratedFiles generatedFiles; ///< Writing a state marks the files that it names.

    /** Counts the states, presets and snapshots taken over so far: each chooses the files of both slots. */
    std::atomic<int> statesTakenOver { 0 };

private:
    // The parameters report to these while they are being created.
    std::atomic<bool> pendingParameterUpdate { false };
    std::atomic<float> lastSnapshotValue { 0.0f };

public:
    const HostParameters parameters;

    /** The slots' equaliser panels. They live here so that the audio thread can feed their spectra without regard to
        the editor, which only shows them.
    */
    const PerSlot<std::unique_ptr<EQWrapperEditor>> eqEditors;

private:
    struct AudioPath;
    struct Loading;
    struct PreparedState;

    enum class StateSource
    {
        instance, ///< The host's state, a snapshot or the clipboard.
        presetFile,
        startupFile ///< A preset file that sets the parameters even with "LoadIRonly".
    };

    void loadGlobalSettings() { settings.load (globalSettings); }
    void prepareAudioPath();
    void sizeAudioPath();
    void settleSlots (bool reload);
    void timerCallback() override;

    // ParameterPush.cpp
    void parameterValueChanged (const juce::String& name, float normalised);
    void handleAsyncUpdate() override;
    void followIrLink() noexcept;
    void snapshotLinkedParameters() noexcept;
    void pushParametersToSlots() noexcept;
    void pushSlotParametersToEqualiser (int slot) noexcept;
    void pushSlotParametersToEngine (int slot) noexcept;

    /** Ends the application of a state: the equalisers jump to their values, and "IR Link" starts afresh. */
    void adoptRestoredParameters();

    // BlockProcessing.cpp
    void followRenderMode();
    void synchroniseLfos();
    void renderLfos (int numSamples) noexcept;
    void processChunk (juce::AudioBuffer<float>&, int start, int numSamples);
    void processStereo (StereoBlock);
    bool playPreview (StereoBlock) noexcept;
    void routeThroughSlots (StereoBlock);
    void keepUnusedSlotInStep (StereoBlock scratch);
    void mixWetAndDry (StereoBlock wet, StereoBlock dry) noexcept;
    void limitOutput (StereoBlock) noexcept;

    // SlotProcessing.cpp
    void processSlot (int slot, StereoBlock);
    void resumeSlot (int slot) noexcept;
    void resetSlot (int slot) noexcept;
    bool isMutedWhenBypassed (int slot) const noexcept;

    // loading/
    const char* describeSilence (int slot) const;
    void advanceSlotLoad (int slot);
    SlotLoadState takeLoadStep (int slot, SlotLoadState);
    bool isWaitingForOtherSlot (int slot) const noexcept;
    void loadWhileSilent (bool force);
    void loadWhileIdle();
    bool takeOverIdleLoad (int slot);
    void finishIdleLoad (int slot, double startMs);
    void loadBehindFade (int fadedSlot);
    void loadSlotImpulseResponse (int slot, bool force);
    bool loadTrueStereoSet (int slot, const juce::String& path, const AudioFileContent&);
    void loadSecondHalf();
    bool loadEngine (int slot, const AudioFileContent&);
    void requestLoad (int slot, const juce::String& path);
    void retryUnreadableFiles();
    PerSlot<juce::String> getRequestedIRFiles() const;

    // state/
    juce::XmlElement captureState() const;
    bool applyState (const juce::XmlElement*, StateSource, const juce::File& presetFolder = {});
    void restorePresetAttributes (const juce::XmlElement&);
    PreparedState prepareState (const juce::XmlElement& state, StateSource, const juce::File& presetFolder);
    void takeOverState (const PreparedState&);
    void announceState (const PreparedState&);
    void loadStartupState();

    mutable std::mutex stateMutex; ///< Keeps a save from seeing half of a load. Taken after the callback lock.
    GuardedText snapshotText;      ///< As the host's state holds it.

    PerSlot<MissingIrPrompt> missingIrPrompts { { { 0, [this] (const juce::String& path) { setIRFile (0, path); } },
                                                  { 1, [this] (const juce::String& path) { setIRFile (1, path); } } } };

    std::atomic<int> idleTicks { 0 }; ///< Timer ticks since the last block.
    const std::unique_ptr<AudioPath> audioPath;
    const std::unique_ptr<Loading> loading;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vyrmoth2AudioProcessor)
};
