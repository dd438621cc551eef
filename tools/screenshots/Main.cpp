// Draws every page and overlay of the editor, with a response loaded, to PNG files. Needs no display.

#include "DemoSession.h"

#include "browser/PhotoComponent.h"
#include "panels/routing/ConvolutionModeGrahpic.h"
#include "support/DialogAnswers.h"
#include "support/EditorRig.h"
#include "support/Snapshots.h"
#include "support/TestFolder.h"
#include "widgets/PathField.h"

#include <cstdlib>
#include <iostream>

namespace
{
using test::EditorRig;

// One picture. The labels are clicked in order, and then the optional function does what a label
// cannot. It is a plain function pointer, so a lambda given for it cannot capture anything. The
// name is both the file name and what the command line asks for.
struct Shot
{
    const char* name;
    juce::StringArray clicks;
    void (*then) (EditorRig&) = nullptr;
};

/** The form offers the category that the browser is filtered by. */
void openSaveForm (EditorRig& rig)
{
    rig.processor.presetCategory.store ("Halls");
    rig.click ("Save Preset");
}

// Each entry starts from a new editor, so none may rely on an earlier one. That is why
// photo-enlarged opens the photo again.
const Shot shots[] = {
    { "browser", {} },
    { "browser-enlarged", { "Enlarge/Shrink Browser" } },
    { "save-preset", {}, openSaveForm },
    { "new-bank", { "Add a new Bank" } },
    { "import-bank", { "Import a Bank" } },
    { "generator", { "GENERATOR" } },
    { "space-sim", { "SPACE SIM" } },
    { "lfos", { "LFOs" } },
    { "filters", { "FILTERS" } },
    { "effects", { "EFFECTS" } },
    { "export", { "EXPORT" } },
    { "settings", { "SETTINGS" } },
    { "second-slot", { "IR 2" }, [] (EditorRig& rig) { rig.processor.settings.showAdditionalInfo = true; } },
    { "routing", {}, [] (EditorRig& rig) { rig.user().click (rig.find<ConvolutionModeGrahpic>()); } },
    { "photo", { "Open Photo" } },
    { "photo-enlarged", { "Open Photo" }, [] (EditorRig& rig) { rig.user().click (rig.find<PhotoComponent>()); } },
    { "notifications", { "Notifications" } },
    { "delete-preset", { "Delete Preset" } },
    { "about", { "Options" }, [] (EditorRig&) { test::chooseMenuItem ({ "About" }); } },
};

/** Plays for long enough that the spectrum has risen and every fade has ended. */
void play (EditorRig& rig)
{
    constexpr int numSteps = 10, stepMs = 70;

    // Ten steps of a tenth of a second play 1 s of sound, with the message loop running for about
    // 700 ms in between, so that timers and repaints get their turn.
    for (int step = 0; step < numSteps; ++step)
    {
        rig.process (test::noise (2, (int) rig.sampleRate / 10, step, 0.25f));
        juce::MessageManager::getInstance()->runDispatchLoopUntil (stepMs);
    }
}

/** Makes the scratch folder the root of a user's machine. A path that is shown by its end then looks like theirs. */
void moveIntoHomeFolder()
{
    const auto home = test::file ("home/robin");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    // This variable would take precedence over HOME for the data folder, and lead out of the
    // scratch folder.
    unsetenv ("XDG_DATA_HOME");
}

/** For the fields that are wide enough to show where the scratch folder really is. */
void hideScratchFolder (juce::Component& editor)
{
    for (auto* field : test::findAll<PathField> (editor))
        field->setPath (field->getPath().replace (test::folder().getFullPathName(), ""));
}

juce::Image take (const Shot& shot, double scale)
{
    // The order matters: the home folder is made inside the scratch folder, and the environment
    // must point there before the rig is built. Destruction runs the other way, so the rig is gone
    // before its folder.
    const test::ScopedFolder scratchFolder;
    moveIntoHomeFolder();

    EditorRig rig (
        [scale] (test::Rig& closed)
        {
            setUpDemoSession (closed);
            closed.processor.settings.uiScale = scale;
        });

    for (const auto& label : shot.clicks)
        rig.click (label);

    if (shot.then != nullptr)
        shot.then (rig);

    play (rig);
    // Comes after play, so that the message loop does not run between this change and the snapshot
    // and cannot bring the real paths back.
    hideScratchFolder (rig.editor());
    return test::snapshot (rig.editor());
}

void save (const juce::Image& image, const juce::File& file)
{
    // The picture is encoded in memory first, so the file is not touched until the data is
    // complete. Creating the file also creates any parent folders it lacks.
    juce::MemoryOutputStream png;
    juce::PNGImageFormat().writeImageToStream (image, png);

    if (! file.create() || ! file.replaceWithData (png.getData(), png.getDataSize()))
        throw std::runtime_error ("Cannot write " + file.getFullPathName().toStdString());
}
} // namespace

int main (int argc, char* argv[])
{
    const juce::StringArray arguments (argv + 1, argc - 1);
    // Text that is not a number reads as 0, which the range check below then refuses.
    const auto scale = arguments.size() > 1 ? arguments[1].getDoubleValue() : 1.0;

    if (arguments.isEmpty() || scale < UserSettings::minUiScale || scale > UserSettings::maxUiScale)
    {
        std::cerr << "Usage: vyrmoth-screenshots FOLDER [SCALE [NAME...]]\nThe scale is from 0.5 to 2.\n";
        return 2;
    }

    // Names start at the fourth element of argv, so they can be given only after a scale. With
    // argc 5 there are two names; with argc 2 the minimum keeps the pointer within argv and the
    // count is 0.
    const juce::StringArray names (argv + std::min (argc, 3), std::max (0, argc - 3));

    // Every name is checked before anything is drawn. The loop over the shots would pass over an
    // unknown one without a word.
    for (const auto& name : names)
    {
        if (std::ranges::none_of (shots, [&] (const Shot& shot) { return name == shot.name; }))
        {
            std::cerr << "There is no picture named " << name << ".\n";
            return 2;
        }
    }

    // Has to outlive every rig, since their components and play need the message manager.
    const juce::ScopedJuceInitialiser_GUI messageLoop;
    // A relative folder is taken from the working directory, and an absolute one is used as it is.
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (arguments[0]);
    auto exitCode = 0;

    for (const auto& shot : shots)
    {
        // Catching inside the loop lets the other pictures be drawn after one has failed. The exit
        // code is then 1, while 2 means wrong arguments.
        try
        {
            if (names.isEmpty() || names.contains (shot.name))
                save (take (shot, scale), folder.getChildFile (shot.name).withFileExtension ("png"));
        }
        catch (const std::exception& error)
        {
            std::cerr << shot.name << ": " << error.what() << "\n";
            exitCode = 1;
        }
    }

    return exitCode;
}
