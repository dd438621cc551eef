#pragma once

/** The grid that the two synthesis pages share, in the pixels of a page of 1079 x 254. */
namespace synthesisLayout
{
inline constexpr int margin = 14; ///< Around the content, and between two sections.
inline constexpr int headingHeight = 14;
inline constexpr int bracketInset = 6; ///< From the side of a heading to the tip of its bracket.
inline constexpr int fieldHeight = 24;
inline constexpr int toggleHeight = 22;
inline constexpr float fontHeight = 14.0f;

inline constexpr int titleY = 8;
inline constexpr float titleFontHeight = 16.0f;

// There are two rows of sections, each under its heading.
inline constexpr int upperRowY = 31;
inline constexpr int lowerRowY = 146;
inline constexpr int contentOffset = 19; ///< From the top of a heading to that of its controls.

inline constexpr int exportColumnX = 822;
} // namespace synthesisLayout
