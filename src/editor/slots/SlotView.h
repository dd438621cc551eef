#pragma once

#include "editor/controls/Section.h"
#include "panels/waveform/WaveformWindow.h"

class EQWrapperEditor;
struct SlotParameters;

/** What the window shows of one slot above the knob row: the response with its caption and buttons, and the equaliser.
    It is visible while its slot is the selected one, and it turns dropped files into load requests.
*/
class SlotView final : public Section, private juce::ChangeListener
{
public:
    /** Where the waveform lies in the window. The photo takes the same place. */
    static inline const Area waveformArea { 12, 92, 411, 185 };

    SlotView (Vyrmoth2AudioProcessor&, ControlRegistry&, int slot);
    ~SlotView() override;

    void refresh() override;

private:
    void addButtons();
    void addEqualiser();

    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void loadDroppedFiles();
    void updateWaveform();
    void updateCaption();
    void updateFadeCurves();
    void updatePlayhead();
    void updateEqualiser();

    /** The slot whose shaping applies to this one: the first, while the two are linked. */
    const SlotParameters& getShaping() const;

    const int slot;
    WaveformWindow waveform;
    VortanLabel& caption;
    EQWrapperEditor& equaliser;
    juce::Button *previewButton = nullptr, *phaseButton = nullptr, *reverseButton = nullptr;
};
