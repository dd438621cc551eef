/*
 * Embeds a processor's editor in a window of the CLAP host and keeps their sizes in step. Most
 * calls act on an EditorFrame that lives from create to destroy. Sizes travel both ways: the host
 * sets one through setSize, while a change made by the editor goes out as a request and comes back
 * on the host's main thread to resizeHostWindow. hostWindowSize remembers the last size both sides
 * agreed on, for when the host refuses a new one.
 */
#include "bindings/clap/ClapGui.h"

#include "core/Platform.h"

namespace
{
#if JUCE_WINDOWS
constexpr const char* nativeApi = CLAP_WINDOW_API_WIN32;
#else
constexpr const char* nativeApi = CLAP_WINDOW_API_X11;
#endif

constexpr double smallestScale = 0.25, largestScale = 8.0;

// Sizes above the int range are capped, so 4294967295 becomes 2147483647 and not -1.
EditorFrame::Size toSize (uint32_t width, uint32_t height)
{
    constexpr uint32_t largest = std::numeric_limits<int>::max();
    return { static_cast<int> (std::min (width, largest)), static_cast<int> (std::min (height, largest)) };
}

void report (EditorFrame::Size size, uint32_t* width, uint32_t* height)
{
    *width = static_cast<uint32_t> (size.width);
    *height = static_cast<uint32_t> (size.height);
}
} // namespace

ClapGui::ClapGui (juce::AudioProcessor& processorToShow, ClapHostLink& hostLink, MessageLoop& loop)
    : processor (processorToShow), host (hostLink), messageLoop (loop)
{
    // The callback captures this object, which therefore has to be alive whenever a resize request
    // is served.
    host.onResizeEditor = [this] { resizeHostWindow(); };
}

bool ClapGui::isApiSupported (const char* api, bool isFloating) const
{
    return ! isFloating && api != nullptr && std::string_view (api) == nativeApi;
}

bool ClapGui::getPreferredApi (const char** api, bool* isFloating) const
{
    *api = nativeApi;
    *isFloating = false;
    return true;
}

bool ClapGui::create (const char* api, bool isFloating)
{
    if (! isApiSupported (api, isFloating) || ! platform::hasDisplay())
        return false;

    // A processor has one editor at a time, and a careless host may have left the last one open.
    destroy();

    frame = std::make_unique<EditorFrame> (processor);
    frame->onEditorResized = [this] { host.request (ClapHostLink::Request::resizeEditor); };
    // This gives resizeHostWindow a size to return to even if the host refuses the very first
    // change.
    hostWindowSize = frame->getPixelSize();
    return true;
}

void ClapGui::destroy()
{
    frame.reset();
}

bool ClapGui::setParent (const clap_window* window)
{
    // The handle is read through the union's ptr, whichever member the host filled in, so an X11
    // window id of 0 is refused as well.
    if (frame == nullptr || window == nullptr || window->ptr == nullptr)
        return false;

    frame->attachTo (window->ptr);
    return true;
}

bool ClapGui::setVisible (bool shouldBeVisible)
{
    if (frame == nullptr)
        return false;

    frame->setVisible (shouldBeVisible);
    return true;
}

bool ClapGui::setScale (double scale)
{
    // The condition is written as a negated range so that it refuses NaN too, for which every
    // comparison is false.
    if (frame == nullptr || ! (scale >= smallestScale && scale <= largestScale))
        return false;

    frame->setScale (scale);
    // A new scale can change the size in pixels, so the remembered size is read again.
    hostWindowSize = frame->getPixelSize();
    return true;
}

bool ClapGui::getSize (uint32_t* width, uint32_t* height) const
{
    if (frame == nullptr)
        return false;

    report (frame->getPixelSize(), width, height);
    return true;
}

bool ClapGui::canResize() const
{
    return frame != nullptr && frame->isResizable();
}

bool ClapGui::getResizeHints (clap_gui_resize_hints* hints) const
{
    if (! canResize())
        return false;

    *hints = { .can_resize_horizontally = true,
               .can_resize_vertically = true,
               .preserve_aspect_ratio = frame->getAspectRatio() > 0.0 };

    // The smallest size has the editor's shape, in small whole numbers.
    report (frame->fitInto ({}), &hints->aspect_ratio_width, &hints->aspect_ratio_height);
    return true;
}

bool ClapGui::adjustSize (uint32_t* width, uint32_t* height) const
{
    if (frame == nullptr)
        return false;

    // This only answers which size would fit. The frame itself changes in setSize.
    report (frame->fitInto (toSize (*width, *height)), width, height);
    return true;
}

bool ClapGui::setSize (uint32_t width, uint32_t height)
{
    if (frame == nullptr)
        return false;

    frame->setPixelSize (toSize (width, height));
    // Read back from the frame, which may have settled on another size than the one asked for.
    hostWindowSize = frame->getPixelSize();
    return true;
}

void ClapGui::resizeHostWindow()
{
    uint32_t width = 0, height = 0;

    // The request may be served after the editor was destroyed. getSize then fails and there is
    // nothing left to resize.
    if (! messageLoop.call ([&] { return getSize (&width, &height); }))
        return;

    // The message thread stays free meanwhile, because the host may answer by calling setSize.
    const auto wasAccepted = host.resizeWindow (width, height);

    // The frame is checked again because the host may have closed the editor in between. If an 800
    // x 600 editor grew to 1000 x 750, acceptance stores the new size and refusal sets the frame
    // back to 800 x 600.
    messageLoop.call (
        [&]
        {
            if (wasAccepted)
                hostWindowSize = toSize (width, height);
            else if (frame != nullptr)
                frame->setPixelSize (hostWindowSize);
        });
}
