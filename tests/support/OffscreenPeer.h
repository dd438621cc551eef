#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
/** A window at the screen's origin that the window system knows nothing of. It always has the focus. */
class OffscreenPeer : public juce::ComponentPeer
{
public:
    OffscreenPeer (juce::Component&, int styleFlags);
    ~OffscreenPeer() override;

    /** What the framework hears when it asks where the mouse is, while such a window exists. */
    static void setPointerPosition (juce::Point<int>);

    /** How often a part of the window has been invalidated. */
    int getNumRepaints() const noexcept { return numRepaints; }

    /** Lets Dialogs show real menus in this window, where otherwise they wait to be answered from code. */
    void pretendToBeNative() noexcept { nativeHandle = this; }

    void* getNativeHandle() const override { return nativeHandle; }
    void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    bool contains (juce::Point<int> point, bool) const override { return bounds.contains (point); }
    juce::Point<float> localToGlobal (juce::Point<float> point) override { return point; }
    juce::Point<float> globalToLocal (juce::Point<float> point) override { return point; }
    void repaint (const juce::Rectangle<int>&) override { ++numRepaints; }

    bool isFocused() const override { return true; }
    bool isMinimised() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool setAlwaysOnTop (bool) override { return true; }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    juce::StringArray getAvailableRenderingEngines() override { return {}; }

    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    void setMinimised (bool) override {}
    void setFullScreen (bool) override {}
    void setIcon (const juce::Image&) override {}
    void setAlpha (float) override {}
    void toFront (bool) override {}
    void toBehind (juce::ComponentPeer*) override {}
    void grabFocus() override {}
    void performAnyPendingRepaintsNow() override {}
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

private:
    class FakeDesktop;

    juce::SharedResourcePointer<FakeDesktop> desktop;
    juce::Rectangle<int> bounds;
    void* nativeHandle = nullptr;
    int numRepaints = 0;
};
} // namespace test
