#pragma once

#include "support/DialogAnswers.h"
#include "support/Rig.h"
#include "support/Test.h"
#include "support/UserInput.h"
#include "widgets/PathField.h"
#include "widgets/VortanBox.h"

/** One page of options over a running processor, with a user in front of it. */
template <typename Page>
struct PageFixture : testing::Test
{
    PageFixture() { page->setLookAndFeel (&processor.listLookAndFeel); }

    void click (const juce::String& button) { user.click (test::find<juce::Button> (*page, button)); }
    bool isOn (const juce::String& toggle) { return test::find<juce::Button> (*page, toggle).getToggleState(); }

    void choose (const juce::String& box, const juce::String& item)
    {
        user.click (test::find<vortan::VortanBox> (*page, box));
        test::chooseMenuItem ({ item });
    }

    juce::TextEditor& pathEditor (const juce::String& title = {})
    {
        return test::find<juce::TextEditor> (test::find<PathField> (*page, title));
    }

    /** A key of the settings file, as another instance would find it. */
    static juce::String saved (const juce::String& key) { return GlobalSettings().getProductString (key, "absent"); }

    test::Rig rig;
    Vyrmoth2AudioProcessor& processor = rig.processor;
    std::unique_ptr<Page> page = std::make_unique<Page> (processor);
    test::User user { *page };
};
