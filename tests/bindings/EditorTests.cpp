/*
 * Opens the plug-in's editor in a host window and works it as a user and a host would: dragging,
 * clicking, typing, resizing and closing. Tests make the plug-in before the window, so that the
 * window is destroyed first. The positions clicked are fixed pixels, so they fit only one size of
 * the editor. Waits through idleUntil() give the plug-in its host's idle calls, while those
 * through waitUntil() leave them out.
 */
#include "bindings/BuiltPlugin.h"
#include "bindings/Settling.h"
#include "bindings/hosting/HostWindow.h"
#include "bindings/hosting/Process.h"
#include "host/HostedClap.h"
#include "services/GlobalSettings.h"
#include "support/Snapshots.h"

#include <set>

namespace test
{
namespace
{
using Editor = InEachFormat;
RUN_IN_EACH_FORMAT (Editor);

// Looks at every second pixel of every second row, a quarter of the picture, so a change that
// falls only on odd rows or columns goes unnoticed. Pictures of different sizes count as
// different, which also keeps the loop inside both.
bool isSamePicture (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); y += 2)
        for (int x = 0; x < a.getWidth(); x += 2)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

std::string describe (const host::HostWindow& window)
{
    return "The window is " + std::to_string (window.getSize().width) + " x " + std::to_string (window.getSize().height)
           + ", the editor " + std::to_string (window.getEditorSize().width) + " x "
           + std::to_string (window.getEditorSize().height)
           + (isDrawnAllOver (window) ? ", drawn all over" : ", not drawn all over");
}

void dragCornerTo (host::HostWindow& window, host::WindowSize size)
{
    // The grip is held 4 pixels inside the corner at both ends, so the mouse moves by just the
    // difference in size: from 825 x 525 to 1210 x 770 it goes from (821, 521) to (1206, 766).
    const auto gripOf = [] (host::WindowSize s) { return juce::Point (s.width - 4, s.height - 4); };

    window.drag (gripOf (window.getSize()), gripOf (size));
}

using host::process::keepGraphicsDriverLoaded;

void openResizeAndClose (Format format, bool withOpenGL)
{
    useOpenGL (withOpenGL);

    const auto plugin = loadPlugin (format);
    loadResponses (*plugin, writeAudio ("room.wav", decayingNoise (2, 30000, 1), hostRate));
    plugin->activate (hostRate, hostBlock);
    // Declared after the plug-in and so destroyed before it: the jthread's destructor asks the
    // thread to stop and joins it, and no block is played into a plug-in that is gone.
    const AudioThread audio (*plugin);

    // The second time, the editor opens at the size at which it was closed.
    constexpr host::WindowSize smaller { 825, 525 }, larger { 1210, 770 };

    for (const auto& [opensAt, draggedTo] : { std::pair (baseSize, smaller), std::pair (smaller, larger) })
    {
        host::HostWindow window (*plugin);
        ASSERT_TRUE (settlesAt (*plugin, window, opensAt)) << describe (window);
        EXPECT_TRUE (idleUntil (*plugin, [&] { return window.editorUsesOpenGL() == withOpenGL; }));
        keepGraphicsDriverLoaded();

        dragCornerTo (window, draggedTo);
        ASSERT_TRUE (settlesAt (*plugin, window, draggedTo)) << describe (window);

        // The count is taken when the lambda is made, after the drag, and has to rise from there.
        // It would stand still if the audio thread hung or had ended on a failed assertion.
        EXPECT_TRUE (idleUntil (*plugin, [&, blocks = audio.getNumBlocksPlayed()]
                                { return audio.getNumBlocksPlayed() > blocks; }));
        EXPECT_TRUE (waitUntil ([&] { return window.closeEditor(); }));
    }
}

TEST_P (Editor, OpensResizesAndClosesWhileAudioRuns)
{
    openResizeAndClose (GetParam(), false);
}

TEST_P (Editor, OpensResizesAndClosesWhileAudioRunsWithOpenGL)
{
    openResizeAndClose (GetParam(), true);
}

TEST_P (Editor, TheHostHearsADragAsItHappensAndItsEndWhenTheEditorCloses)
{
    using Kind = host::ParameterReport::Kind;
    constexpr juce::Point wetKnob { 1038, 238 };

    const auto plugin = load();
    host::HostWindow window (*plugin);
    std::vector<host::ParameterReport> heard;

    // Does more than answer: each call flushes the plug-in and appends what it reported to the
    // list, which so gathers the whole drag in order. Only the latest report is compared with the
    // kind.
    const auto hears = [&] (Kind kind)
    {
        plugin->flush();
        std::ranges::copy (plugin->takeReports(), std::back_inserter (heard));
        return ! heard.empty() && heard.back().kind == kind;
    };

    window.dragAndHold (wetKnob, wetKnob.translated (0, -40));
    ASSERT_TRUE (idleUntil (*plugin, [&] { return hears (Kind::value); }));

    const auto wet = plugin->findParameter ("Wet");
    EXPECT_GT (plugin->getValue (wet), 0.5);

    window.closeEditor();
    // Asked once, without waiting, so the end of the gesture must arrive with the first flush
    // after closing.
    EXPECT_TRUE (hears (Kind::gestureEnd));
    // The list is compared whole, so a second value report within the gesture fails the test too.
    EXPECT_EQ (heard, (std::vector<host::ParameterReport> { { Kind::gestureBegin, wet },
                                                            { Kind::value, wet, plugin->getValue (wet) },
                                                            { Kind::gestureEnd, wet } }));
}

TEST_P (Editor, ClosesAtOnceWhileADialogIsOpenAndLeavesTheTimersRunning)
{
    const auto plugin = load();
    host::HostWindow window (*plugin);

    loadResponses (*plugin, file ("gone.wav"));
    ASSERT_TRUE (settlesAt (*plugin, window, baseSize));
    // Neither wait from here on calls idle(), so first the closing and then the loading of the
    // four-channel file have to succeed without the host's idle work.
    EXPECT_TRUE (waitUntil ([&] { return window.closeEditor(); }));

    loadResponses (*plugin, writeAudio ("quad.wav", decayingNoise (4, 1000, 1), hostRate));
    EXPECT_TRUE (
        waitUntil ([&] { return plugin->getText (plugin->findParameter ("Convolution Mode")) == "TRUE STEREO"; }));
}

#if ! JUCE_WINDOWS
TEST_P (Editor, TypingReachesTheFileChooser)
{
    // The chooser is a window of its own, because some hosts keep the keys from the windows that they embed.
    const auto plugin = load();
    host::HostWindow window (*plugin, host::HostWindow::Frame::windowManager);
    const auto target = file ("typed/out.wav");
    constexpr auto title = "Select the output IR file";

    ASSERT_TRUE (idleUntil (*plugin, [&] { return window.isViewable() && window.getEditorSize() == baseSize; }));
    window.click ({ 939, 68 });   // EXPORT
    window.click ({ 1051, 530 }); // the chooser of its file

    // Whether a new window gets the keyboard at once is for the window manager; here it gets it as from a click.
    ASSERT_TRUE (idleUntil (*plugin, [&] { return window.focusWindowTitled (title); }));
    // Typed keys are meant for the window that holds the focus, so typing waits until that is the
    // chooser.
    ASSERT_TRUE (idleUntil (*plugin, [&] { return window.getFocusedWindowTitle() == title; }));

    window.type (target.getFullPathName() + "\n\n");
    EXPECT_TRUE (idleUntil (
        *plugin, [&] { return GlobalSettings().getProductString ("ExportPath", {}) == target.getFullPathName(); }));
    EXPECT_NE (window.getFocusedWindowTitle(), title);
}
#endif

TEST_P (Editor, OutlivesTheHostsWindow)
{
    for (const auto withOpenGL : { false, true })
    {
        useOpenGL (withOpenGL);

        const auto plugin = load();
        host::HostWindow window (*plugin);
        ASSERT_TRUE (settlesAt (*plugin, window, baseSize));
        keepGraphicsDriverLoaded();

        // The host's window goes while its editor is still open; the change of "Wet" then gives
        // the editor something to draw.
        window.destroyEarly();
        set (*plugin, { { "Wet", "-12" } });

        // Long enough for the knob to be repainted.
        EXPECT_TRUE (idleUntil (*plugin, [turns = 0]() mutable { return ++turns > 200; }));
    }
}

/** Keeps what the window shows, when VYRMOTH_SNAPSHOTS names a folder for it. */
void keepPicture (const host::HostWindow& window, const juce::String& name, Format format)
{
    // nameOfFormat() does not read the index of the info made here, so 0 will do. The browser page
    // of the CLAP build gets the name "clap-browser".
    savePicture (window.capture(), juce::String (nameOfFormat ({ format, 0 })).toLowerCase() + "-" + name);
}

TEST_P (Editor, ShowsEachPage)
{
    const std::pair<const char*, juce::Point<int>> tabs[] {
        { "browser", { 345, 69 } }, { "generator", { 444, 69 } }, { "space-sim", { 543, 69 } },
        { "lfos", { 642, 69 } },    { "filters", { 741, 69 } },   { "effects", { 840, 69 } },
        { "export", { 939, 69 } },  { "settings", { 1038, 69 } },
    };

    const auto plugin = load();
    loadResponses (*plugin, writeAudio ("room.wav", decayingNoise (2, 30000, 1), hostRate));
    host::HostWindow window (*plugin);
    ASSERT_TRUE (settlesAt (*plugin, window, baseSize));

    // The browser is the first page, and shows again when its tab is clicked on the last one.
    window.click (tabs[7].second);
    ASSERT_TRUE (idleUntil (*plugin, [&] { return isDrawnAllOver (window); }));

    for (const auto& [name, tab] : tabs)
    {
        // Has to be taken before the click, since the new page is recognised only by its
        // difference from this picture.
        const auto before = window.capture();
        window.click (tab);

        EXPECT_TRUE (idleUntil (*plugin, [&] { return ! isSamePicture (window.capture(), before); })) << name;
        EXPECT_TRUE (idleUntil (*plugin, [&] { return isDrawnAllOver (window); })) << name;
        keepPicture (window, name, GetParam());
    }
}

// JUCE's file chooser on Windows runs the message loop as it closes, which once reached a half-destroyed editor.
TEST_P (Editor, ClosesWithAMenuACardOrAFileChooserOpen)
{
    constexpr juce::Point optionsButton { 1042, 23 }, deleteButton { 683, 23 }, settingsTab { 1038, 69 },
        banksPathButton { 930, 497 };

    const std::pair<const char*, std::vector<juce::Point<int>>> cases[] {
        { "menu", { optionsButton } },
        { "card", { deleteButton } },
        { "chooser", { settingsTab, banksPathButton } },
    };

    const auto plugin = load();

    for (const auto& [name, clicks] : cases)
    {
        host::HostWindow window (*plugin);
        ASSERT_TRUE (settlesAt (*plugin, window, baseSize)) << name;

        for (const auto position : clicks)
        {
            const auto before = window.capture();
            // What opens may be a window of its own or be drawn inside the editor, so either a
            // higher count of windows or a changed picture will do.
            const auto windowsBefore = host::process::countOwnWindows();
            window.click (position);

            EXPECT_TRUE (idleUntil (*plugin,
                                    [&] {
                                        return host::process::countOwnWindows() > windowsBefore
                                               || ! isSamePicture (window.capture(), before);
                                    }))
                << name << " did not open";
        }

        keepPicture (window, name, GetParam());
        EXPECT_TRUE (waitUntil ([&] { return window.closeEditor(); })) << name;
    }
}

TEST (ClapEditor, TheHostResizesItWithinItsLimitsAndShape)
{
    host::HostedClap plugin (builtFile (Format::clap));
    host::HostWindow window (plugin);

    // The shape is 11:7, and within the limits the result is the largest that fits into the wanted
    // size: 1650 x 3000 is bounded by its width, 1650 * 7 / 11 = 1050, and 3000 x 420 by its
    // height, 420 * 11 / 7 = 660. For 1000 the height is 636.4, so 1000 x 636 comes back
    // unchanged. The last two cases meet the smallest and the largest size.
    const std::pair<host::WindowSize, host::WindowSize> cases[] {
        { { 1650, 3000 }, { 1650, 1050 } }, { { 3000, 420 }, { 660, 420 } },    { { 1000, 636 }, { 1000, 636 } },
        { { 1, 1 }, { 550, 350 } },         { { 9000, 9000 }, { 2200, 1400 } },
    };

    for (const auto& [wanted, expected] : cases)
    {
        window.setSize (plugin.resizeEditor (wanted));
        EXPECT_TRUE (settlesAt (plugin, window, expected)) << wanted.width << " x " << wanted.height;
    }
}

TEST (ClapEditor, FollowsTheHostsScaleAndGoesBackWhenASizeIsRefused)
{
    host::HostedClap plugin (builtFile (Format::clap));
    host::HostWindow window (plugin);
    constexpr host::WindowSize scaled { 1650, 1050 };

    ASSERT_TRUE (plugin.getExtension<clap_plugin_gui> (CLAP_EXT_GUI).set_scale (plugin.getPlugin(), 1.5));
    window.setSize (scaled);
    ASSERT_TRUE (settlesAt (plugin, window, scaled));

    auto wasAsked = false;
    // The assignment yields true and the negation turns it into false, so each request is noted
    // and refused.
    plugin.onResizeRequest = [&wasAsked] (host::WindowSize) { return ! (wasAsked = true); };

    dragCornerTo (window, baseSize);
    ASSERT_TRUE (idleUntil (plugin, [&] { return wasAsked; }));
    EXPECT_TRUE (settlesAt (plugin, window, scaled));
}
} // namespace
} // namespace test
