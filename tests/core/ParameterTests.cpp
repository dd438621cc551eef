/*
 * Builds parameters directly and checks how values become text, how text becomes values, and what
 * reaches the report callback and the smoothers. Values go in and out normalised to 0 to 1, while
 * the texts show the unit the user sees. The last test leaves parameters aside and checks how raw
 * bytes turn into a string.
 */
#include "core/HostText.h"
#include "core/VortanParameterBool.h"
#include "core/VortanParameterChoice.h"
#include "core/VortanParameterFloat.h"
#include "support/Test.h"

using namespace vortan;

TEST (FloatParameter, WritesAndReadsTheTextsOfEachDisplayType)
{
    using enum DisplayType;

    // Each row pins down one mapping, and a few points give away its curve. For a gain from 0 to 4
    // the lower half is a square, so 0.1 gives 4 * 0.01 = 0.04, or -28.0 dB; the upper half is a
    // straight line from 1 to 4, so 0.75 gives 2.5, or 8.0 dB. The skewed frequency follows the
    // fourth power: 0.5 gives 20 + 19980 / 16 = 1268.75 Hz.
    const struct
    {
        DisplayType type;
        juce::Range<float> range;
        // Compared exactly, so rounding counts: 0.999 as a percentage is cut to 99% and not
        // rounded up to 100%.
        std::vector<std::pair<float, const char*>> shown;
        // A text that does not start with a number reads as zero in the shown unit and is then
        // limited to the range: "loud" is 0 dB and so 0.5, "k2" is 0 Hz and so the bottom end.
        std::vector<std::pair<const char*, float>> typed;
    } cases[] = {
        { percent, {}, { { 0.999f, "99%" } }, { { "50%", 0.5f }, { "nan", 0.0f }, { "inf", 1.0f } } },
        { bipolarPercent, {}, { { 0.5f, "off" }, { 0.75f, "+50%" }, { 0.0f, "-100%" } }, { { "-50", 0.25f } } },
        { gain,
          { 0.0f, 4.0f },
          { { 0.0f, "-inf" }, { 0.1f, "-28.0 dB" }, { 0.5f, "0.0 dB" }, { 0.75f, "8.0 dB" }, { 1.0f, "12.0 dB" } },
          { { "-inf", 0.0f }, { "-12.0412", 0.25f }, { "loud", 0.5f }, { "7.9588", 0.75f } } },
        { gain, { 0.0f, 1.0f }, { { 0.5f, "-12.0 dB" } }, { { "-12.0412", 0.5f } } },
        { logGain, { 0.01f, 1.0f }, { { 0.5f, "-20.0 dB" } }, { { "-20", 0.5f } } },
        { logFrequency,
          { 20.0f, 20000.0f },
          { { 0.0f, "20Hz" }, { 0.5f, "632Hz" }, { 0.75f, "3.6kHz" }, { 1.0f, "20.0kHz" } },
          { { "2K", 2.0f / 3.0f }, { "k2", 0.0f } } },
        { logFrequency, { 0.01f, 20.0f }, { { 0.25f, "0.067Hz" }, { 0.5f, "0.45Hz" }, { 1.0f, "20Hz" } }, {} },
        { skewedFrequency, { 20.0f, 20000.0f }, { { 0.3f, "181Hz" }, { 0.7f, "4.8kHz" } }, { { "1268.75", 0.5f } } },
        { signedLinear, { -24.0f, 24.0f }, { { 0.5f, "0.0" }, { 0.75f, "+12.0" } }, { { "-12", 0.25f } } },
        { squareSkewed, { 0.1f, 10.0f }, { { 0.5f, "2.6" } }, { { "0.71", 0.248226f } } },
        { balance, {}, { { 0.25f, "50L" }, { 0.5f, "Center" } }, { { "50l", 0.25f }, { "left 20", 0.5f } } },
        { stereoWidth, {}, { { 0.0f, "mono" }, { 0.5f, "off" }, { 0.25f, "25%" }, { 1.0f, "wide" } }, {} },
        { signedInteger, {}, { { 0.5f, "off" }, { 0.75f, "+50" }, { 0.25f, "-50" } }, { { "-50", 0.25f } } },
    };

    for (const auto& c : cases)
    {
        const VortanParameterFloat parameter ({ "Test", 1 }, 0.0f, {}, c.type, c.range);

        for (const auto& [value, text] : c.shown)
            EXPECT_EQ (parameter.getText (value, 0), text);

        for (const auto& [text, value] : c.typed)
            EXPECT_NEAR (parameter.getValueForText (text), value, 1.0e-4) << text;
    }
}

TEST (FloatParameter, ShowsAsManyDecimalsAsItsIntervalHas)
{
    // As many decimals as it takes to write the interval: two for 0.25, one for 0.5. An interval
    // of 0 has no steps to go by and gives seven.
    for (const auto& [interval, text] :
         { std::pair { 0.0f, "0.5000000" }, { 0.01f, "0.50" }, { 0.25f, "0.50" }, { 0.5f, "0.5" } })
    {
        const auto display = ParameterDisplay::custom ({ 0.0f, 1.0f, interval }, {}, {});
        EXPECT_EQ (VortanParameterFloat ({ "Test", 1 }, 0.0f, {}, display).getText (0.5f, 0), text);
    }
}

TEST (Parameters, IgnoreWhatIsNotFiniteAndLimitWhatReachesASmoother)
{
    std::vector<float> reported;
    const auto report = [&] (const juce::String&, float value) { reported.push_back (value); };

    VortanParameterFloat number ({ "A Number", 1 }, 0.25f, report, DisplayType::percent);
    VortanParameterChoice choice ({ "A Choice", 1 }, 0.5f, report, { "a", "b", "c" });
    VortanParameterBool flag ({ "A Flag", 1 }, false, report);
    // Drops anything reported during construction, so that the list holds only what setValue
    // causes.
    reported.clear();

    for (auto* parameter : std::initializer_list<VortanParameter*> { &number, &choice, &flag })
    {
        parameter->setValue (std::numeric_limits<float>::quiet_NaN());
        parameter->setValue (std::numeric_limits<float>::infinity());
        EXPECT_EQ (parameter->getValue(), parameter->getDefaultValue());
        parameter->setValue (1.7f);
    }

    number.updateSmoothers();
    // One report for each parameter: the two values that are not finite caused none, and 1.7
    // arrived as 1.
    EXPECT_EQ (reported, (std::vector { 1.0f, 1.0f, 1.0f }));
    EXPECT_EQ (number.getNormalisedSmoother().getTarget(), 1.0f);
    // Nothing calls updateSmoothers on the flag, so asking for its smoother has to bring the
    // target up to date.
    EXPECT_EQ (flag.getUpdatedSmoother().getTarget(), 1.0f);
}

TEST (Parameters, ASwitchBetweenOffAndOnIsWhatItsTextSays)
{
    VortanParameterBool flag ({ "Flag", 1 }, false, {});
    flag.prepareSmoother (48000.0);

    // A host ramps a switch through the values between.
    for (const auto value : { 0.0f, 0.3f, 0.4999f, 0.5f, 0.7f, 1.0f })
    {
        SCOPED_TRACE (value);
        const auto isOn = value >= 0.5f;
        flag.setValue (value);

        EXPECT_EQ (flag.getText (value, 0), isOn ? "on" : "off");
        EXPECT_EQ (flag.get(), isOn);
        // The target has to snap to an end. If the raw 0.3 got through, the audio would be partly
        // on while the text says off.
        EXPECT_EQ (flag.getUpdatedSmoother().getTarget(), isOn ? 1.0f : 0.0f) << "the audio";
    }
}

TEST (Parameters, ChoicesAndSwitchesReadTexts)
{
    // Three choices lie at 0, 0.5 and 1. Matching is case-sensitive, and an unknown text gives the
    // first choice, not the default, which is the last one here.
    const VortanParameterChoice choice ({ "Mode", 1 }, 1.0f, {}, { "Pre IR", "IR", "Post IR" });
    EXPECT_EQ (choice.getValueForText ("IR"), 0.5f);
    EXPECT_EQ (choice.getValueForText ("ir"), 0.0f);
    EXPECT_EQ (choice.getText (0.25f, 0), "Pre IR") << "a half goes to the even neighbour";

    const VortanParameterBool flag ({ "Flag", 1 }, false, {});

    for (const auto& [text, value] :
         { std::pair { "Enabled", 1.0f }, { "2", 1.0f }, { "OFF", 0.0f }, { "maybe", 0.0f } })
        EXPECT_EQ (flag.getValueForText (text), value) << text;
}

TEST (HostText, IsUtf8WhenItCanBeAndOtherwiseInTheCodePage)
{
    // The last three rows are not valid UTF-8: a sequence cut short, an over-long zero, and a code
    // point above U+10FFFF. The whole text then falls back, each byte becoming the character of
    // the same number.
    for (const auto& [bytes, text] : { std::pair { "on", L"on" },
                                       { "caf\xc3\xa9", L"caf\u00e9" },
                                       { "ab\xe9", L"ab\u00e9" },
                                       { "\xc3", L"\u00c3" },
                                       { "\xc0\x80z", L"\u00c0\u0080z" },
                                       { "\xf4\x90\x80\x80", L"\u00f4\u0090\u0080\u0080" } })
        EXPECT_EQ (readHostText (bytes), juce::String (text)) << bytes;

    EXPECT_EQ (readHostText (nullptr), "");
}
