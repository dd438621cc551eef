#pragma once

/** The steps by which a slot changes its response. Any thread may set `requested`; the audio thread takes the rest. */
enum class SlotLoadState
{
    idle,
    requested,
    fadingOut,
    buffering, ///< Silent, and with "PresetLoadBuffering" waiting for further requests.
    loadingFile,
    fadingIn
};
