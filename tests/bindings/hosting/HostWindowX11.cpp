/*
 * Runs the test host's window through Xlib: makes it, finds the plug-in's window inside it by
 * asking the server, reads back its pixels and sends the plug-in made-up mouse and key events.
 * Each Native works through one display connection, kept in Handles together with the window and a
 * running clock that stamps the events sent. The helpers at the top read window properties, by
 * which the host tells its own windows from those of other programs. Calls that change the window
 * or send events end with XSync, so the server has handled them before the caller goes on or
 * another connection looks.
 */
#include "bindings/hosting/NativeWindow.h"

#if ! JUCE_WINDOWS

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>

#include <map>
#include <unistd.h>
#include <vector>

namespace host
{
namespace
{
/** While it lives, an error from the display is ignored. The windows of the other programs on the display can go at
    any moment, and a question about one that has just gone is no fault of the host's.
*/
class IgnoredErrors
{
public:
    // Xlib has one error handler for the whole process, so the earlier one is kept to be put back.
    // Without a handler of its own, Xlib ends the program at the first error.
    explicit IgnoredErrors (Display* displayToSync) : display (displayToSync), previous (XSetErrorHandler (ignore)) {}

    ~IgnoredErrors()
    {
        // Errors arrive later than the requests that caused them. Waiting for the server here
        // brings in those still on their way while they are ignored; with the handler put back
        // first, they would reach the previous one.
        XSync (display, False);
        XSetErrorHandler (previous);
    }

    // A copy would put the previous handler back twice, the first time too early.
    IgnoredErrors (const IgnoredErrors&) = delete;
    IgnoredErrors& operator= (const IgnoredErrors&) = delete;

private:
    static int ignore (Display*, XErrorEvent*) { return 0; }

    Display* display;
    XErrorHandler previous;
};

/** The whole of a window's property, in the units of its format: bytes, or longs for 32 bits. */
juce::MemoryBlock getWindowProperty (Display* display, Window target, const char* name)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;

    // The length is counted in units of 32 bits, so 4096 asks for up to 16384 bytes. A property
    // that the window lacks leaves the data null, and the caller gets an empty block.
    if (XGetWindowProperty (display, target, XInternAtom (display, name, False), 0, 4096, False, AnyPropertyType, &type,
                            &format, &count, &remaining, &data)
            != Success
        || data == nullptr)
        return {};

    const std::unique_ptr<unsigned char, decltype (&XFree)> owned (data, XFree);
    // Xlib hands out 32-bit items as longs, whatever the size of a long. Where a long has 8 bytes,
    // three window IDs make 24 bytes, while a title of 10 characters in format 8 makes 10. The
    // block copies them before the original is freed.
    return { data, count * (format == 32 ? sizeof (long) : static_cast<size_t> (format / 8)) };
}

/** Whether this process made the window. Other tests may show windows with the same titles on the display. */
bool isOwnWindow (Display* display, Window target)
{
    const auto pid = getWindowProperty (display, target, "_NET_WM_PID");
    // The size is checked first, so a window without the property, which gives an empty block,
    // counts as foreign and nothing is read from it.
    return pid.getSize() == sizeof (long) && *static_cast<const long*> (pid.getData()) == (long) getpid();
}

/** The top-level windows that the window manager knows. */
std::vector<Window> listClients (Display* display)
{
    const auto list = getWindowProperty (display, DefaultRootWindow (display), "_NET_CLIENT_LIST");
    // With no such property the block is empty, the range has no length, and the list comes out
    // empty.
    const auto* first = static_cast<const unsigned long*> (list.getData());
    return { first, first + list.getSize() / sizeof (long) };
}
} // namespace

// The connection, the window and the questions asked about windows. The questions accept None and
// answer it with None or zeros, so they can be chained: the child of a missing child is None, and
// its size is 0 by 0.
struct HostWindow::Native::Handles
{
    Window findChildOf (Window parent) const
    {
        Window root = None, grandparent = None, *children = nullptr;
        unsigned int count = 0;

        if (parent == None || XQueryTree (display.get(), parent, &root, &grandparent, &children, &count) == 0)
            return None;

        // The server's list belongs to the caller and must go back through XFree. It is null when
        // there are no children, which the pointer and the span both allow.
        const std::unique_ptr<Window[], decltype (&XFree)> list (children, XFree);

        // JUCE also keeps an invisible window for the keyboard.
        for (const auto child : std::span (children, count))
            if (getAttributes (child).c_class == InputOutput)
                return child;

        return None;
    }

    juce::MemoryBlock getProperty (Window target, const char* name) const
    {
        return getWindowProperty (display.get(), target, name);
    }

    /** The title that a window manager shows. */
    juce::String getTitle (Window target) const
    {
        // The first property that holds something wins, so WM_NAME is read only when _NET_WM_NAME
        // is missing or empty.
        for (const auto* name : { "_NET_WM_NAME", "WM_NAME" })
            if (const auto title = getProperty (target, name); ! title.isEmpty())
                return juce::String::fromUTF8 (static_cast<const char*> (title.getData()), (int) title.getSize());

        return {};
    }

    bool isOwn (Window target) const { return isOwnWindow (display.get(), target); }

    Window getFocusedWindow() const
    {
        Window focus = None;
        int revertTo = 0;
        XGetInputFocus (display.get(), &focus, &revertTo);
        // PointerRoot means that the focus follows the pointer. It is a special value and no
        // window, so it must not be asked for properties.
        return focus == PointerRoot ? None : focus;
    }

    XWindowAttributes getAttributes (Window target) const
    {
        // Zeroed, so that a missing window reads as unmapped, without a size, and of neither
        // window class.
        XWindowAttributes attributes {};

        if (target != None)
            XGetWindowAttributes (display.get(), target, &attributes);

        return attributes;
    }

    std::unique_ptr<Display, decltype (&XCloseDisplay)> display { XOpenDisplay (nullptr), XCloseDisplay };
    Window window = None;
    // The time of the last event sent, in milliseconds. Mouse and key events both move it on, so a
    // later event has a later time.
    Time time = 0;
};

HostWindow::Native::Native (Frame frame) : handles (std::make_unique<Handles>())
{
    auto* display = handles->display.get();

    if (display == nullptr)
        throw std::runtime_error ("There is no display");

    // With override_redirect set, the window manager neither frames nor places the window. The
    // fields not named are zero, which gives a background pixel of 0.
    XSetWindowAttributes attributes { .override_redirect = frame == Frame::none ? True : False };
    handles->window = XCreateWindow (display, DefaultRootWindow (display), 0, 0, 1, 1, 0, CopyFromParent, InputOutput,
                                     nullptr, CWBackPixel | CWOverrideRedirect, &attributes);
    // Redirected, the window is drawn into storage of its own, so capture can read it whole even
    // while other windows cover it. That is why it can be lowered beneath them below.
    XCompositeRedirectWindow (display, handles->window, CompositeRedirectAutomatic);
    XMapWindow (display, handles->window);
    XLowerWindow (display, handles->window);
    XSync (display, False);
}

// Closing the connection in Handles makes the server destroy the window, if destroy has not done
// so already, along with the windows inside it.
HostWindow::Native::~Native() = default;

std::uintptr_t HostWindow::Native::getHandle() const
{
    return handles->window;
}

void HostWindow::Native::setSize (WindowSize size)
{
    XResizeWindow (handles->display.get(), handles->window, static_cast<unsigned> (size.width),
                   static_cast<unsigned> (size.height));
    XSync (handles->display.get(), False);
}

bool HostWindow::Native::hasEditor() const
{
    return handles->findChildOf (handles->window) != None;
}

WindowSize HostWindow::Native::getEditorSize() const
{
    const auto attributes = handles->getAttributes (handles->findChildOf (handles->window));
    return { attributes.width, attributes.height };
}

bool HostWindow::Native::editorHasChild() const
{
    return handles->findChildOf (handles->findChildOf (handles->window)) != None;
}

void HostWindow::Native::destroy()
{
    // The handle becomes None before anything else can use it, so hasEditor, getEditorSize and
    // isViewable then answer false or zero. The editor's window goes with its parent.
    XDestroyWindow (handles->display.get(), std::exchange (handles->window, None));
    XSync (handles->display.get(), False);
}

juce::Image HostWindow::Native::capture (WindowSize size) const
{
    // XDestroyImage is a macro, so it needs a function around it to serve as a deleter.
    const auto destroyImage = [] (XImage* image) { XDestroyImage (image); };
    // XGetImage needs a viewable window and a rectangle that lies within it, so the size should be
    // no larger than the last one set.
    const std::unique_ptr<XImage, decltype (destroyImage)> pixels (
        XGetImage (handles->display.get(), handles->window, 0, 0, static_cast<unsigned> (size.width),
                   static_cast<unsigned> (size.height), AllPlanes, ZPixmap));

    juce::Image image (juce::Image::RGB, size.width, size.height, false);
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);

    // The top byte of a pixel carries no colour here and is replaced by full opacity: 0x00336699
    // becomes 0xff336699.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            bitmap.setPixelColour (x, y, juce::Colour (0xff000000 | (XGetPixel (pixels.get(), x, y) & 0xffffff)));

    return image;
}

void HostWindow::Native::sendMouse (std::initializer_list<MouseStep> steps)
{
    // Far enough apart for no two clicks to count as a double click.
    constexpr Time interval = 1000;
    // Starting at time 0, a press and its release are stamped 1000 and 2000, and the next press
    // 3000.
    auto* display = handles->display.get();
    const auto editor = handles->findChildOf (handles->window);

    for (const auto& [kind, position, isButtonHeld] : steps)
    {
        const auto type = kind == MouseStep::Kind::move    ? MotionNotify
                          : kind == MouseStep::Kind::press ? ButtonPress
                                                           : ButtonRelease;

        // A motion event is laid out like a button event as far as the fields set here.
        XEvent event { .xbutton = { .type = type,
                                    .window = editor,
                                    .root = DefaultRootWindow (display),
                                    .time = handles->time += interval,
                                    .x = position.x,
                                    .y = position.y,
                                    .x_root = position.x,
                                    .y_root = position.y,
                                    .state = isButtonHeld ? Button1Mask : 0u,
                                    .button = type == MotionNotify ? 0u : Button1,
                                    .same_screen = True } };

        // With an empty event mask, the server sends the event to the program connection that
        // created the window, whatever events that has selected.
        XSendEvent (display, editor, False, NoEventMask, &event);
    }

    XSync (display, False);
}
bool HostWindow::Native::isViewable() const
{
    return handles->getAttributes (handles->window).map_state == IsViewable;
}

juce::String HostWindow::Native::getFocusedWindowTitle() const
{
    // The focus may lie in another program's window, which can vanish between the question for the
    // focus and those about its owner and title.
    const IgnoredErrors ignored (handles->display.get());
    const auto focus = handles->getFocusedWindow();
    return focus == None || ! handles->isOwn (focus) ? juce::String() : handles->getTitle (focus);
}

bool HostWindow::Native::focusWindowTitled (const juce::String& title)
{
    auto* display = handles->display.get();
    const IgnoredErrors ignored (display);

    for (const auto client : listClients (display))
    {
        // Ownership is checked first, since another test's window may have the same title. The
        // server refuses the focus to a window that is not viewable, so one that is still being
        // shown gives false and the caller can try again.
        if (handles->isOwn (client) && handles->getTitle (client) == title
            && handles->getAttributes (client).map_state == IsViewable)
        {
            XSetInputFocus (display, client, RevertToParent, CurrentTime);
            XSync (display, False);
            return true;
        }
    }

    return false;
}

void HostWindow::Native::type (const juce::String& text)
{
    auto* display = handles->display.get();
    const auto focus = handles->getFocusedWindow();

    static const std::map<juce::juce_wchar, const char*> namedKeys {
        { '/', "slash" }, { '-', "minus" }, { '.', "period" }, { '_', "underscore" }, { '\n', "Return" }
    };

    for (const auto character : text)
    {
        // Characters whose key has a longer name come from the table; letters and digits are their
        // own names. So 'a' is looked up as "a" and '/' as "slash".
        const auto named = namedKeys.find (character);
        const auto keySymbol = named != namedKeys.end()
                                   ? XStringToKeysym (named->second)
                                   : XStringToKeysym (juce::String::charToString (character).toRawUTF8());

        // Each character moves the clock on by 40: from 0, the first is pressed at 20 and released
        // at 40. The underscore also reports Shift as held, since it shares its key with the minus
        // sign on common layouts.
        for (const auto type : { KeyPress, KeyRelease })
        {
            XEvent event { .xkey = { .type = type,
                                     .window = focus,
                                     .root = DefaultRootWindow (display),
                                     .time = handles->time += 20,
                                     .state = character == '_' ? ShiftMask : 0u,
                                     .keycode = XKeysymToKeycode (display, keySymbol),
                                     .same_screen = True } };

            XSendEvent (display, focus, False, NoEventMask, &event);
        }
    }

    XSync (display, False);
}

bool HostWindow::isViewable() const
{
    return native->isViewable();
}

juce::String HostWindow::getFocusedWindowTitle() const
{
    return native->getFocusedWindowTitle();
}

bool HostWindow::focusWindowTitled (const juce::String& title)
{
    return native->focusWindowTitled (title);
}

void HostWindow::type (const juce::String& text)
{
    native->type (text);
}
namespace process
{
int countOwnWindows()
{
    const std::unique_ptr<Display, decltype (&XCloseDisplay)> display (XOpenDisplay (nullptr), XCloseDisplay);

    if (display == nullptr)
        return 0;

    // Declared after the connection and so destroyed before it, because its destructor still syncs
    // on that connection.
    const IgnoredErrors ignored (display.get());
    int count = 0;

    for (const auto client : listClients (display.get()))
    {
        XWindowAttributes attributes {};
        // A window that has gone since it was listed yields 0 from XGetWindowAttributes and is not
        // counted. Windows that the window manager does not manage are not in the list at all.
        count += isOwnWindow (display.get(), client) && XGetWindowAttributes (display.get(), client, &attributes) != 0
                         && attributes.map_state == IsViewable
                     ? 1
                     : 0;
    }

    return count;
}
} // namespace process
} // namespace host

#endif
