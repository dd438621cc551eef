#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The embedded pictures and icons. Message thread only. */
namespace artwork
{
/** Bitmaps have this many pixels for each unit of the layout, so that they stay sharp at the largest zoom. */
constexpr int pixelsPerUnit = 2;

/** The frames of a knob's film strip, stacked from the minimum at the top to the maximum at the bottom. */
constexpr int knobFrameCount = 129;
constexpr int filterModeFrameCount = 3;

/** The bitmaps, with the size at which each (or each of its frames) is shown. */
enum class Picture
{
    mainKnob,           ///< 80 x 80
    smallKnob,          ///< 80 x 76
    dryWetKnob,         ///< 76 x 76
    fadeCurveKnob,      ///< 40 x 40
    filterModeKnob,     ///< 52 x 40
    routingKnob,        ///< 46 x 46
    generatorKnob,      ///< 50 x 50
    generatorCurveKnob, ///< 44 x 44

    powerOff, ///< 22 x 22
    powerOn,
    switchOff, ///< 36 x 20
    switchOn,
    previousPreset, ///< 20 x 13
    previousPresetDown,
    nextPreset,
    nextPresetDown,
    savePreset, ///< 32 x 27
    savePresetDown,
    deletePreset,
    deletePresetDown,
    randomizer,
    randomizerDown,
    notifications, ///< 22 x 22
    notificationsDown,
    options,
    optionsDown,
    close,   ///< 20 x 20
    padlock, ///< 13 x 13: the mark of a locked control

    background,   ///< 1100 x 700
    defaultPhoto, ///< fitted into its panel
    vendor        ///< 243 x 80
};

/** The symbols that are drawn in a single colour at any size. */
enum class Icon
{
    logo,
    resizer,
    linkClosed,
    linkBroken,
    padlockClosed,
    padlockOpen,
    chevronLeft,
    chevronRight,
    document,
    globe,
    chat,
    camera,
    cloud,
    people,
    video
};

/** Cheap to call: the pixels are decoded when first drawn, and shared by everyone who holds the picture. */
juce::Image getImage (Picture);

/** A new drawable, for a menu item or a child component. */
std::unique_ptr<juce::Drawable> createIcon (Icon, juce::Colour);

/** Draws the icon centred in the area, as large as its proportions allow. */
void drawIcon (juce::Graphics&, Icon, juce::Rectangle<float> area, juce::Colour);

/** Stretches the image over the area. Unlike Graphics::drawImage it stays smooth below half the image's size. */
void drawSmoothly (juce::Graphics&, const juce::Image&, juce::Rectangle<float> area);
} // namespace artwork

/** The window's background: one picture for the whole process, which lives as long as anyone holds it. Any thread. */
std::shared_ptr<const juce::Image> getSharedBackgroundImage();
