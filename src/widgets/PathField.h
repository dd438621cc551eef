#pragma once

#include "widgets/Dialogs.h"
#include "widgets/RoundedBox.h"

#include <functional>

/** A framed text field for a path, with a ". . ." button at its right that opens a chooser.

    A path is taken on Return, on leaving the field or from the chooser, never half typed. Escape drops the typing.
    While it is not being edited, a path that is too long shows its end after an ellipsis.
*/
class PathField : public juce::Component
{
public:
    PathField();

    /** Shows a path, silently. While the user is typing, it is only what Escape goes back to. */
    void setPath (const juce::String&);

    /** The path that was last set or taken. */
    juce::String getPath() const { return path; }

    /** Takes what has been typed, as Return does: for a button that is about to use the path. */
    void commit();

    /** Called when the user has entered a different path, trimmed. It may answer with setPath(). */
    std::function<void (const juce::String&)> onPathEntered;

    /** Says what the chooser is to ask for, each time it opens. */
    std::function<FileQuery()> createQuery;

    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void focusOfChildComponentChanged (FocusChangeType) override;

private:
    void take (const juce::String& newPath);
    void showPath();

    juce::String path;
    vortan::RoundedBox frame { vortan::RoundedBox::Style::field };
    juce::TextEditor editor;
    juce::TextButton chooseButton { ". . ." };
    Dialogs dialogs { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PathField)
};
