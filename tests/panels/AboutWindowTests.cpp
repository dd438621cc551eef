/*
 * Clicks on fixed points of the about window and checks which of them close it and when the bubble
 * appears. Clicks on the logo are counted from the latest show(), so each round begins by showing
 * the window again.
 */
#include "panels/about/AboutWindow.h"
#include "widgets/ControlFixture.h"

namespace
{
struct AboutCard : WindowFixture
{
    AboutCard()
    {
        window.addChildComponent (about);
        about.setBounds (window.getLocalBounds());
    }

    void clickLogo (int times)
    {
        while (--times >= 0)
            user.click (about, juce::Point { 300, 75 });
    }

    vortan::VortanBubble* findBubble() { return test::findVisible<vortan::VortanBubble> (about); }

    AboutWindow about;
};
} // namespace

TEST_F (AboutCard, AClickAnywhereButOnTheLogoClosesIt)
{
    for (const auto point : { juce::Point { 10, 10 }, { 300, 300 }, { 100, 75 } })
    {
        about.show();
        clickLogo (1);
        EXPECT_TRUE (about.isVisible());

        user.click (about, point);
        EXPECT_FALSE (about.isVisible());
    }
}

TEST_F (AboutCard, TheFourthClickOnTheLogoSinceItWasShownBringsUpTheBubble)
{
    // The first round leaves its bubble open, so the second also proves that showing the window
    // again removes it.
    for (const auto dismissBubble : { false, true, false })
    {
        about.show();
        clickLogo (3);
        EXPECT_EQ (findBubble(), nullptr);

        clickLogo (1);
        auto* bubble = findBubble();
        ASSERT_NE (bubble, nullptr);

        if (dismissBubble)
        {
            // The bubble is clicked only once it has faded in fully.
            ASSERT_TRUE (test::waitUntil ([bubble] { return bubble->getAlpha() == 1.0f; }));
            user.click (*bubble);
            EXPECT_EQ (findBubble(), nullptr);
            EXPECT_TRUE (about.isVisible());
        }
    }
}
