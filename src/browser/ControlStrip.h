#pragma once

#include <juce_graphics/juce_graphics.h>

/** The strip along the bottom of the browser page, which every panel leaves free for its buttons. */
namespace controlStrip
{
constexpr int height = 29;
constexpr int buttonWidth = 35;

/** Where a button lies in a component that reaches the bottom of the page. */
inline juce::Rectangle<int> getButtonBounds (int x, int componentHeight)
{
    return { x, componentHeight - height + 2, buttonWidth, 20 };
}
} // namespace controlStrip
