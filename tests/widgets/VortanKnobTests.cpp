/*
 * Checks a knob from three sides: the gestures it reports to the host, the value it writes and
 * what it shows. In the event strings the brackets are the start and end of a gesture and each v
 * is a write, so "(vv)" is one gesture with two writes. Tests bind the knob to level, a continuous
 * parameter, or to mode, a choice of three, and automate plays the host, whose own changes do not
 * appear among the events.
 */
#include "ControlFixture.h"

#include "widgets/Artwork.h"
#include "widgets/KnobBubbles.h"

namespace
{
using Keys = juce::ModifierKeys;
using test::User;

struct Knob : ControlFixture
{
    Knob()
    {
        window.addAndMakeVisible (*knob);
        bind (&level);
        knob->addActionListener (this);
    }

    void bind (juce::RangedAudioParameter* parameter)
    {
        // Calling setup again rebinds the same knob, and a null parameter leaves it unbound.
        knob->setup (parameter, artwork::getImage (artwork::Picture::mainKnob), artwork::knobFrameCount, 100, 100);
    }

    juce::TextEditor* findValueEditor() { return test::findVisible<juce::TextEditor> (window); }

    // Held by pointer so that a test can destroy the knob in the middle of a drag.
    std::unique_ptr<vortan::VortanKnob> knob = std::make_unique<vortan::VortanKnob>();
};

TEST_F (Knob, DragIsOneGestureAndIsNotDisturbedByPolling)
{
    std::vector<float> seenByListener;
    knob->onValueChange = [&] { seenByListener.push_back (level.get()); };
    // A drag of 200 covers the whole range. From the default of 0.25, 50 upwards adds 50 / 200 and
    // gives 0.5; 50 to the right later adds as much again and gives 0.75.
    knob->setMouseDragSensitivity (200);

    user.press (*knob);
    user.dragBy ({ 0, -50 });
    automate (level, 0.0f);
    // The host has just set 0, but a poll during the drag must not pull the knob away from the
    // hand.
    knob->updateFromParameter();
    EXPECT_NEAR (knob->getValue(), 0.5, 1e-6);

    user.dragBy ({ 50, 0 });
    user.release();
    EXPECT_EQ (takeHostEvents(), "(vv)");
    EXPECT_EQ (seenByListener, (std::vector { 50.0f, 75.0f }));

    // With the gesture over, polling follows the host again, and following writes nothing back.
    automate (level, 0.1f);
    knob->updateFromParameter();
    EXPECT_NEAR (knob->getValue(), 0.1, 1e-6);
    EXPECT_EQ (takeHostEvents(), "");
}

TEST_F (Knob, ReleaseOnlyWriteLandsInsideTheGesture)
{
    knob->setChangeNotificationOnlyOnRelease (true);
    user.drag (*knob, { 0, -50 });

    // The single write comes before the closing bracket, so the host still counts it as part of
    // the gesture.
    EXPECT_EQ (takeHostEvents(), "(v)");
    EXPECT_GT (level.get(), 40.0f);
}

TEST_F (Knob, DeletionDuringADragEndsTheGesture)
{
    user.press (*knob);
    user.dragBy ({ 0, -50 });
    // The mouse button is still down here. The knob's destructor has to close the gesture, or the
    // host would wait for its end for ever.
    knob.reset();

    EXPECT_EQ (takeHostEvents(), "(v)");
}

TEST_F (Knob, EveryJumpIsOneGesture)
{
    struct Case
    {
        const char* name;
        std::function<void()> act;
        const char* events;
        float expected;
    };

    // Both presses of a double-click open and close an empty gesture before the reset makes its
    // own. The expected values are in the parameter's units, where the default is 25.
    const Case cases[] {
        { "alt-click", [&] { user.click (*knob, {}, User::left | Keys::altModifier); }, "(v)", 25.0f },
        { "double-click", [&] { user.doubleClick (*knob); }, "()()(v)", 25.0f },
        { "wheel", [&] { user.wheel (*knob, -1.0f); }, "(v)", 65.0f },
        { "set from code", [&] { knob->setValue (0.4); }, "(v)", 40.0f },
    };

    for (const auto& [name, act, events, expected] : cases)
    {
        SCOPED_TRACE (name);
        // For the wheel this tells the two starting points apart: 80 less 15 gives 65, whereas the
        // knob's own outdated 25 would end far lower.
        automate (level, 0.8f); // The knob has not been polled since.
        act();
        EXPECT_EQ (takeHostEvents(), events);
        EXPECT_NEAR (level.get(), expected, 1e-3f);
    }
}

TEST_F (Knob, PressThatStartsNoDragMovesNothing)
{
    // Moves the level off its default first, so that the alt-press has something to reset. The
    // shift-press and the right button must then leave it at 25, however far the mouse moves.
    user.drag (*knob, { 0, -50 });

    for (const auto modifiers : { User::left | Keys::altModifier, User::left | Keys::shiftModifier, User::right })
    {
        user.drag (*knob, { 0, -60 }, {}, modifiers);
        EXPECT_FLOAT_EQ (level.get(), 25.0f);
    }
}

TEST_F (Knob, TypedValueIsOneGestureAndReturnOrEscapeClosesTheField)
{
    const auto openField = [this]
    {
        user.click (*knob, {}, User::left | Keys::shiftModifier);
        return findValueEditor();
    };

    ASSERT_NE (openField(), nullptr);
    user.type ("62.5");
    // Typing alone reaches neither the parameter nor the host; the return key does both in one
    // gesture.
    EXPECT_EQ (takeHostEvents(), "");
    user.pressKey (juce::KeyPress::returnKey);
    EXPECT_EQ (takeHostEvents(), "(v)");
    EXPECT_FLOAT_EQ (level.get(), 62.5f);
    EXPECT_NEAR (knob->getValue(), 0.625, 1e-6);
    EXPECT_TRUE (test::waitUntil ([&] { return findValueEditor() == nullptr; }));

    // A text that is not a value is put right, and the field stays; nothing shows through it.
    auto* field = openField();
    ASSERT_NE (field, nullptr);
    user.type ("nan");
    user.pressKey (juce::KeyPress::returnKey);
    // The field's parent fades in, so the look at its pixels waits until it is fully opaque.
    EXPECT_TRUE (test::waitUntil ([&] { return field->getParentComponent()->getAlpha() == 1.0f; }));
    // The same pointer as before shows that the field was kept, not closed and opened again.
    ASSERT_EQ (findValueEditor(), field);
    EXPECT_EQ (field->getText(), "62.50");
    EXPECT_TRUE (test::snapshot (*field->getParentComponent()).getPixelAt (5, 14).isOpaque());

    user.type ("10");
    user.pressKey (juce::KeyPress::escapeKey);
    EXPECT_TRUE (test::waitUntil ([&] { return findValueEditor() == nullptr; }));
    // Escape drops the typed 10 without a write.
    EXPECT_FLOAT_EQ (level.get(), 62.5f);
    EXPECT_EQ (takeHostEvents(), "");
}

TEST_F (Knob, ChoiceRestsOnItsStepsAndTheWheelWraps)
{
    bind (&mode);

    // However small the delta, each turn of the wheel moves one whole step: 0 to 1, 1 to 2, 2
    // round to 0, and backwards from 0 to 2.
    for (const auto& [delta, index] : { std::pair { 0.1f, 1 }, { 0.1f, 2 }, { 0.1f, 0 }, { -0.1f, 2 } })
    {
        user.wheel (*knob, delta);
        EXPECT_EQ (mode.getIndex(), index);
        EXPECT_EQ (takeHostEvents(), "(v)");
    }

    knob->setMouseDragSensitivity (80);
    // From the last choice at 1.0, 30 of 80 downwards gives 0.625. The nearest step is 0.5, and
    // the knob itself rests there, not only the parameter.
    user.drag (*knob, { 0, 30 });
    EXPECT_EQ (knob->getValue(), 0.5);
    EXPECT_EQ (mode.getIndex(), 1);
}

TEST_F (Knob, BubbleShowsTheValueUnderTheKnobAndFades)
{
    knob->setMouseDragSensitivity (200);
    user.press (*knob);
    user.dragBy ({ 0, -50 });

    // The bubble is found by its text, the default 25 plus the 25 that was dragged, with one
    // decimal.
    auto& bubble = test::find<vortan::KnobPopup> (window, "50.0");
    EXPECT_EQ (bubble.getY(), knob->getBottom());
    EXPECT_NEAR (bubble.getBounds().getCentreX(), knob->getBounds().getCentreX(), 1);
    EXPECT_TRUE (test::waitUntil ([&] { return bubble.getAlpha() > 0.9f; }));

    user.release();
    // The bubble is hidden rather than deleted, so the reference taken above stays valid.
    EXPECT_TRUE (test::waitUntil ([&] { return ! bubble.isVisible(); }));
}

TEST_F (Knob, MenuEditsAndLocks)
{
    user.rightClick (*knob);
    EXPECT_EQ (test::menuTexts(), juce::StringArray ("Edit Value", "-", "Parameter Lock"));
    test::chooseMenuItem ({ "Parameter Lock", "Lock" });
    EXPECT_TRUE (knob->isLocked() && showsPadlock (*knob));

    user.rightClick (*knob);
    // A locked knob offers Unlock in place of Lock.
    EXPECT_EQ (test::menuTexts ({ "Parameter Lock" }), juce::StringArray ("Unlock", "-", "Lock All", "Unlock All"));
    test::chooseMenuItem ({ "Parameter Lock", "Unlock All" });
    EXPECT_TRUE (knob->isLocked()) << "unlocking all is the receiver's job";
    EXPECT_EQ (actionMessages, juce::StringArray ("LockParameterUpdate", "unLockParameterAll"));

    user.rightClick (*knob);
    test::chooseMenuItem ({ "Edit Value" });
    EXPECT_NE (findValueEditor(), nullptr);
}

TEST_F (Knob, LeftHandedMouseSwapsTheButtons)
{
    knob->setLeftHandedMouse (true);

    user.drag (*knob, { 0, -50 }, {}, User::right);
    EXPECT_GT (level.get(), 40.0f);
    // The button that now drags must not open the menu as well.
    EXPECT_FALSE (test::isDialogOpen());

    user.click (*knob);
    EXPECT_TRUE (test::isDialogOpen());
}

TEST_F (Knob, UnboundTurnsButHasNoMenuAndDisabledPassesTheWheelOn)
{
    bind (nullptr);
    user.drag (*knob, { 0, -50 });
    user.rightClick (*knob);
    // Without a parameter the knob keeps its own value, so it still turns.
    EXPECT_GT (knob->getValue(), 0.6);
    EXPECT_FALSE (test::isDialogOpen());

    bind (&mode);
    knob->setEnabled (false);
    user.wheel (*knob, 1.0f);
    // The window is the knob's parent and counts the wheel events that the disabled knob lets
    // through.
    EXPECT_EQ (window.numWheelEvents, 1);
    EXPECT_EQ (takeHostEvents(), "");
}

TEST_F (Knob, DrawsTheFrameOfItsValueAtHalfSize)
{
    const std::array colours { juce::Colours::red, juce::Colours::lime, juce::Colours::blue };
    juce::Image strip (juce::Image::ARGB, 100, 300, true);

    // One plain colour for each frame, so that a single pixel in the middle tells which frame is
    // drawn.
    for (int frame = 0; frame < 3; ++frame)
        strip.clear ({ 0, 100 * frame, 100, 100 }, colours[(size_t) frame]);

    knob->setup (&mode, strip, 3, 0, 0);
    EXPECT_TRUE (knob->getBounds() == juce::Rectangle (50, 50));

    for (size_t index = 0; index < colours.size(); ++index)
    {
        // The three choices lie at 0, 0.5 and 1, and must pick frames 0, 1 and 2.
        automate (mode, 0.5f * (float) index);
        knob->updateFromParameter();
        EXPECT_EQ (test::snapshot (*knob).getPixelAt (25, 25), colours[index]);
    }
}
} // namespace
