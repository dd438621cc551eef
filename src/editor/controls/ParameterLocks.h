#pragma once

#include "widgets/LockableControl.h"

class Vyrmoth2AudioProcessor;

/** Keeps the controls' padlocks and the processor's list of locked parameters in step, in both directions. */
class ParameterLocks final : public juce::ActionListener
{
public:
    using Parameters = std::vector<const juce::RangedAudioParameter*>;

    explicit ParameterLocks (Vyrmoth2AudioProcessor&);

    /** The control's lock stands for all of the parameters. It shows as locked when the first of them is.
        Controls of the same parameter share one lock.
    */
    void add (vortan::LockableControl&, const Parameters&);

    /** Shows the processor's list if it has changed, as it does when a state is loaded. */
    void refresh();

    /** Receives the messages of the controls' lock menus. */
    void actionListenerCallback (const juce::String& message) override;

private:
    struct Entry
    {
        vortan::LockableControl& control;
        juce::StringArray names;
    };

    void show (const Entry&) const;
    void updateParameterLockList();

    Vyrmoth2AudioProcessor& processor;
    std::vector<Entry> entries;
    juce::StringArray shownList;

    JUCE_DECLARE_NON_COPYABLE (ParameterLocks)
};
