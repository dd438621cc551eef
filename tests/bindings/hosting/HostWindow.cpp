#include "bindings/hosting/HostWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>

#include <map>

namespace host
{
struct HostWindow::Native
{
    explicit Native (Frame frame)
    {
        if (display == nullptr)
            throw std::runtime_error ("There is no display");

        XSetWindowAttributes attributes { .override_redirect = frame == Frame::none ? True : False };
        window = XCreateWindow (display.get(), DefaultRootWindow (display.get()), 0, 0, 1, 1, 0, CopyFromParent,
                                InputOutput, nullptr, CWBackPixel | CWOverrideRedirect, &attributes);
        XCompositeRedirectWindow (display.get(), window, CompositeRedirectAutomatic);
        XMapWindow (display.get(), window);
        XLowerWindow (display.get(), window);
        XSync (display.get(), False);
    }

    Window findChildOf (Window parent) const
    {
        Window root = None, grandparent = None, *children = nullptr;
        unsigned int count = 0;

        if (parent == None || XQueryTree (display.get(), parent, &root, &grandparent, &children, &count) == 0)
            return None;

        const std::unique_ptr<Window[], decltype (&XFree)> list (children, XFree);

        // JUCE also keeps an invisible window for the keyboard.
        for (const auto child : std::span (children, count))
            if (getAttributes (child).c_class == InputOutput)
                return child;

        return None;
    }

    /** The whole of a window's property, in the units of its format: bytes, or longs for 32 bits. */
    juce::MemoryBlock getProperty (Window target, const char* name) const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;

        if (XGetWindowProperty (display.get(), target, XInternAtom (display.get(), name, False), 0, 4096, False,
                                AnyPropertyType, &type, &format, &count, &remaining, &data)
                != Success
            || data == nullptr)
            return {};

        const std::unique_ptr<unsigned char, decltype (&XFree)> owned (data, XFree);
        return { data, count * (format == 32 ? sizeof (long) : static_cast<size_t> (format / 8)) };
    }

    /** The title that a window manager shows. */
    juce::String getTitle (Window target) const
    {
        for (const auto* name : { "_NET_WM_NAME", "WM_NAME" })
            if (const auto title = getProperty (target, name); ! title.isEmpty())
                return juce::String::fromUTF8 (static_cast<const char*> (title.getData()), (int) title.getSize());

        return {};
    }

    XWindowAttributes getAttributes (Window target) const
    {
        XWindowAttributes attributes {};

        if (target != None)
            XGetWindowAttributes (display.get(), target, &attributes);

        return attributes;
    }

    struct MouseStep
    {
        int type;
        juce::Point<int> position;
        unsigned int buttonsHeld = 0;
        unsigned int button = Button1;
    };

    void sendMouse (std::initializer_list<MouseStep> steps)
    {
        // Far enough apart for no two clicks to count as a double click.
        constexpr Time interval = 1000;
        const auto editor = findChildOf (window);

        for (const auto& [type, position, buttonsHeld, button] : steps)
        {
            // A motion event is laid out like a button event as far as the fields set here.
            XEvent event { .xbutton = { .type = type,
                                        .window = editor,
                                        .root = DefaultRootWindow (display.get()),
                                        .time = time += interval,
                                        .x = position.x,
                                        .y = position.y,
                                        .x_root = position.x,
                                        .y_root = position.y,
                                        .state = buttonsHeld,
                                        .button = type == MotionNotify ? 0u : button,
                                        .same_screen = True } };

            XSendEvent (display.get(), editor, False, NoEventMask, &event);
        }

        XSync (display.get(), False);
    }

    std::unique_ptr<Display, decltype (&XCloseDisplay)> display { XOpenDisplay (nullptr), XCloseDisplay };
    Window window = None;
    Time time = 0;
};

HostWindow::HostWindow (HostedPlugin& pluginToShow, Frame frame)
    : plugin (&pluginToShow), native (std::make_unique<Native> (frame))
{
    const auto editorSize = plugin->openEditor (native->window);

    if (! editorSize)
        throw std::runtime_error ("The editor did not open");

    setSize (*editorSize);

    plugin->onResizeRequest = [this] (WindowSize wanted)
    {
        setSize (wanted);
        return true;
    };
}

HostWindow::~HostWindow()
{
    if (plugin != nullptr)
    {
        plugin->closeEditor();
        forgetPlugin();
    }
}

void HostWindow::forgetPlugin()
{
    std::exchange (plugin, nullptr)->onResizeRequest = nullptr;
}

void HostWindow::setSize (WindowSize newSize)
{
    size = newSize;
    XResizeWindow (native->display.get(), native->window, static_cast<unsigned> (size.width),
                   static_cast<unsigned> (size.height));
    XSync (native->display.get(), False);
}

WindowSize HostWindow::getEditorSize() const
{
    const auto attributes = native->getAttributes (native->findChildOf (native->window));
    return { attributes.width, attributes.height };
}

bool HostWindow::editorUsesOpenGL() const
{
    return native->findChildOf (native->findChildOf (native->window)) != None;
}

bool HostWindow::closeEditor()
{
    plugin->closeEditor();
    return native->findChildOf (native->window) == None;
}

void HostWindow::destroyEarly()
{
    plugin->onResizeRequest = nullptr;
    XDestroyWindow (native->display.get(), std::exchange (native->window, None));
    XSync (native->display.get(), False);
}

juce::Image HostWindow::capture() const
{
    const auto destroy = [] (XImage* image) { XDestroyImage (image); };
    const std::unique_ptr<XImage, decltype (destroy)> pixels (
        XGetImage (native->display.get(), native->window, 0, 0, static_cast<unsigned> (size.width),
                   static_cast<unsigned> (size.height), AllPlanes, ZPixmap));

    juce::Image image (juce::Image::RGB, size.width, size.height, false);
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            bitmap.setPixelColour (x, y, juce::Colour (0xff000000 | (XGetPixel (pixels.get(), x, y) & 0xffffff)));

    return image;
}

void HostWindow::dragAndHold (juce::Point<int> from, juce::Point<int> to)
{
    native->sendMouse ({ { MotionNotify, from }, { ButtonPress, from }, { MotionNotify, to, Button1Mask } });
}

void HostWindow::drag (juce::Point<int> from, juce::Point<int> to)
{
    native->sendMouse ({ { MotionNotify, from },
                         { ButtonPress, from },
                         { MotionNotify, to, Button1Mask },
                         { ButtonRelease, to, Button1Mask } });
}

void HostWindow::rightClick (juce::Point<int> position)
{
    native->sendMouse ({ { MotionNotify, position },
                         { ButtonPress, position, 0, Button3 },
                         { ButtonRelease, position, Button3Mask, Button3 } });
}

bool HostWindow::isViewable() const
{
    return native->getAttributes (native->window).map_state == IsViewable;
}

juce::String HostWindow::getFocusedWindowTitle() const
{
    auto* display = native->display.get();
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus (display, &focus, &revertTo);

    return focus == None || focus == PointerRoot ? juce::String() : native->getTitle (focus);
}

bool HostWindow::focusWindowTitled (const juce::String& title)
{
    auto* display = native->display.get();
    const auto windows = native->getProperty (DefaultRootWindow (display), "_NET_CLIENT_LIST");
    const std::span clients (reinterpret_cast<const unsigned long*> (windows.getData()),
                             windows.getSize() / sizeof (long));

    for (const auto client : clients)
    {
        if (native->getTitle (client) == title && native->getAttributes (client).map_state == IsViewable)
        {
            XSetInputFocus (display, client, RevertToParent, CurrentTime);
            XSync (display, False);
            return true;
        }
    }

    return false;
}

void HostWindow::type (const juce::String& text)
{
    auto* display = native->display.get();
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus (display, &focus, &revertTo);

    static const std::map<juce::juce_wchar, const char*> namedKeys {
        { '/', "slash" }, { '-', "minus" }, { '.', "period" }, { '_', "underscore" }, { '\n', "Return" }
    };

    for (const auto character : text)
    {
        const auto named = namedKeys.find (character);
        const auto keySymbol = named != namedKeys.end()
                                   ? XStringToKeysym (named->second)
                                   : XStringToKeysym (juce::String::charToString (character).toRawUTF8());

        for (const auto type : { KeyPress, KeyRelease })
        {
            XEvent event { .xkey = { .type = type,
                                     .window = focus,
                                     .root = DefaultRootWindow (display),
                                     .time = native->time += 20,
                                     .state = character == '_' ? ShiftMask : 0u,
                                     .keycode = XKeysymToKeycode (display, keySymbol),
                                     .same_screen = True } };

            XSendEvent (display, focus, False, NoEventMask, &event);
        }
    }

    XSync (display, False);
}
} // namespace host
