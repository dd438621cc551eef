#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace test
{
/** Puts a component into a window that needs no display, and plays its user.

    Events enter where a real window's do, so hit-testing, mouse listeners, double-clicks, keyboard focus and
    isShowing() all work, and a control that is hidden or covered is not reached. Positions are relative to the
    target, and default to its centre. Every action ends by delivering the messages that it has posted.
*/
class User
{
public:
    using Position = std::optional<juce::Point<int>>;
    static constexpr int left = juce::ModifierKeys::leftButtonModifier;
    static constexpr int right = juce::ModifierKeys::rightButtonModifier;

    /** The component may be deleted before this object. */
    explicit User (juce::Component& content);
    ~User();

    void moveTo (juce::Component& target, Position = {});

    /** @param modifiers  juce::ModifierKeys flags: one mouse button, and any keys. */
    void press (juce::Component& target, Position = {}, int modifiers = left);
    void dragBy (juce::Point<int> offsetOnScreen);
    void release();

    void click (juce::Component& target, Position = {}, int modifiers = left);
    void rightClick (juce::Component& target, Position position = {}) { click (target, position, right); }
    void doubleClick (juce::Component& target, Position = {});
    void drag (juce::Component& target, juce::Point<int> offsetOnScreen, Position = {}, int modifiers = left);
    void wheel (juce::Component& target, float deltaY, Position = {}, int keyModifiers = 0);

    /** Keys go to whatever has the focus. Returns whether anything used the key. */
    bool pressKey (const juce::KeyPress&);
    bool pressKey (int keyCode) { return pressKey (juce::KeyPress (keyCode)); }
    void type (const juce::String&);

    /** Clicks into a field and types over all of its text, without pressing Return. */
    void replaceText (juce::TextEditor&, const juce::String&);

    /** Drags files in from a file manager, and lets go. */
    void dropFiles (juce::Component& target, const juce::StringArray& paths, Position = {});

private:
    class Window;

    void sendMouse (int modifiers);

    const std::unique_ptr<Window> window;
    juce::Point<float> mouse;
    int heldModifiers = 0;
};

/** Every descendant of a type, depth first, whether visible or not. */
template <typename Type>
std::vector<Type*> findAll (juce::Component& root)
{
    std::vector<Type*> found;

    for (auto* child : root.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        const auto deeper = findAll<Type> (*child);
        found.insert (found.end(), deeper.begin(), deeper.end());
    }

    return found;
}

/** Whether a component and its ancestors below the root are visible, and its name, title, id, tooltip or button
    text equals the label. An empty label matches any.
*/
bool isVisibleAs (juce::Component&, const juce::Component& root, const juce::String& label);

/** The first visible descendant of a type that carries a label (see isVisibleAs), or nullptr. */
template <typename Type>
Type* findVisible (juce::Component& root, const juce::String& label = {})
{
    for (auto* candidate : findAll<Type> (root))
        if (isVisibleAs (*candidate, root, label))
            return candidate;

    return nullptr;
}

/** The same, but its absence fails the test. */
template <typename Type>
Type& find (juce::Component& root, const juce::String& label = {})
{
    if (auto* found = findVisible<Type> (root, label))
        return *found;

    throw std::runtime_error ("No visible component \"" + label.toStdString() + "\" of the wanted type");
}
} // namespace test
