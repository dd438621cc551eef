// Apart from the rest of the Linux side because X11's macros clash with ordinary names.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "core/Platform.h"

#if JUCE_LINUX

#include <juce_gui_basics/juce_gui_basics.h>

namespace platform
{
void tolerateLostWindows()
{
    // The usual error handler belongs to the whole process, and so to the host. This hook belongs to our own
    // connection and goes with it; an error for which it returns false is dropped.
    using Hook = Bool (*) (::Display*, XErrorEvent*, void*);
    using SetHook = Hook (*) (::Display*, int errorCode, Hook);

    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    juce::DynamicLibrary xlib ("libX11.so.6");
    const auto setHook = reinterpret_cast<SetHook> (xlib.getFunction ("XESetWireToError"));

    if (display == nullptr || setHook == nullptr)
        return;

    // The window may also be another program's that had the focus. Whatever was to be made for it is missing too,
    // so errors of any kind follow. The two left out are how a graphics driver learns that memory cannot be shared.
    for (int errorCode = BadRequest; errorCode <= LastExtensionError; ++errorCode)
        if (errorCode != BadRequest && errorCode != BadAccess)
            setHook (display, errorCode, [] (::Display*, XErrorEvent*, void*) { return False; });
}
} // namespace platform

#endif
