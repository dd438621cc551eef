#pragma once

#include <algorithm>

namespace vortan
{
/** 0 leaves only the left channel, 1 only the right, and 0.5 both as they are. */
inline void balanceFrame (float& left, float& right, float balance) noexcept
{
    left *= std::min (1.0f, 2.0f * (1.0f - balance));
    right *= std::min (1.0f, 2.0f * balance);
}

/** Exactly the dry sample at 0 and exactly the wet one at 1. The samples may also be vectors of them. */
template <typename Sample>
constexpr Sample blend (Sample dry, Sample wet, float wetShare) noexcept
{
    return wet * wetShare + dry * (1.0f - wetShare);
}
} // namespace vortan
