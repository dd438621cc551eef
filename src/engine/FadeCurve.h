#pragma once

/** The gains of one fade: an exponential curve that starts at 0, passes a chosen gain half-way and reaches 1 after
    `length` steps. The fades that are heard and the fades that are drawn both walk this sequence.
*/
class FadeCurve
{
public:
    /** @param midpointGain  between 0 and 1, both excluded; see FadeParameters::curveMidpointGain */
    FadeCurve (float midpointGain, int length) noexcept;

    /** Returns the gain at step 1, then at step 2, and so on. */
    double getNextGain() noexcept
    {
        gain = gain * ratio + increment;
        return gain;
    }

private:
    double ratio = 1.0;
    double increment = 1.0;
    double gain = 0.0;
};
