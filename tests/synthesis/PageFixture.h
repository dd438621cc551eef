#pragma once

#include "processor/Vyrmoth2AudioProcessor.h"
#include "support/Test.h"
#include "support/UserInput.h"
#include "widgets/ListLookAndFeel.h"
#include "widgets/PathField.h"

/** A synthesis page on a processor of its own, in front of a user. */
template <typename Page>
class PageFixture : public testing::Test
{
protected:
    PageFixture() { openPage(); }

    void openPage()
    {
        user.reset();
        page.reset();
        page = std::make_unique<Page> (processor);
        page->setLookAndFeel (&lookAndFeel);
        page->setSize (1079, 254);
        user.emplace (*page);
    }

    template <typename Type>
    Type& find (const juce::String& label = {})
    {
        return test::find<Type> (*page, label);
    }

    void click (const juce::String& buttonText) { user->click (find<juce::Button> (buttonText)); }

    void typePath (const juce::String& path)
    {
        user->replaceText (test::find<juce::TextEditor> (find<PathField>()), path);
    }

    bool isBusy() { return test::findVisible<juce::Button> (*page, "STOP") != nullptr; }

    /** Waits until the slot has been given another file than it has now, and the page is idle. */
    [[nodiscard]] bool waitForLoad (size_t slot = 0)
    {
        return test::waitUntil ([&, before = fileInSlot (slot)] { return fileInSlot (slot) != before && ! isBusy(); });
    }

    /** Lets every delay of the page run out, to show that nothing happens. */
    static void outwaitTimers()
    {
        auto done = false;
        juce::Timer::callAfterDelay (1200, [&] { done = true; });
        ASSERT_TRUE (test::waitUntil ([&] { return done; }));
    }

    juce::File fileInSlot (size_t slot) { return processor.requestedIrPath[slot].load(); }

    Vyrmoth2AudioProcessor processor;
    ListLookAndFeel lookAndFeel;
    std::unique_ptr<Page> page;
    std::optional<test::User> user;
};
