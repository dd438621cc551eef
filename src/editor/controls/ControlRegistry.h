#pragma once

#include "editor/controls/ParameterLocks.h"
#include "widgets/VortanBox.h"
#include "widgets/VortanButton.h"
#include "widgets/VortanKnob.h"

struct UserSettings;

/** Every knob, switch and box of the window, for what is done to all of them alike.

    The controls write their own parameters. They belong to the window's sections, which this object outlives.
*/
class ControlRegistry
{
public:
    explicit ControlRegistry (Vyrmoth2AudioProcessor& processor) : locks (processor) {}

    /** Call once the control is bound to its parameter. */
    void add (vortan::VortanKnob&);
    void add (vortan::VortanButton&);
    void add (vortan::VortanBox&);

    /** For a control that can be locked, but that its own panel keeps up to date and the randomizer leaves alone. */
    ParameterLocks& getLocks() noexcept { return locks; }

    /** Shows the parameters' values and locks. Writes nothing back. */
    void refresh();

    /** Hands on the settings that change how the mouse works. */
    void applySettings (const UserSettings&);

    void closeValueEditors();

    /** Gives every control that is not locked a random value. A box never gets its first item. */
    void randomize();

private:
    void enrol (vortan::LockableControl&);

    ParameterLocks locks;
    std::vector<vortan::LockableControl*> controls;
    std::vector<vortan::VortanKnob*> knobs;
    std::vector<vortan::VortanButton*> buttons;
    std::vector<vortan::VortanBox*> boxes;
    juce::Random random;

    JUCE_DECLARE_NON_COPYABLE (ControlRegistry)
};
