/*
 * Ties a plug-in's editor to a native window. The constructor opens the editor inside the window,
 * takes over its size and then answers the plug-in's resize requests; the destructor closes the
 * editor and stops answering, unless the plug-in was let go of before. Capture and mouse events
 * are passed on to Native.
 */
#include "bindings/hosting/HostWindow.h"

#include "bindings/hosting/NativeWindow.h"

namespace host
{
using Kind = HostWindow::Native::MouseStep::Kind;

HostWindow::HostWindow (HostedPlugin& pluginToShow, Frame frame)
    : plugin (&pluginToShow), native (std::make_unique<Native> (frame))
{
    const auto editorSize = plugin->openEditor (native->getHandle());

    if (! editorSize)
        throw std::runtime_error ("The editor did not open");

    setSize (*editorSize);

    // The callback holds this object, so it must be cleared before the object goes.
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
    // Empties the pointer as well, by which the destructor knows that nothing is left to close; so
    // this may be called only once.
    std::exchange (plugin, nullptr)->onResizeRequest = nullptr;
}

void HostWindow::setSize (WindowSize newSize)
{
    size = newSize;
    native->setSize (size);
}

WindowSize HostWindow::getEditorSize() const
{
    return native->getEditorSize();
}

bool HostWindow::editorUsesOpenGL() const
{
    return native->editorHasChild();
}

bool HostWindow::closeEditor()
{
    plugin->closeEditor();
    return ! native->hasEditor();
}

void HostWindow::destroyEarly()
{
    plugin->onResizeRequest = nullptr;
    native->destroy();
}

juce::Image HostWindow::capture() const
{
    return native->capture (size);
}

void HostWindow::dragAndHold (juce::Point<int> from, juce::Point<int> to)
{
    native->sendMouse ({ { Kind::move, from }, { Kind::press, from }, { Kind::move, to, true } });
}

void HostWindow::drag (juce::Point<int> from, juce::Point<int> to)
{
    // With both positions equal this is a click, whose middle move stays in place.
    native->sendMouse (
        { { Kind::move, from }, { Kind::press, from }, { Kind::move, to, true }, { Kind::release, to, true } });
}
} // namespace host
