#pragma once

#include "synthesis/room/RoomTree.h"

#include <functional>

/** How a view of the room editor reports what the user has done. The view changes nothing itself: it is shown the
    room again afterwards.
*/
using RoomEdit = std::function<void (RoomKey, double newValue)>;
