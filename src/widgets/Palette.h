#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours that the user interface shares, named for their role. */
namespace Palette
{
// Surfaces, from the window up.
inline const juce::Colour window { 0xff1c1d1c };
inline const juce::Colour panel { 0xff1e2020 }; ///< The boxes of a slot.
inline const juce::Colour page { 0xff202c39 };  ///< The panels of a page.
inline const juce::Colour field { 0xff18191a }; ///< Sunk into a page, behind a text field or a combo box.
inline const juce::Colour dialogField { 0xff2c2d2e };
inline const juce::Colour veil { 0x80202020 }; ///< Dims what lies under a question.

// A box has a dark inner outline, and a light outer one that shows along its bottom edge.
inline const juce::Colour outline { 0xff000000 };
inline const juce::Colour softOutline { 0xff100f11 };
inline const juce::Colour outerOutline { 0x80373938 };
inline const juce::Colour faintOutline { 0x03000000 };
inline const juce::Colour rule { 0xff858c92 };
inline const juce::Colour tableRule { 0xff3c4f5d };

// Text on the dark surfaces.
inline const juce::Colour text { 0xffd2d2d2 };
inline const juce::Colour pageText { 0xffd0d5d8 };
inline const juce::Colour listText { 0xffdcdcdc };
inline const juce::Colour caption { 0xffb6babf };
inline const juce::Colour selectedCaption { 0xff598aad };
inline const juce::Colour graphText { 0xffb3b7bb };

// The light surfaces that float above the window: menus, tooltips, bubbles and cards.
inline const juce::Colour popup { 0xffd2d2d2 };
inline const juce::Colour card { 0xf2d2d2d2 };
inline const juce::Colour popupOutline { 0x73969696 };
inline const juce::Colour popupText { 0xff202020 };

// Tabs and buttons.
inline const juce::Colour tab { 0xff232c38 };
inline const juce::Colour selectedTab { 0xff4a5059 };
inline const juce::Colour buttonOn { 0xff3b3b3b };

// Curves and indicators.
inline const juce::Colour accent { 0xff3d6a8e };
inline const juce::Colour curveLine { 0xcc588ca4 };
inline const juce::Colour curveFill { 0x9a3d6a8e };
inline const juce::Colour indicator { 0xff557b9f };
inline const juce::Colour grid { 0xff828488 };
inline const juce::Colour waveform { 0xff828486 };
inline const juce::Colour fadeCurve { 0xff9e4b1c };
inline const juce::Colour badge { 0xffe74f47 };
inline const juce::Colour badgeText { 0xfff2f2f2 };
} // namespace Palette
