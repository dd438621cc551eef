#pragma once

#include "bindings/hosting/HostWindow.h"
#include "host/HostedPlugin.h"

namespace test
{
inline constexpr host::WindowSize baseSize { 1100, 700 };

/** Whether each quarter of the window shows more than a few flat colours. */
bool isDrawnAllOver (const host::HostWindow&);

/** Under Wine, what OpenGL draws never reaches the window's pixels, which are left unchecked there. */
bool canSeeDrawing (const host::HostWindow&);

/** Does the host's idle work until the window and the editor have this size and the editor has drawn itself all over,
    from when on it takes clicks; false if that never happens.
*/
[[nodiscard]] bool settlesAt (host::HostedPlugin&, const host::HostWindow&, host::WindowSize);
} // namespace test
