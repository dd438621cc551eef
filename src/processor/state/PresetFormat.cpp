#include "processor/state/PresetFormat.h"

#include "core/Product.h"
#include "core/VortanParameterChoice.h"
#include "processor/state/FirstGeneration.h"

namespace presetFormat
{
namespace
{
constexpr auto firstGenerationRootTag = "Vyrmoth_SETTINGS";

bool isChoice (const juce::AudioProcessorParameter& parameter)
{
    return dynamic_cast<const vortan::VortanParameterChoice*> (&parameter) != nullptr;
}

bool isFirstGeneration (const juce::XmlElement& state)
{
    constexpr auto noVersion = "noversion";
    return state.getStringAttribute (version, noVersion) == noVersion;
}
} // namespace

juce::StringArray splitList (const juce::String& text)
{
    return juce::StringArray::fromTokens (text, listSeparator, {});
}

Attributes readAttributes (const juce::XmlElement& element)
{
    return { .category = element.getStringAttribute (category),
             .tags = element.getStringAttribute (tags),
             .rating = element.getStringAttribute (rating),
             .author = element.getStringAttribute (author) };
}

bool isStateTree (const juce::XmlElement& root)
{
    return (root.getTagName() == rootTag || root.getTagName() == firstGenerationRootTag)
           && root.getChildByName (stateTag) != nullptr;
}

juce::XmlElement createTree (juce::XmlElement state, const Attributes& attributes)
{
    state.setAttribute (version, product::version);

    juce::XmlElement root (rootTag);
    root.addChildElement (std::make_unique<juce::XmlElement> (std::move (state)).release());

    auto& description = *root.createNewChildElement (attributesTag);
    description.setAttribute (category, attributes.category);
    description.setAttribute (tags, attributes.tags);
    description.setAttribute (rating, attributes.rating);
    description.setAttribute (author, attributes.author);
    return root;
}

juce::String getKey (const juce::AudioProcessorParameter& parameter)
{
    return parameter.getName (vortan::VortanParameter::maximumNameLength).removeCharacters (" ");
}

void writeParameter (juce::XmlElement& state, const juce::AudioProcessorParameter& parameter)
{
    if (isChoice (parameter))
        state.setAttribute (getKey (parameter), parameter.getCurrentValueAsText());
    else
        state.setAttribute (getKey (parameter), (double) parameter.getValue());
}

float readParameter (const juce::XmlElement& state, const juce::AudioProcessorParameter& parameter)
{
    double value = parameter.getDefaultValue();

    if (const auto key = getKey (parameter); state.hasAttribute (key))
        value = isChoice (parameter) ? parameter.getValueForText (state.getStringAttribute (key))
                                     : state.getDoubleAttribute (key);

    if (isFirstGeneration (state))
        value = convertFirstGeneration (state, parameter, value);

    return std::isfinite (value) ? (float) std::clamp (value, 0.0, 1.0) : parameter.getDefaultValue();
}
} // namespace presetFormat
