/*
 * Collects requests to the host as bits in one atomic word, so that any thread can add one and the
 * main thread carries them out. connect must run first, on the thread that is to count as the main
 * one.
 */
#include "bindings/clap/ClapHostLink.h"

namespace
{
// The three requests become the bits 1, 2 and 4.
constexpr unsigned bitOf (ClapHostLink::Request request)
{
    return 1u << static_cast<unsigned> (request);
}
} // namespace

bool ClapHostLink::connect()
{
    // A host without an extension returns null, hence the checks before each use.
    parameters = static_cast<const clap_host_params*> (host.get_extension (&host, CLAP_EXT_PARAMS));
    state = static_cast<const clap_host_state*> (host.get_extension (&host, CLAP_EXT_STATE));
    gui = static_cast<const clap_host_gui*> (host.get_extension (&host, CLAP_EXT_GUI));
    mainThread = std::this_thread::get_id();
    // Set last, so a thread that sees it true also sees the pointers and the thread id.
    connected = true;
    return true;
}

void ClapHostLink::request (Request newRequest)
{
    if (! connected)
        return;

    // Repeated requests of one kind merge into a single bit until they are served.
    waitingRequests |= bitOf (newRequest);

    if (std::this_thread::get_id() == mainThread)
        serveRequests();
    else
        host.request_callback (&host);
}

void ClapHostLink::serveRequests()
{
    // Reading and clearing are one step, so a request that arrives from here on is kept for the
    // next round.
    const auto requests = waitingRequests.exchange (0);
    const auto wants = [requests] (Request kind) { return (requests & bitOf (kind)) != 0; };

    if (wants (Request::rescanParameters) && parameters != nullptr)
        parameters->rescan (&host, CLAP_PARAM_RESCAN_VALUES | CLAP_PARAM_RESCAN_TEXT);

    if (wants (Request::markStateDirty) && state != nullptr)
        state->mark_dirty (&host);

    if (wants (Request::resizeEditor))
        onResizeEditor();
}

void ClapHostLink::requestFlush() const
{
    if (connected && parameters != nullptr)
        parameters->request_flush (&host);
}

bool ClapHostLink::resizeWindow (uint32_t width, uint32_t height) const
{
    return gui != nullptr && gui->request_resize (&host, width, height);
}
