/*
 * Builds format-neutral helpers on the virtual methods: lookup by name, processing in blocks, and
 * state as XML. Reports pass through one list under reportsMutex, so one thread may add to it
 * while another takes what is there.
 */
#include "host/HostedPlugin.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{
int HostedPlugin::findParameter (const juce::String& name) const
{
    for (int parameter = 0; parameter < getNumParameters(); ++parameter)
        if (getParameterName (parameter) == name)
            return parameter;

    throw std::runtime_error ("The plug-in has no parameter " + name.quoted().toStdString());
}

std::vector<ParameterReport> HostedPlugin::takeReports()
{
    const std::scoped_lock lock (reportsMutex);
    return std::exchange (reports, {});
}

void HostedPlugin::addReport (ParameterReport report)
{
    const std::scoped_lock lock (reportsMutex);
    reports.push_back (report);
}

void HostedPlugin::processInBlocks (juce::AudioBuffer<float>& audio, int blockSize)
{
    // The last block takes what is left: 1000 samples in blocks of 256 end with one of 232. Each
    // block refers to audio's own memory, so the result lands in place. blockSize must be above
    // zero.
    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                        std::min (blockSize, audio.getNumSamples() - start));
        process (block, block, std::nullopt);
    }
}

juce::XmlElement HostedPlugin::saveStateXml()
{
    const auto state = saveState();

    if (const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize())))
        return *xml;

    throw std::runtime_error ("The plug-in's state holds no XML");
}

void HostedPlugin::loadStateXml (const juce::XmlElement& xml)
{
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (xml, state);
    loadState (state);
}
} // namespace host
