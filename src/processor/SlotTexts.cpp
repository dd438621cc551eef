/*
 * Turns the state of the slots' loads and engines into text for display. A caption is settled by
 * the requested path first, then by a reason for silence, and only then by the length of the
 * prepared response. The information line mixes figures of the slot shown in the editor with
 * figures of the whole instance.
 */
#include "core/Paths.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "processor/loading/Loading.h"

namespace
{
juce::String whole (double value)
{
    return juce::String (juce::roundToInt (value));
}
} // namespace

/** Why a slot that holds a file convolves nothing, or nothing when it does or the file is missing. */
const char* Vyrmoth2AudioProcessor::describeSilence (int slot) const
{
    const auto& engine = engines[(size_t) slot];

    // A read problem outranks the engine's state: it is reported even while the engine has a
    // response loaded.
    switch (loading->readProblems[(size_t) slot].load())
    {
        case ResponseFileProblem::unreadable: return "cannot be read";
        case ResponseFileProblem::outOfMemory: return "not enough memory";
        case ResponseFileProblem::none:
        case ResponseFileProblem::missing:
        case ResponseFileProblem::notAResponse: break;
    }

    if (engine.isLoaded())
        return nullptr;

    switch (engine.getProblem())
    {
        case vortan::ConvolverEngine::Problem::tooLong: return "too long to prepare";
        case vortan::ConvolverEngine::Problem::outOfMemory: return "not enough memory";
        case vortan::ConvolverEngine::Problem::none: break;
    }

    return nullptr;
}

juce::String Vyrmoth2AudioProcessor::getSlotCaption (int slot) const
{
    const auto path = requestedIrPath[(size_t) slot].load();

    if (paths::isTrueStereoQuad (path))
        return "True Stereo (Quad)";

    if (path.isEmpty() || paths::resolve (path).isDirectory())
        return "empty";

    if (const auto* reason = describeSilence (slot))
        return paths::getFileName (path) + " - " + reason;

    // The length is that of the prepared response: 96000 samples at 48000 Hz read "2.00sec".
    const auto response = engines[(size_t) slot].getPreparedIR();
    const auto seconds = response->samples.getNumSamples() / response->sampleRate;
    return paths::getFileName (path) + " - " + juce::String (seconds, 2) + "sec";
}

juce::String Vyrmoth2AudioProcessor::getAdditionalInfo() const
{
    const auto slot = (size_t) currentIrInEditor.load();
    const auto& engine = engines[slot];
    const auto gainFactor = engine.getGainFactor();

    juce::String line;
    // The second time is the mean of both slots' last loads, so 120 ms and 80 ms show as 100 ms. A
    // gain factor of zero or below is shown as 1.00x.
    line << "Update Time: " << whole (engine.getPreparationTimeMs()) << "ms / "
         << whole ((loadDurationMs[0] + loadDurationMs[1]) / 2.0) << " ms | "
         << "IR " << juce::String (slot + 1) << " Samplerate: " << whole (irSampleRate[slot]) << " | "
         << "DAW Samplerate: " << whole (sampleRate) << " | "
         << "Gain Factor: " << juce::String (gainFactor > 0.0 ? gainFactor : 1.0, 2) << "x";
    return line;
}
