/*
 * Turns the result of checking a picked file into a yes or no, with a message for each no.
 */
#include "processor/loading/ResponseChoice.h"

#include "core/AudioFileReading.h"

bool isLoadableOrSayWhy (const juce::File& file, Dialogs& dialogs)
{
    constexpr auto title = "Problem loading Sample";

    switch (checkImpulseResponseFile (file))
    {
        case ResponseFileProblem::notAResponse:
            dialogs.report (title,
                            file.getFileName()
                                + " cannot be loaded: it is not a WAV, AIFF or FLAC file of 1, 2 or 4 channels.");
            return false;

        case ResponseFileProblem::unreadable:
            dialogs.report (title, file.getFileName() + " could not be read.");
            return false;

        // Running out of memory passes like a missing file: neither shows that the file is of the
        // wrong kind, and no message appears.
        case ResponseFileProblem::none:
        case ResponseFileProblem::missing:
        case ResponseFileProblem::outOfMemory: break;
    }

    return true;
}
