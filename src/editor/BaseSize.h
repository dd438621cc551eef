#pragma once

/** The size at which the plug-in window is laid out, whatever scale the editor shows it at. */
namespace baseSize
{
inline constexpr int width = 1100, height = 700;
} // namespace baseSize
