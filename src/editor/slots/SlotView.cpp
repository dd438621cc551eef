/*
 * Ties one slot's engine, parameters and equaliser to what the window draws. Change messages from
 * the engine and the waveform update the picture and caption even while the view is hidden,
 * whereas refresh() polls the rest and does so for the selected slot alone. The fades, phase and
 * reverse go through getShaping(), so they follow the first slot while the two are linked; bypass,
 * preview and equaliser stay the slot's own.
 */
#include "editor/slots/SlotView.h"

#include "core/Gesture.h"
#include "panels/equaliser/EQWrapperEditor.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "widgets/Palette.h"

SlotView::SlotView (Vyrmoth2AudioProcessor& owner, ControlRegistry& registry, int slotIndex)
    : Section (owner, registry),
      slot (slotIndex),
      waveform (processor, slot),
      caption (addCaption ({}, { 77, 280, 281, 25 }, 13.0f)),
      equaliser (*processor.eqEditors[(size_t) slot])
{
    place (waveform, waveformArea);
    caption.setColour (juce::Label::textColourId, Palette::text);
    caption.setInterceptsMouseClicks (true, false); // for its tooltip
    addButtons();
    addEqualiser();

    waveform.addChangeListener (this);
    processor.engines[(size_t) slot].addChangeListener (this);
    // The engine may hold a response from before this view existed, for which no message will
    // come, so the picture and caption are filled in once here.
    updateWaveform();
    updateCaption();
}

// The engine belongs to the processor and would go on calling a deleted listener. The equaliser
// comes from the processor too, so it is taken out of this view, not destroyed with it.
SlotView::~SlotView()
{
    processor.engines[(size_t) slot].removeChangeListener (this);
    removeChildComponent (&equaliser);
}

void SlotView::addButtons()
{
    const auto addIcon = [this] (const char* icon, const char* tooltip, int x, std::function<void (bool)> onToggle) {
        return &addToggle (icon, tooltip, { x, 277, 32, 31 }, processor.listLookAndFeel, std::move (onToggle));
    };

    // Holds which parameter to write, not whose: the slot is looked up at each click. With the
    // link on, a click in slot 1 writes slot 0's parameter; with it off, the same button writes
    // slot 1's.
    const auto write = [this] (vortan::VortanParameterBool* SlotParameters::*parameter) {
        return [this, parameter] (bool on)
        { vortan::setValueAsGesture (*(getShaping().*parameter), on ? 1.0f : 0.0f); };
    };

    previewButton = addIcon ("play_icon", "Impulse Preview", 11, [this] (bool on) { processor.setPreview (slot, on); });
    phaseButton = addIcon ("phase_icon", "Phase Invert", 361, write (&SlotParameters::phaseInvert));
    reverseButton = addIcon ("reverse_icon", "Reverse", 392, write (&SlotParameters::reverse));
}

void SlotView::addEqualiser()
{
    const auto& parameters = processor.parameters.slots[(size_t) slot];

    // The lock of the equaliser's switch holds its bands too.
    ParameterLocks::Parameters locked { parameters.eqEnable };
    locked.insert (locked.end(), parameters.eq.begin(), parameters.eq.end());

    // These are the slot's own parameters, linked or not, unlike those from getShaping().
    equaliser.attachParameters (parameters.eq, *parameters.eqEnable, &controls.getLocks());
    controls.getLocks().add (equaliser.getEnableButton(), locked);
    place (equaliser, { 435, 92, 444, 215 });
}

const SlotParameters& SlotView::getShaping() const
{
    return processor.parameters.slots[processor.parameters.irLink->get() ? 0 : (size_t) slot];
}

//==============================================================================
void SlotView::refresh()
{
    const auto isSelected = processor.currentIrInEditor == slot;
    setVisible (isSelected);
    equaliser.setVisible (isSelected); // which stops the spectrum of the hidden one

    // A hidden view skips the polling below and catches up at the first refresh after it is
    // selected.
    if (! isSelected)
        return;

    // The photo takes the waveform's place, so the two are not shown together.
    waveform.setVisible (! processor.settings.photoVisible);
    waveform.setShowFadeCurves (processor.settings.showFadeCurves);
    waveform.setOverlayShown (! processor.parameters.slots[(size_t) slot].irBypass->get());

    showState (*previewButton, processor.previewActive[(size_t) slot]);
    showState (*phaseButton, getShaping().phaseInvert->get());
    showState (*reverseButton, getShaping().reverse->get());

    // A new path, or a load that has failed, may come without word from the engine.
    if (processor.getSlotCaption (slot) != caption.getText())
        updateCaption();

    updateFadeCurves();
    updatePlayhead();
    updateEqualiser();
}

void SlotView::updateWaveform()
{
    // The picture is of the file's own level, without the automatic gain.
    const auto response = processor.engines[(size_t) slot].getPreparedIR();
    // A gain factor of 4 gives 0.25, which undoes it. Zero or less gives 1, which avoids dividing
    // by zero.
    const auto gain = response->gainFactor > 0.0 ? 1.0 / response->gainFactor : 1.0;
    waveform.getThumbnail().setBuffer (response->samples, response->sampleRate, (float) gain);
}

void SlotView::updateCaption()
{
    caption.setText (processor.getSlotCaption (slot), juce::dontSendNotification);
    caption.setTooltip (caption.getText());
}

void SlotView::updateFadeCurves()
{
    const auto& shaping = getShaping();
    waveform.getThumbnail().setFadeParameters (shaping.fadeIn->getValue(), shaping.fadeInCurve->getValue(),
                                               shaping.fadeOut->getValue(), shaping.fadeOutCurve->getValue());
}

void SlotView::updatePlayhead()
{
    const auto& player = processor.previewPlayers[(size_t) slot];
    // A preview that has run to its end puts the playhead back at the start.
    waveform.getThumbnail().setPlayPosition (player.hasReachedEnd() ? 0.0 : player.getPosition());
}

void SlotView::updateEqualiser()
{
    equaliser.getEnableButton().setLeftHandedMouse (processor.settings.leftHandedMouse);

    if (processor.eqModulated[(size_t) slot])
        equaliser.updateFromModulatedValues (processor.getEqTargets (slot));
    else
        equaliser.updateFromParameters();
}

//==============================================================================
void SlotView::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // This view listens to two sources, so a message that is not the waveform's means that the
    // engine has changed.
    if (source == &waveform)
        loadDroppedFiles();
    else
        updateWaveform();

    updateCaption();
}

void SlotView::loadDroppedFiles()
{
    const auto& files = waveform.getDroppedFiles();

    const auto twoFiles = waveform.twoFilesDropped();

    // Two files fill both slots in their order, whichever view they were dropped on; a single one
    // goes to this view's slot.
    if (twoFiles)
    {
        processor.setIRFile (0, files[0]);
        processor.setIRFile (1, files[1]);
    }
    else
    {
        processor.setIRFile (slot, files[0]);
    }

    // The photo is that of the first slot's file.
    if (twoFiles || slot == 0)
        processor.updatePhotoFile();

    // Comes last, since the file names are read from the waveform's list up to here.
    waveform.clearDroppedFiles();
}
