#pragma once

#include "editor/pages/PagePanel.h"
#include "panels/filter/FilterBox.h"

struct SlotParameters;

/** The controls of one slot's filter. */
class FilterPanel final : public PagePanel
{
public:
    FilterPanel (Vyrmoth2AudioProcessor&, ControlRegistry&, int slot);

    void refresh() override;

private:
    void addTypeBox();
    void addModeControls();
    void updateFilterModeLabels();

    const int slot;
    const SlotParameters& parameters;
    FilterBox typeBox;
    std::vector<VortanLabel*> modeCaptions; ///< In the order of the modes.
};
