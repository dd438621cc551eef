#pragma once

#include "processor/state/pictures/PictureData.h"

/** The JPEG picture at the start of the data, up to its end marker; empty unless it is whole and safe to decode.

    JUCE lets libjpeg run on after a fatal error, into tables and buffers that were never set up. Those errors all come
    from the marker segments, so these are checked here. Damage within the compressed pixels only spoils the picture.
*/
pictureData::Bytes findSoundJpeg (pictureData::Bytes data);
