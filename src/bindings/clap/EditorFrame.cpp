/*
 * Fits an editor into a host's window while three units are in play: the editor's own, the host's
 * pixels, and those of the native window. pixelSize, in the host's pixels, is the reference.
 * Changes from the host or the editor update it first, and layOut then derives the bounds of both
 * components from it.
 */
#include "bindings/clap/EditorFrame.h"

EditorFrame::EditorFrame (juce::AudioProcessor& processor) : editor (processor.createEditorIfNeeded())
{
    setOpaque (true);
    addAndMakeVisible (*editor);
    pixelSize = toPixels (editor->getWidth(), editor->getHeight());
    layOut();
}

EditorFrame::~EditorFrame()
{
    juce::PopupMenu::dismissAllActiveMenus();
    // The processor must forget its active editor while the pointer is still valid, so this comes
    // before the reset.
    editor->processor.editorBeingDeleted (editor.get());
    editor.reset();
}

void EditorFrame::attachTo (void* parentWindow)
{
    addToDesktop (0, parentWindow);
    // Laid out again because the window's own scale factor is known only once the frame has a
    // native peer.
    layOut();

    // Not every host goes on to ask for it to be shown.
    setVisible (true);
}

void EditorFrame::setScale (double newScale)
{
    scale = newScale;
    // The editor keeps its size in its own units, so the pixels change: 400 by 300 at a scale of
    // 1.5 becomes 600 by 450.
    pixelSize = toPixels (editor->getWidth(), editor->getHeight());
    layOut();
}

double EditorFrame::getAspectRatio() const
{
    const auto* limits = editor->getConstrainer();
    return limits != nullptr ? limits->getFixedAspectRatio() : 0.0;
}

EditorFrame::Size EditorFrame::fitInto (Size room) const
{
    const auto* limits = editor->getConstrainer();

    // An editor of fixed size ignores the room and keeps its present size.
    if (limits == nullptr || ! isResizable())
        return pixelSize;

    const auto smallest = toPixels (limits->getMinimumWidth(), limits->getMinimumHeight());
    const auto largest = toPixels (limits->getMaximumWidth(), limits->getMaximumHeight());
    const auto width = std::clamp (room.width, smallest.width, largest.width);
    const auto height = std::clamp (room.height, smallest.height, largest.height);
    const auto ratio = getAspectRatio();

    if (ratio <= 0.0)
        return { width, height };

    // Tries the full width first, then the full height. With a ratio of 2 and 1000 by 400 left
    // after clamping, the width would need a height of 500, so the result is 800 by 400.
    if (const auto matchingHeight = juce::roundToInt (width / ratio); matchingHeight <= height)
        return { width, matchingHeight };

    return { juce::roundToInt (height * ratio), height };
}

void EditorFrame::setPixelSize (Size newSize)
{
    if (newSize == pixelSize)
        return;

    pixelSize = fitInto (newSize);
    layOut();
}

void EditorFrame::paint (juce::Graphics& g)
{
    // The frame is declared opaque, so it must fill its whole area, including any edge that
    // rounding leaves uncovered by the editor.
    g.fillAll (juce::Colours::black);
}

void EditorFrame::childBoundsChanged (Component*)
{
    // layOut moves the editor itself, which ends up here. Without this check that would start
    // another layout and be reported to the host as the editor's own wish.
    if (isLayingOut)
        return;

    pixelSize = toPixels (editor->getWidth(), editor->getHeight());
    layOut();

    if (onEditorResized != nullptr)
        onEditorResized();
}

EditorFrame::Size EditorFrame::toPixels (int width, int height) const
{
    return { juce::roundToInt (width * scale), juce::roundToInt (height * scale) };
}

void EditorFrame::layOut()
{
    const juce::ScopedValueSetter layingOut (isLayingOut, true);

    // On a dense display the native window may already scale what it shows; the editor does the rest.
    const auto windowScale = getPeer() != nullptr ? getPeer()->getPlatformScaleFactor() : 1.0;

    // With a scale of 2 and a window that already doubles, the editor's factor is 1. At 800 pixels
    // wide, both the editor and the frame then get a width of 400.
    editor->setScaleFactor (static_cast<float> (scale / windowScale));
    editor->setBounds (0, 0, juce::roundToInt (pixelSize.width / scale), juce::roundToInt (pixelSize.height / scale));
    setSize (juce::roundToInt (pixelSize.width / windowScale), juce::roundToInt (pixelSize.height / windowScale));
}
