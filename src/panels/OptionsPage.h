#pragma once

#include "widgets/Dialogs.h"
#include "widgets/RoundedBox.h"
#include "widgets/VortanBox.h"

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

    OptionsPage (Vyrmoth2AudioProcessor&, int titleY);

    void setPageTitle (const juce::String&);
    void addHeading (const juce::String& text, Area);
    void addCaption (const juce::String& text, Area);
    void addFrame (Area);
    juce::TextButton& addButton (const juce::String& text, Area, std::function<void()> onClick);

    /** A toggle that shows what `get` returns, and hands the user's choice to `set`. */
    void addToggle (const juce::String& text, Area, std::function<bool()> get, std::function<void (bool)> set);

    /** The same for a framed box and the ids of its items. Its caption stands to the left, from captionX on. */
    void addBox (const juce::String& caption, int captionX, Area, const std::vector<Item>&, std::function<int()> get,
                 std::function<void (int)> set);

    /** Writes the settings file, and tells the user if that fails. */
    void saveSettings();

    Vyrmoth2AudioProcessor& processor;
    Dialogs dialogs { *this };

private:
    template <typename Control, typename... Arguments>
    Control& add (Area, Arguments&&...);

    vortan::RoundedBox background { vortan::RoundedBox::Style::page };
    juce::Label titleLabel;
    std::vector<std::unique_ptr<juce::Component>> controls;
    std::vector<std::function<void()>> refreshers;
};
