/*
 * Stacks one view per slot over the two boxes and keeps the photo button in step with the stored
 * setting. Each view decides in its own refresh() whether it shows.
 */
#include "editor/slots/SlotArea.h"

#include "processor/Vyrmoth2AudioProcessor.h"

SlotArea::SlotArea (Vyrmoth2AudioProcessor& owner, ControlRegistry& registry) : Section (owner, registry)
{
    setBounds (0, 0, 885, 314);

    add<RoundedBoxWithSeparator> ({ 10, 90, 415, 220 }, vortan::RoundedBox::Style::panel).setSeparatorOffset (30);
    add<vortan::RoundedBox> ({ 433, 90, 448, 220 }, vortan::RoundedBox::Style::panel);

    for (int slot = 0; slot < numSlots; ++slot)
        views.push_back (&add<SlotView> (getLocalBounds(), processor, controls, slot));

    // A click changes and saves the setting; the button and the views read it back in refresh().
    const auto showPhoto = [this] (bool on)
    {
        processor.settings.photoVisible = on;
        processor.saveGlobalSettings();
    };

    photoButton = &addToggle ("photo_icon", "Open Photo", { 42, 277, 32, 31 }, processor.listLookAndFeel, showPhoto);
}

void SlotArea::refresh()
{
    showState (*photoButton, processor.settings.photoVisible);

    for (auto* view : views)
        view->refresh();
}
