#pragma once

#include "processor/state/pictures/PictureData.h"

#include <juce_core/juce_core.h>

/** A flawless PNG file with the pixels of the one at the start of the data; empty when that one is damaged.

    With a system's libpng, JUCE answers any error by jumping into a function that has already returned. An error can
    lie deep in the compressed pixels, so they are unpacked here, and libpng only ever sees what we wrote ourselves.
    Unpacking stops at the deadline, which leaves the picture damaged.
*/
juce::MemoryBlock rebuildPng (pictureData::Bytes data, pictureData::Deadline);
