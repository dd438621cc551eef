#pragma once

#include "panels/filter/BiquadFilterState.h"
#include "widgets/VortanBox.h"

/** A filter-type selector that shows the response of the chosen filter in place of a caption.

    The owner calls the setters as often as it likes, then repaintIfNeeded(). Message thread only.
*/
class FilterBox final : public vortan::VortanBox
{
public:
    FilterBox();

    /** Adds the eight filter types as items 1 to 8, in pairs. */
    void addFilterTypes();

    void setCutoff (float frequency);

    /** The resonance that the filter runs at, from 0 to 0.98. */
    void setResonance (float resonance);

    /** Pictures the type at this index of the list, and selects it without notification. */
    void setFilterType (int index);

    /** An inactive filter is drawn darker. */
    void setActive (bool);

    /** Repaints if one of the setters above has changed the picture. */
    void repaintIfNeeded();

    void setShowGrid (bool);
    void setCornerSize (float);

    void paint (juce::Graphics&) override;

    /** Leaves the combo box's text label without a size. */
    void resized() override {}

private:
    struct Picture
    {
        BiquadFilterState filter;
        bool active = true;

        bool operator== (const Picture&) const = default;
    };

    Picture picture, shownPicture;
    int lastType = 0;
    bool showGrid = false;
    float cornerSize = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterBox)
};
