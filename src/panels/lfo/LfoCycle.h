#pragma once

#include <vector>

/** One cycle of an LFO, from the oscillator that the processor itself runs, for drawing.

    Sample-and-hold is random, so it is pictured by three fixed steps.

    @param shape  the index of the wave parameter's choice
    @param phase  where the cycle starts, as a fraction of it
*/
std::vector<float> renderLfoCycle (int shape, float phase, int numPoints);
