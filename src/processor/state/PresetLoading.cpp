/*
 * Parses a preset file and gives its tree to applyState(), along with the file's folder, from
 * which the photo's path is resolved. The startup variant reads one fixed file and does nothing
 * when it is absent.
 */
#include "core/Paths.h"
#include "core/SafeXml.h"
#include "processor/Vyrmoth2AudioProcessor.h"

bool Vyrmoth2AudioProcessor::loadPresetFile (const juce::String& path)
{
    currentPresetPath.store (path);
    const auto file = paths::resolve (path);
    return applyState (safexml::parse (file).get(), StateSource::presetFile, file.getParentDirectory());
}

void Vyrmoth2AudioProcessor::loadStartupState()
{
    const auto file = globalSettings.getSamplesFolder().getChildFile ("Default.vzp");

    if (! file.existsAsFile())
        return;

    currentPresetPath.store (file.getFullPathName());
    applyState (safexml::parse (file).get(), StateSource::startupFile, file.getParentDirectory());

    // Has to follow applyState(), which sets the parameters; without a startup file this is never
    // reached.
    for (auto* parameter : parameters.all)
        parameter->makeValueDefault();
}
