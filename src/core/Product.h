#pragma once

/** How the plug-in names itself to hosts, in files and in folders. */
namespace product
{
inline constexpr const char* name = "Vyrmoth 2";
inline constexpr const char* identifier = "Vyrmoth2";
inline constexpr const char* maker = "Quernstone";
inline constexpr const char* version = VYRMOTH_VERSION;
} // namespace product
