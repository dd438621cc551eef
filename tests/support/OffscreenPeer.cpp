#include "support/OffscreenPeer.h"

#include <X11/XKBlib.h>
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>

// The framework's table of Xlib functions is not among its public headers.
#include <juce_gui_basics/native/x11/juce_linux_X11_Symbols.h>

namespace test
{
namespace
{
juce::Point<int> pointerPosition;

Bool queryPointer (Display*, Window, Window*, Window*, int* x, int* y, int*, int*, unsigned int* buttons)
{
    const auto& held = juce::ModifierKeys::currentModifiers;

    *x = pointerPosition.x;
    *y = pointerPosition.y;
    *buttons = (held.isLeftButtonDown() ? Button1Mask : 0) | (held.isRightButtonDown() ? Button3Mask : 0);
    return True;
}

int ignoreCursor (Display*, Window, Cursor)
{
    return 0;
}
} // namespace

/** Answers the few questions that the framework puts to the desktop itself, and not to a window. */
class OffscreenPeer::FakeDesktop
{
public:
    FakeDesktop()
    {
        juce::Displays::Display screen {};
        screen.isMain = true;
        screen.totalArea = screen.userArea = { 2560, 1600 };
        screen.scale = 1.0;
        screen.dpi = 96.0;
        displays.add (screen);

        // Asking for the displays has settled whether there is a window system, and so which table is in use.
        exchangeWithRealDesktop();
    }

    ~FakeDesktop() { exchangeWithRealDesktop(); }

private:
    void exchangeWithRealDesktop()
    {
        const_cast<juce::Displays&> (juce::Desktop::getInstance().getDisplays()).displays.swapWith (displays);
        std::swap (juce::X11Symbols::getInstance()->xQueryPointer, xQueryPointer);
        std::swap (juce::X11Symbols::getInstance()->xDefineCursor, xDefineCursor);
    }

    juce::Array<juce::Displays::Display> displays;
    decltype (&queryPointer) xQueryPointer = queryPointer;
    decltype (juce::X11Symbols::xDefineCursor) xDefineCursor = ignoreCursor;
};

OffscreenPeer::OffscreenPeer (juce::Component& owner, int flags) : juce::ComponentPeer (owner, flags) {}

OffscreenPeer::~OffscreenPeer() = default;

void OffscreenPeer::setPointerPosition (juce::Point<int> position)
{
    pointerPosition = position;
}
} // namespace test
