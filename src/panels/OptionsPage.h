#pragma once

#include "widgets/Dialogs.h"
#include "widgets/RoundedBox.h"
#include "widgets/VortanBox.h"

#include <functional>
#include <memory>
#include <vector>

class Vyrmoth2AudioProcessor;

/** What the export page and the settings page share: a titled panel of headings, toggles and boxes, each bound to an
    option. The options are the truth; the controls are brought up to date whenever the page appears.
*/
class OptionsPage : public juce::Component
{
public:
    /** Shows every option as it is now. */
    virtual void showOptions();

    void resized() override;
    void visibilityChanged() override;

protected:
    using Area = juce::Rectangle<int>;

    struct Item
    {
        juce::String text;
        int id;
        bool separatorAfter = false;
    };

    /** Where a section stands, and how far apart its rows are. */
    struct Section
    {
        int x, width, y, rowPitch;
    };

    /** What a control shows, and what takes the user's choice. */
    template <typename Value>
    struct Binding
    {
        std::function<Value()> get;
        std::function<void (Value)> set;
    };

    explicit OptionsPage (Vyrmoth2AudioProcessor&);

    void setPageTitle (const juce::String&);

    /** Adds a heading. The rows that are taken from now on follow each other below it. */
    void beginSection (const juce::String& heading, Section);
    Area takeRow();

    /** Takes a row and writes a caption into its left part. Returns the rest. */
    Area takeRowWithCaption (const juce::String& caption);

    void addFrame (Area);
    juce::TextButton& addButton (const juce::String& text, Area, std::function<void()> onClick);

    // Each of these takes a row. A box is bound to the ids of its items.
    void addToggle (const juce::String& text, const Binding<bool>&);
    void addBox (const juce::String& caption, const std::vector<Item>&, const Binding<int>&);

    /** Writes the settings file, and tells the user if that fails. */
    void saveSettings();
    void reportFailedSave (const juce::String& consequence);

    Vyrmoth2AudioProcessor& processor;
    Dialogs dialogs { *this };

private:
    template <typename Control, typename... Arguments>
    Control& add (Area, Arguments&&...);

    vortan::RoundedBox background { vortan::RoundedBox::Style::page };
    juce::Label titleLabel;
    Section section {}; ///< Its y is that of the next row.
    std::vector<std::unique_ptr<juce::Component>> controls;
    std::vector<std::function<void()>> refreshers;
};
