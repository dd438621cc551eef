#pragma once

#include "engine/PreparedResponse.h"
#include "services/UserSettings.h"

#include <functional>
#include <memory>

/** Everything that an export needs, taken at the click, so that nothing that changes afterwards affects it. */
struct ExportJob
{
    static constexpr int numStages = 9;

    std::shared_ptr<const vortan::PreparedResponse> response;
    ExportSettings settings; ///< Its file is the target, as it stands.
    int start = 0, end = 0;  ///< Positions in the response as it was loaded, in either order; for overrideStartEnd.
};

/** Crops, trims, compensates, clips, resamples and normalises a copy of the response, and writes it.

    Cropping or trimming that leaves no sample is a failure. After a failure or a stop the target is as it was.

    @param shouldContinue  Asked between the steps and between the chunks of the file, with the stage reached, which
                           stays below ExportJob::numStages. False stops the export.
*/
juce::Result exportResponse (const ExportJob&, const std::function<bool (double stage)>& shouldContinue);

/** Such as ".wav". */
juce::String getExportExtension (ExportFormat);

/** The file with the format's extension. Only an audio extension is replaced: "Hall 1.5" keeps its ".5". */
juce::File withExportExtension (const juce::File&, ExportFormat);

/** The file that the options lead to: with the right extension and, if they ask for it, the next free number. */
juce::File findExportTarget (const ExportSettings&);
