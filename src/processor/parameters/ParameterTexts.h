#pragma once

#include "core/ParameterDisplay.h"

struct UserSettings;

namespace vortan
{
class ConvolverEngine;
}

/** The ranges and texts of the parameters that no display type fits. What they are given must outlive their use. */
namespace displays
{
vortan::ParameterDisplay preDelay();
vortan::ParameterDisplay pitch (const UserSettings&);

/** For "Start" and "End": a position in the engine's response, in the unit that the settings choose. */
vortan::ParameterDisplay position (const UserSettings&, const vortan::ConvolverEngine&);

vortan::ParameterDisplay lfoPhase();

/** In Hz, or as a note length while the LFO is synchronised. */
vortan::ParameterDisplay lfoRate (const std::function<bool()>& isSynchronised);

vortan::ParameterDisplay compressorThreshold();
vortan::ParameterDisplay compressorRatio();
vortan::ParameterDisplay compressorAttack();
vortan::ParameterDisplay compressorRelease();
} // namespace displays
