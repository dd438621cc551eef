#pragma once

#include "bindings/clap/ClapApi.h"

#include <atomic>
#include <functional>
#include <thread>

/** The way back to the host. It lets any thread ask for what a host accepts only on its main thread. */
class ClapHostLink
{
public:
    enum class Request
    {
        rescanParameters,
        markStateDirty,
        resizeEditor
    };

    explicit ClapHostLink (const clap_host& hostToUse) : host (hostToUse) {}

    /** Looks up the host's extensions; until then requests are dropped. Host's main thread. */
    bool connect();

    /** Carries the request out at once on the host's main thread, and from any other asks for a callback. */
    void request (Request);

    /** Carries out the requests that wait. Host's main thread. */
    void serveRequests();

    /** Asks the host to collect parameter changes. Any thread but the audio thread. */
    void requestFlush() const;

    /** Returns whether the host's window takes this size, in pixels. Host's main thread. */
    bool resizeWindow (uint32_t width, uint32_t height) const;

    /** Serves Request::resizeEditor. */
    std::function<void()> onResizeEditor;

private:
    const clap_host& host;
    const clap_host_params* parameters = nullptr;
    const clap_host_state* state = nullptr;
    const clap_host_gui* gui = nullptr;

    std::thread::id mainThread;
    std::atomic<bool> connected { false };
    std::atomic<unsigned> waitingRequests { 0 };
};
