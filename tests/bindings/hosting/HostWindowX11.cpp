#include "bindings/hosting/NativeWindow.h"

#if ! JUCE_WINDOWS

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>

namespace host
{
struct HostWindow::Native::Handles
{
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

    XWindowAttributes getAttributes (Window target) const
    {
        XWindowAttributes attributes {};

        if (target != None)
            XGetWindowAttributes (display.get(), target, &attributes);

        return attributes;
    }

    std::unique_ptr<Display, decltype (&XCloseDisplay)> display { XOpenDisplay (nullptr), XCloseDisplay };
    Window window = None;
    Time time = 0;
};

HostWindow::Native::Native() : handles (std::make_unique<Handles>())
{
    auto* display = handles->display.get();

    if (display == nullptr)
        throw std::runtime_error ("There is no display");

    XSetWindowAttributes attributes { .override_redirect = True };
    handles->window = XCreateWindow (display, DefaultRootWindow (display), 0, 0, 1, 1, 0, CopyFromParent, InputOutput,
                                     nullptr, CWBackPixel | CWOverrideRedirect, &attributes);
    XCompositeRedirectWindow (display, handles->window, CompositeRedirectAutomatic);
    XMapWindow (display, handles->window);
    XLowerWindow (display, handles->window);
    XSync (display, False);
}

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
    XDestroyWindow (handles->display.get(), std::exchange (handles->window, None));
    XSync (handles->display.get(), False);
}

juce::Image HostWindow::Native::capture (WindowSize size) const
{
    const auto destroyImage = [] (XImage* image) { XDestroyImage (image); };
    const std::unique_ptr<XImage, decltype (destroyImage)> pixels (
        XGetImage (handles->display.get(), handles->window, 0, 0, static_cast<unsigned> (size.width),
                   static_cast<unsigned> (size.height), AllPlanes, ZPixmap));

    juce::Image image (juce::Image::RGB, size.width, size.height, false);
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            bitmap.setPixelColour (x, y, juce::Colour (0xff000000 | (XGetPixel (pixels.get(), x, y) & 0xffffff)));

    return image;
}

void HostWindow::Native::sendMouse (std::initializer_list<MouseStep> steps)
{
    // Far enough apart for no two clicks to count as a double click.
    constexpr Time interval = 1000;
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

        XSendEvent (display, editor, False, NoEventMask, &event);
    }

    XSync (display, False);
}
} // namespace host

#endif
