#include "bindings/hosting/NativeWindow.h"

#if JUCE_WINDOWS

#include <windows.h>

namespace host
{
namespace
{
HWND findChildOf (HWND parent)
{
    return parent != nullptr ? GetWindow (parent, GW_CHILD) : nullptr;
}

/** These carry the test's mouse events. Other test programs move the display's real pointer over their own windows,
   which Windows would report to this one too, so every real mouse message of the thread is dropped, and these become
   the mouse messages that they stand for as they are taken from the queue.
*/
constexpr UINT testMouseMove = WM_APP + 0x3a0, testButtonDown = testMouseMove + 1, testButtonUp = testMouseMove + 2;

LRESULT CALLBACK takeOnlyTestMouse (int code, WPARAM action, LPARAM message)
{
    auto& next = *reinterpret_cast<MSG*> (message);

    if (code == HC_ACTION && action == PM_REMOVE)
    {
        if ((next.message >= WM_MOUSEFIRST && next.message <= WM_MOUSELAST) || next.message == WM_MOUSELEAVE)
            next.message = WM_NULL;
        else if (next.message == testMouseMove)
            next.message = WM_MOUSEMOVE;
        else if (next.message == testButtonDown)
            next.message = WM_LBUTTONDOWN;
        else if (next.message == testButtonUp)
            next.message = WM_LBUTTONUP;
    }

    return CallNextHookEx (nullptr, code, action, message);
}

/** Test programs that run side by side take turns at the display, each while it holds one of these. Wine puts a new
    window over all others, the one in front included, so the test host creates and destroys its windows in a turn too.
    Outside its turns, a program's windows keep their place in the order of windows, even when its editor takes the
    keyboard's focus or is activated later.
*/
class ScopedTurn
{
public:
    ScopedTurn()
    {
        WaitForSingleObject (turn, INFINITE);
        ++depth;
    }

    ~ScopedTurn()
    {
        --depth;
        ReleaseMutex (turn);
    }

    /** Only the thread of the test's windows takes turns, and the mutex lets it take one within another. */
    static bool isHeld() { return depth > 0; }

private:
    inline static int depth = 0;
    inline static const HANDLE turn = CreateMutexW (nullptr, FALSE, L"Local\\VyrmothTestHostFront");

    JUCE_DECLARE_NON_COPYABLE (ScopedTurn)
};

/** Brings a window in front of all others, and the display's one pointer with it, for a turn. */
class ScopedFront
{
public:
    explicit ScopedFront (HWND window) : front (window) { raise(); }

    /** Raises the window until no window of another program lies over this point of the screen, for at most a second:
        JUCE gives a mouse event only to a component that it finds there.
    */
    void uncover (POINT onScreen) const
    {
        RECT bounds {};
        GetWindowRect (front, &bounds);

        if (! PtInRect (&bounds, onScreen))
            return;

        for (int attempt = 0; attempt < 1000 && ! isOurs (WindowFromPoint (onScreen)); ++attempt)
        {
            raise();
            Sleep (1);
        }
    }

private:
    void raise() const { SetWindowPos (front, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); }

    static bool isOurs (HWND window)
    {
        DWORD process = 0;
        GetWindowThreadProcessId (window, &process);
        return process == GetCurrentProcessId();
    }

    const ScopedTurn turn;
    HWND front;

    JUCE_DECLARE_NON_COPYABLE (ScopedFront)
};

LRESULT CALLBACK hostWindowProc (HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WINDOWPOSCHANGING && ! ScopedTurn::isHeld())
        reinterpret_cast<WINDOWPOS*> (lParam)->flags |= SWP_NOZORDER;

    return DefWindowProcW (window, message, wParam, lParam);
}

const wchar_t* registerWindowClass()
{
    static const auto* name = []
    {
        WNDCLASSEXW description { .cbSize = sizeof (WNDCLASSEXW),
                                  .lpfnWndProc = hostWindowProc,
                                  .hInstance = GetModuleHandleW (nullptr),
                                  .hbrBackground = static_cast<HBRUSH> (GetStockObject (BLACK_BRUSH)),
                                  .lpszClassName = L"VyrmothTestHost" };
        RegisterClassExW (&description);
        SetWindowsHookExW (WH_GETMESSAGE, takeOnlyTestMouse, nullptr, GetCurrentThreadId());
        return description.lpszClassName;
    }();

    return name;
}

} // namespace

struct HostWindow::Native::Handles
{
    HWND window = nullptr;
};

// A frameless window, so that positions in it are those of the editor whether or not a window manager runs.
HostWindow::Native::Native (Frame) : handles (std::make_unique<Handles>())
{
    const ScopedTurn turn;
    handles->window = CreateWindowExW (0, registerWindowClass(), L"Vyrmoth test host", WS_POPUP | WS_VISIBLE, 0, 0, 1,
                                       1, nullptr, nullptr, GetModuleHandleW (nullptr), nullptr);

    if (handles->window == nullptr)
        throw std::runtime_error ("There is no display");
}

HostWindow::Native::~Native()
{
    if (handles->window != nullptr)
        destroy();
}

std::uintptr_t HostWindow::Native::getHandle() const
{
    return reinterpret_cast<std::uintptr_t> (handles->window);
}

void HostWindow::Native::setSize (WindowSize size)
{
    SetWindowPos (handles->window, nullptr, 0, 0, size.width, size.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool HostWindow::Native::hasEditor() const
{
    return findChildOf (handles->window) != nullptr;
}

WindowSize HostWindow::Native::getEditorSize() const
{
    RECT bounds {};

    if (const auto editor = findChildOf (handles->window))
        GetClientRect (editor, &bounds);

    return { bounds.right - bounds.left, bounds.bottom - bounds.top };
}

bool HostWindow::Native::editorHasChild() const
{
    return findChildOf (findChildOf (handles->window)) != nullptr;
}

void HostWindow::Native::destroy()
{
    const ScopedTurn turn;
    DestroyWindow (std::exchange (handles->window, nullptr));
}

juce::Image HostWindow::Native::capture (WindowSize size) const
{
    const ScopedFront front (handles->window);

    // JUCE paints when the display reports a vertical blank, which Wine's never does; this has it paint now.
    RedrawWindow (handles->window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);

    juce::Image image (juce::Image::RGB, size.width, size.height, true);
    const auto windowContext = GetDC (handles->window);
    const auto copyContext = CreateCompatibleDC (windowContext);

    BITMAPINFO format { .bmiHeader = { .biSize = sizeof (BITMAPINFOHEADER),
                                       .biWidth = size.width,
                                       .biHeight = -size.height,
                                       .biPlanes = 1,
                                       .biBitCount = 32,
                                       .biCompression = BI_RGB } };
    void* pixels = nullptr;
    const auto bitmap = CreateDIBSection (copyContext, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);

    if (bitmap != nullptr)
    {
        const auto previous = SelectObject (copyContext, bitmap);
        BitBlt (copyContext, 0, 0, size.width, size.height, windowContext, 0, 0, SRCCOPY);
        GdiFlush();

        const juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);
        const auto* rows = static_cast<const uint32_t*> (pixels);

        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                data.setPixelColour (x, y, juce::Colour (0xff000000 | (rows[y * size.width + x] & 0xffffff)));

        SelectObject (copyContext, previous);
        DeleteObject (bitmap);
    }

    DeleteDC (copyContext);
    ReleaseDC (handles->window, windowContext);
    return image;
}

void HostWindow::Native::sendMouse (std::initializer_list<MouseStep> steps)
{
    // JUCE reads the real pointer as it takes each of these, and asks which window lies under it, so the pointer is
    // put where they say, over this window.
    const ScopedFront front (handles->window);
    const auto editor = findChildOf (handles->window);

    for (const auto& [kind, position, isButtonHeld] : steps)
    {
        const auto message = kind == MouseStep::Kind::move    ? testMouseMove
                             : kind == MouseStep::Kind::press ? testButtonDown
                                                              : testButtonUp;

        // As Windows sends them, the flags tell which buttons are down after the event.
        const auto buttonIsDown = kind == MouseStep::Kind::press || (kind == MouseStep::Kind::move && isButtonHeld);
        POINT onScreen { position.x, position.y };
        ClientToScreen (editor, &onScreen);
        front.uncover (onScreen);
        SetCursorPos (onScreen.x, onScreen.y);
        PostMessageW (editor, message, buttonIsDown ? MK_LBUTTON : 0, MAKELPARAM (position.x, position.y));

        for (MSG pending {}; PeekMessageW (&pending, nullptr, 0, 0, PM_REMOVE);)
        {
            TranslateMessage (&pending);
            DispatchMessageW (&pending);
        }
    }
}
} // namespace host

#endif
