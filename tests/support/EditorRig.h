#pragma once

#include "support/Rig.h"
#include "support/UserInput.h"

namespace test
{
/** A plug-in in its host, with the editor open in front of a user. Needs no display. */
class EditorRig : public Rig
{
public:
    /** @param beforeOpening  Prepares the processor, for what the editor reads only as it opens. */
    explicit EditorRig (const std::function<void (Rig&)>& beforeOpening = {});
    ~EditorRig();

    void openEditor();
    void closeEditor();

    juce::AudioProcessorEditor& editor() const { return *frame; }
    User& user() const { return *person; }

    /** The component inside the editor that holds everything, in the coordinates of the base layout. */
    juce::Component& window() const;

    /** Delivers the pending messages, and has the window poll the processor now rather than on its timer. */
    void refresh();

    /** The visible component of a type with this name, title, tooltip or text. A control's title is its parameter. */
    template <typename Type>
    Type& find (const juce::String& label = {}) const
    {
        return test::find<Type> (editor(), label);
    }

    template <typename Type>
    bool shows (const juce::String& label = {}) const
    {
        return findVisible<Type> (editor(), label) != nullptr;
    }

    /** Clicks a button or a tab, such as "Options" or "EFFECTS", and refreshes. */
    void click (const juce::String& label);

private:
    std::unique_ptr<juce::AudioProcessorEditor> frame;
    std::unique_ptr<User> person;
};
} // namespace test
