/*
 * Checks the plug-in's convolution by nulling: the same noise goes through the plug-in and through
 * a direct convolution written out with Signal, and what remains between the two must lie below
 * -100 dB. Each test states the expected output as a formula, and expectSound() then sets up a
 * fresh instance, plays the input and compares each output channel.
 */
#include "bindings/BuiltPlugin.h"

namespace test
{
namespace
{
constexpr double nullDepth = -100.0;
constexpr int inputLength = 32000, longResponse = 19000, shortResponse = 2000;

/** One channel, with just the arithmetic in which to write a mode down. */
struct Signal
{
    Signal (const Audio& audio, int channel)
        : samples (channelOf (audio, channel).begin(), channelOf (audio, channel).end())
    {}

    Signal operator+ (const Signal& other) const { return combine (other, std::plus()); }
    Signal operator- (const Signal& other) const { return combine (other, std::minus()); }

    Signal operator/ (float divisor) const
    {
        return combine (*this, [divisor] (float sample, float) { return sample / divisor; });
    }

    /** Convolution. */
    Signal operator* (const Signal& response) const
    {
        // The result keeps the length of the left operand, so the input has to stand on the left:
        // left * firstL is 32000 samples long, while firstL * left would have room for only 19000.
        auto result = *this;
        std::ranges::copy (convolve (samples, response.samples), result.samples.begin());
        return result;
    }

    Signal delayedBy (int delay) const
    {
        // shift_right leaves old samples in the gap at the front, hence the fill up to the
        // iterator that it returns. The length stays, so what is pushed past the end is lost.
        auto result = *this;
        std::fill (result.samples.begin(), std::shift_right (result.samples.begin(), result.samples.end(), delay),
                   0.0f);
        return result;
    }

    Signal combine (const Signal& other, const std::function<float (float, float)>& operation) const
    {
        auto result = *this;
        std::ranges::transform (samples, other.samples, result.samples.begin(), operation);
        return result;
    }

    std::vector<float> samples;
};

/** A burst at the very start and another later on, so that each part of the response is heard. */
Audio makeInput()
{
    // Noise is left in samples 0 to 699 and 11700 to 11999. The last of it meets the end of the
    // longer response at 11999 + 18999 = 30998, still within the 32000 samples.
    auto input = noise (2, inputLength, 1);
    input.clear (700, 11000);
    input.clear (12000, inputLength - 12000);
    return input;
}

class Convolution : public InEachFormat
{
protected:
    Convolution() { switchOffAutoGain(); }

    /** Opens a project with these responses and settings, and expects the right sound from its first sample. */
    void expectSound (const std::vector<Audio>& responses, const Settings& settings,
                      const std::vector<Signal>& expected, host::Layout layout = {})
    {
        const auto plugin = load();
        ASSERT_TRUE (plugin->setLayout (layout));
        // The test's own settings come afterwards, so that it can switch on again what this turns
        // off, as one test does with "EQ Enable 1".
        leaveOnlyConvolution (*plugin);
        set (*plugin, settings);

        for (const auto& [name, value] : values)
            plugin->setValue (plugin->findParameter (name), value);

        loadResponses (*plugin, writeAudio ("1.wav", responses[0], hostRate),
                       responses.size() > 1 ? writeAudio ("2.wav", responses[1], hostRate) : juce::File());
        plugin->activate (hostRate, hostBlock);

        // 199 does not divide the 256 samples given to activate(), so the edges of the blocks keep
        // moving against steps of that size.
        constexpr int raggedBlock = 199;
        const auto output = play (*plugin, input, raggedBlock);

        for (int channel = 0; channel < layout.outputChannels; ++channel)
        {
            const auto& samples = expected[static_cast<size_t> (channel)].samples;
            EXPECT_LT (
                residualDecibels (channelOf (output, channel), std::vector<double> (samples.begin(), samples.end())),
                nullDepth)
                << "channel " << channel;
        }
    }

    /** Normalised, set after the settings, as a host's automation would. */
    std::vector<std::pair<juce::String, double>> values;

    const Audio input = makeInput();
    const Audio first = decayingNoise (2, longResponse, 2, 0.05f), second = decayingNoise (2, shortResponse, 3, 0.1f);
    // Members are initialised in the order of their declaration, so these copies have to follow
    // the buffers that they are taken from.
    const Signal left { input, 0 }, right { input, 1 };
    const Signal firstL { first, 0 }, firstR { first, 1 }, secondL { second, 0 }, secondR { second, 1 };
};

RUN_IN_EACH_FORMAT (Convolution);

TEST_P (Convolution, EachModeNullsAgainstDirectConvolution)
{
    // With a single sample of 1 in each response channel, mid is left + right and side is left -
    // right, so (mid + side) / 2 gives back left.
    const auto mid = (left + right) / 2 * (firstL + firstR), side = (left - right) / 2 * (secondL + secondR);

    const std::pair<const char*, std::vector<Signal>> modes[] {
        { "SINGLE", { left * firstL, right * firstR } },
        { "SERIAL", { left * firstL * secondL, right * firstR * secondR } },
        { "PARALLEL", { left * (firstL + firstR) / 2, right * (secondL + secondR) / 2 } },
        { "PARALLEL MIX", { (left * firstL + left * secondL) / 2, (right * firstR + right * secondR) / 2 } },
        { "TRUE STEREO", { (left * firstL + right * secondL) / 2, (left * firstR + right * secondR) / 2 } },
        { "MID/SIDE", { (mid + side) / 2, (mid - side) / 2 } },
    };

    for (const auto& [mode, expected] : modes)
    {
        SCOPED_TRACE (mode);
        expectSound ({ first, second }, { { "Convolution Mode", mode } }, expected);
    }
}

TEST_P (Convolution, AFourChannelFileIsTrueStereo)
{
    const auto quad = decayingNoise (4, longResponse, 4, 0.05f);

    // No mode is set here, so the file's channel count has to select it. Channels 0 and 1 are what
    // the left input gives to the two outputs, 2 and 3 what the right one gives.
    expectSound ({ quad }, {},
                 { (left * Signal (quad, 0) + right * Signal (quad, 2)) / 2,
                   (left * Signal (quad, 1) + right * Signal (quad, 3)) / 2 });
}

TEST_P (Convolution, EachSlotHasItsOwnPreDelay)
{
    // At 48000 samples a second, 125 ms are 6000 samples and 250 ms are 12000.
    expectSound (
        { first, second }, { { "Convolution Mode", "PARALLEL" }, { "Pre-Delay 1", "125" }, { "Pre-Delay 2", "250" } },
        { (left * (firstL + firstR) / 2).delayedBy (6000), (right * (secondL + secondR) / 2).delayedBy (12000) });
}

TEST_P (Convolution, ASwitchThatTheHostHoldsBetweenOffAndOnIsWhatItsTextSays)
{
    // This is set after the text "on" and lies nearer to off. Were the equaliser running, its 12
    // dB band would spoil the null.
    values = { { "EQ Enable 1", 0.3 } };
    expectSound ({ first }, { { "EQ Enable 1", "on" }, { "EQ Band1 Gain 1", "12" } },
                 { left * firstL, right * firstR });
}

TEST_P (Convolution, AMonoInputFeedsBothSidesOfTheResponse)
{
    expectSound ({ first }, {}, { left * firstL }, { 1, 1 });
    expectSound ({ first }, {}, { left * firstL, left * firstR }, { 1, 2 });
}
} // namespace
} // namespace test
