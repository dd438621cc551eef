/*
 * Keeps the accepted path apart from the text being typed. Return, loss of focus and the chooser
 * all end in take(), which stores the path and reports it if it differs. The editor is transparent
 * without focus, and paintOverChildren() then draws the shortened path in its place.
 */
#include "widgets/PathField.h"

#include "widgets/Fonts.h"
#include "widgets/Palette.h"

PathField::PathField()
{
    editor.setFont (Fonts::regular (14.0f));
    editor.setJustification (juce::Justification::centredLeft);
    editor.setIndents (0, 0);
    editor.setColour (juce::TextEditor::textColourId, Palette::pageText);
    // Transparent, not hidden, so that a click can still reach it and give it the focus.
    editor.setAlpha (0.0f);
    editor.onReturnKey = editor.onFocusLost = [this] { commit(); };
    editor.onEscapeKey = [this] { showPath(); };

    chooseButton.onClick = [this]
    { dialogs.chooseFile (createQuery(), [this] (const juce::File& file) { take (file.getFullPathName()); }); };

    addAndMakeVisible (frame);
    addAndMakeVisible (editor);
    addAndMakeVisible (chooseButton);
}

void PathField::setPath (const juce::String& newPath)
{
    // Must be read before path changes, as text that differs from the old path is what marks
    // unfinished typing.
    const auto isTyping = editor.getText() != path;
    path = newPath;

    if (! isTyping)
        showPath();
}

void PathField::commit()
{
    take (editor.getText().trim());
}

void PathField::take (const juce::String& newPath)
{
    // The new path is stored before the callback runs, so getPath() is up to date there and a
    // setPath() from it is not overwritten.
    const auto changed = std::exchange (path, newPath) != newPath;
    // Needed even without a change: spaces typed around the same path are trimmed away in the
    // display.
    showPath();

    if (changed && onPathEntered != nullptr)
        onPathEntered (newPath);
}

void PathField::showPath()
{
    editor.setText (path, false);
    repaint();
}

void PathField::focusOfChildComponentChanged (FocusChangeType)
{
    editor.setAlpha (editor.hasKeyboardFocus (true) ? 1.0f : 0.0f);
    repaint();
}

void PathField::paintOverChildren (juce::Graphics& g)
{
    if (editor.getAlpha() > 0.0f)
        return;

    const auto area = editor.getBorder().subtractedFrom (editor.getBounds());

    g.setFont (editor.getFont());
    g.setColour (Palette::pageText);
    g.drawText (Fonts::fitEnd (path, editor.getFont(), area.getWidth()), area, juce::Justification::centredLeft, false);
}

void PathField::resized()
{
    auto area = getLocalBounds();
    chooseButton.setBounds (area.removeFromRight (26).withTrimmedBottom (1));
    area.removeFromRight (6);
    frame.setBounds (area);
    editor.setBounds (area.withTrimmedBottom (1).reduced (5, 0));
}
