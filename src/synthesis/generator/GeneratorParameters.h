#pragma once

#include "core/VortanParameter.h"
#include "synthesis/generator/IRGeneratorSnapshot.h"

#include <functional>
#include <memory>
#include <vector>

/** The parameters behind the IR generator's knobs, boxes and sweep switch. The host never sees them.
    Message thread only.
*/
class GeneratorParameters
{
public:
    /** The values before this one have a parameter. */
    static constexpr int size = static_cast<int> (GeneratorValue::stereo);

    GeneratorParameters();

    vortan::VortanParameter& operator[] (GeneratorValue which) const
    {
        return *parameters[static_cast<size_t> (which)];
    }

    /** Sets them all, without calling onChange. */
    void apply (const IRGeneratorSnapshot&);

    std::function<void (GeneratorValue, double normalised)> onChange;

private:
    /** The parameters are created in the order of their values. */
    template <typename Parameter, typename Default, typename... Details>
    void add (const char* name, Default resetValue, Details&&...);

    std::vector<std::unique_ptr<vortan::VortanParameter>> parameters;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GeneratorParameters)
};
