#pragma once

#include "editor/controls/ControlRegistry.h"
#include "widgets/Artwork.h"
#include "widgets/RoundedBox.h"
#include "widgets/VortanLabel.h"

/** A part of the window that builds its controls once, at fixed places, and from then on only refreshes them.

    It is transparent to the mouse: a press between its controls reaches the window. Message thread only.
*/
class Section : public juce::Component
{
public:
    /** Shows what the processor holds now. The window calls it many times a second, so it repaints only changes.
        Knobs, switches and boxes need no help: the registry refreshes them.
    */
    virtual void refresh() {}

protected:
    using Area = juce::Rectangle<int>;
    using Position = juce::Point<int>;

    static constexpr int cornerSize = 9;

    Section (Vyrmoth2AudioProcessor&, ControlRegistry&);

    /** Shows a member. */
    void place (juce::Component&, Area);

    /** Creates and shows a child that lives as long as the section. */
    template <typename Child, typename... Arguments>
    Child& add (Area area, Arguments&&... arguments)
    {
        auto& child = *owned.add (std::make_unique<Child> (std::forward<Arguments> (arguments)...));
        place (child, area);
        return static_cast<Child&> (child);
    }

    vortan::VortanKnob& addKnob (juce::RangedAudioParameter*, artwork::Picture filmStrip, Position,
                                 int numFrames = artwork::knobFrameCount);

    void addCaptionedKnob (const juce::String& caption, juce::RangedAudioParameter*, artwork::Picture filmStrip,
                           Position);

    vortan::VortanButton& addSwitch (juce::RangedAudioParameter*, Position,
                                     artwork::Picture off = artwork::Picture::powerOff,
                                     artwork::Picture on = artwork::Picture::powerOn);

    /** Shows, binds and registers a box that already has its items. */
    void placeBox (vortan::VortanBox&, juce::RangedAudioParameter*, Area);

    VortanLabel& addCaption (const juce::String& text, Area, float fontHeight = 14.0f);

    /** The line of text below a control, which may be wider than the control is. */
    static Area captionAreaBelow (Area control);

    /** Adds a button that a click switches, and that the look-and-feel draws by its text. */
    juce::TextButton& addToggle (const juce::String& text, const juce::String& tooltip, Area, juce::LookAndFeel&,
                                 std::function<void (bool)> onToggle);

    static void showState (juce::Button& button, bool on) { button.setToggleState (on, juce::dontSendNotification); }

    Vyrmoth2AudioProcessor& processor;
    ControlRegistry& controls;

private:
    juce::OwnedArray<juce::Component> owned;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Section)
};
