/*
 * Turns the resources embedded in the binary into images and drawables. A picture is looked up in
 * one table, whose row leads either to a lazily decoded bitmap or to an SVG rendered at
 * pixelsPerUnit, and getImage keeps the result in JUCE's ImageCache. An icon is parsed afresh on
 * every request and drawn as vectors, so it needs no fixed size. The shared background uses the
 * same table and loader but goes round that cache, and is guarded by its own mutex instead.
 */
#include "widgets/Artwork.h"

#include "widgets/LazyPicture.h"

#include <BinaryData.h>

#include <map>
#include <mutex>
#include <span>

namespace artwork
{
namespace
{
const juce::Colour restingColour { 0xffb6babf }, activeColour { 0xff74b9e8 }, dimmedColour { 0xff69717a };

struct PictureSource
{
    Picture picture;
    const char* resource;
    juce::Colour tint {}; ///< replaces the black of an icon
};

// The order of the rows is free, because findSource searches by enumerator, but every Picture
// needs a row here. Two rows may name the same SVG and differ only in tint, as powerOff and
// powerOn do.
const PictureSource pictureSources[] = {
    { Picture::mainKnob, "knob_main_png" },
    { Picture::smallKnob, "knob_small_png" },
    { Picture::dryWetKnob, "knob_dry_wet_png" },
    { Picture::fadeCurveKnob, "knob_fade_curve_png" },
    { Picture::filterModeKnob, "knob_filter_mode_png" },
    { Picture::routingKnob, "knob_routing_png" },
    { Picture::generatorKnob, "knob_generator_png" },
    { Picture::generatorCurveKnob, "knob_generator_curve_png" },
    { Picture::powerOff, "power_svg", dimmedColour },
    { Picture::powerOn, "power_svg", activeColour },
    { Picture::switchOff, "switch_off_svg" },
    { Picture::switchOn, "switch_on_svg" },
    { Picture::previousPreset, "previous_preset_svg", restingColour },
    { Picture::previousPresetDown, "previous_preset_svg", activeColour },
    { Picture::nextPreset, "next_preset_svg", restingColour },
    { Picture::nextPresetDown, "next_preset_svg", activeColour },
    { Picture::savePreset, "save_preset_svg", restingColour },
    { Picture::savePresetDown, "save_preset_svg", activeColour },
    { Picture::deletePreset, "delete_preset_svg", restingColour },
    { Picture::deletePresetDown, "delete_preset_svg", activeColour },
    { Picture::randomizer, "randomizer_svg", restingColour },
    { Picture::randomizerDown, "randomizer_svg", activeColour },
    { Picture::notifications, "notifications_svg", restingColour },
    { Picture::notificationsDown, "notifications_svg", activeColour },
    { Picture::options, "options_svg", restingColour },
    { Picture::optionsDown, "options_svg", activeColour },
    { Picture::close, "close_svg", restingColour },
    { Picture::padlock, "lock_mark_svg" },
    { Picture::background, "background_png" },
    { Picture::defaultPhoto, "default_photo_png" },
    { Picture::vendor, "vendor_png" },
};

// Read with at(), which throws for an icon that has no entry, so a new Icon needs a line here as
// well.
const std::map<Icon, const char*> iconResources {
    { Icon::logo, "logo_svg" },
    { Icon::resizer, "resizer_svg" },
    { Icon::linkClosed, "link_closed_svg" },
    { Icon::linkBroken, "link_broken_svg" },
    { Icon::padlockClosed, "padlock_closed_svg" },
    { Icon::padlockOpen, "padlock_open_svg" },
    { Icon::chevronLeft, "chevron_left_svg" },
    { Icon::chevronRight, "chevron_right_svg" },
    { Icon::document, "document_svg" },
    { Icon::globe, "globe_svg" },
    { Icon::chat, "chat_svg" },
    { Icon::camera, "camera_svg" },
    { Icon::cloud, "cloud_svg" },
    { Icon::people, "people_svg" },
    { Icon::video, "video_svg" },
};

// The span only borrows the embedded bytes. They last as long as the program, so callers may keep
// it without a copy.
std::span<const char> getResource (const char* name)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource (name, size);
    return { data, (size_t) size };
}

/** A parsed SVG file, placed in its view box. */
std::unique_ptr<juce::DrawableComposite> parseSvg (const char* resource, juce::Colour tint)
{
    const auto file = getResource (resource);
    // The result of parseXML is dereferenced at once, so the name must belong to a resource that
    // holds well-formed XML.
    auto drawable = juce::Drawable::createFromSVG (*juce::parseXML (juce::String (file.data(), file.size())));

    // A default-constructed Colour is fully transparent, so a table row without a tint keeps the
    // colours of its file. Only pure black is replaced; other colours in a tinted file stay.
    if (! tint.isTransparent())
        drawable->replaceColour (juce::Colours::black, tint);

    // JUCE builds a DrawableComposite for the root of an SVG. The cast is unchecked and gives
    // access to getContentArea, which renderSvg needs for the size.
    return std::unique_ptr<juce::DrawableComposite> (static_cast<juce::DrawableComposite*> (drawable.release()));
}

juce::Image renderSvg (const PictureSource& source)
{
    const auto drawable = parseSvg (source.resource, source.tint);
    // The content area is in layout units, so a view box of 20 x 13 gives an image of 40 x 26
    // pixels. The drawing below is scaled by the same factor to fill it.
    const auto size = (drawable->getContentArea() * (float) pixelsPerUnit).toNearestInt();

    juce::Image image (juce::Image::ARGB, size.getWidth(), size.getHeight(), true);
    juce::Graphics g (image);
    drawable->draw (g, 1.0f, juce::AffineTransform::scale ((float) pixelsPerUnit));
    return image;
}

juce::Image load (const PictureSource& source)
{
    // The ending of the resource name picks the loader: "power_svg" is rendered here and now,
    // while "knob_main_png" becomes a lazy picture.
    if (juce::String (source.resource).endsWith ("_svg"))
        return renderSvg (source);

    return createLazyPicture (getResource (source.resource));
}

const PictureSource& findSource (Picture picture)
{
    return *std::ranges::find (pictureSources, picture, &PictureSource::picture);
}
} // namespace

juce::Image getImage (Picture picture)
{
    const auto& source = findSource (picture);
    // The row's address is the key, since it is unique and constant while the program runs. Keyed
    // by resource name, powerOff and powerOn would share one entry and both show whichever tint
    // was loaded first.
    const auto key = (juce::int64) reinterpret_cast<juce::pointer_sized_int> (&source);
    auto image = juce::ImageCache::getFromHashCode (key);

    // ImageCache drops pictures that nobody has held for a while, so a miss can happen again later
    // and simply loads the picture anew.
    if (! image.isValid())
    {
        image = load (source);
        juce::ImageCache::addImageToCache (image, key);
    }

    return image;
}

std::unique_ptr<juce::Drawable> createIcon (Icon icon, juce::Colour colour)
{
    return parseSvg (iconResources.at (icon), colour);
}

void drawIcon (juce::Graphics& g, Icon icon, juce::Rectangle<float> area, juce::Colour colour)
{
    // The colour is split: its opaque form tints the shapes, and its alpha fades the drawing as a
    // whole. This also keeps a fully transparent colour from reaching parseSvg, which would take
    // it to mean no tint.
    createIcon (icon, colour.withAlpha (1.0f))
        ->drawWithin (g, area, juce::RectanglePlacement::centred, colour.getFloatAlpha());
}

void drawSmoothly (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area)
{
    // The renderer blends only the four nearest pixels, so it is never asked to shrink by more than half.
    const auto shownWidth = area.getWidth() * g.getInternalContext().getPhysicalPixelScaleFactor();
    // Copying a juce::Image copies a handle, not the pixels. Each rescaled() makes a new image, so
    // the caller's picture is untouched.
    auto reduced = image;

    // A strip 160 pixels wide shown at 30 is halved to 80 and then to 40, where it stops because
    // 40 is below 60.5. The half pixel absorbs rounding, the floor of 1 ends the loop for an empty
    // area, and the height check keeps a flat image from shrinking to no rows.
    while (reduced.getHeight() > 1 && (float) reduced.getWidth() > 2.0f * std::max (shownWidth, 1.0f) + 0.5f)
        reduced = reduced.rescaled (reduced.getWidth() / 2, reduced.getHeight() / 2);

    g.drawImage (reduced, area);
}
} // namespace artwork

std::shared_ptr<const juce::Image> getSharedBackgroundImage()
{
    static std::mutex mutex;
    // A weak pointer, so that this function does not keep the picture alive: it is freed with its
    // last holder, and the next call loads it again.
    static std::weak_ptr<const juce::Image> shared;

    // Held during the load too, so that a second thread asking at the same time waits and then
    // gets the first one's picture instead of loading another.
    const std::scoped_lock lock (mutex);
    auto image = shared.lock();

    if (image == nullptr)
    {
        image =
            std::make_shared<const juce::Image> (artwork::load (artwork::findSource (artwork::Picture::background)));
        shared = image;
    }

    return image;
}
