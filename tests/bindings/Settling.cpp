/*
 * Judges from a window's sizes and pixels whether an editor has finished drawing, and waits for
 * that while doing the host's idle work.
 */
#include "bindings/Settling.h"

#include "bindings/BuiltPlugin.h"
#include "bindings/hosting/Process.h"

#include <set>

namespace test
{
bool isDrawnAllOver (const host::HostWindow& window)
{
    const auto image = window.capture();
    std::array<std::set<juce::uint32>, 4> colours;

    // Takes every third pixel and sorts it by quarter: at 1100 by 700, (900, 300) gives 2 * 0 + 1,
    // the top right. An empty image leaves the sets empty, and so counts as not drawn.
    for (int y = 0; y < image.getHeight(); y += 3)
        for (int x = 0; x < image.getWidth(); x += 3)
            colours[static_cast<size_t> (2 * (2 * y / image.getHeight()) + 2 * x / image.getWidth())].insert (
                image.getPixelAt (x, y).getARGB());

    return std::ranges::all_of (colours, [] (const auto& quarter) { return quarter.size() > 8; });
}

bool canSeeDrawing (const host::HostWindow& window)
{
    return ! (window.editorUsesOpenGL() && host::process::isUnderWine());
}

bool settlesAt (host::HostedPlugin& plugin, const host::HostWindow& window, host::WindowSize size)
{
    return idleUntil (plugin,
                      [&]
                      {
                          return window.getSize() == size && window.getEditorSize() == size
                                 && (! canSeeDrawing (window) || isDrawnAllOver (window));
                      });
}
} // namespace test
