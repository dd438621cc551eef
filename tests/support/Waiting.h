#pragma once

#include <functional>

namespace test
{
/** Runs the message loop until the condition holds. False when it has not after a minute, which means never. */
[[nodiscard]] bool waitUntil (const std::function<bool()>& condition);

/** Delivers the messages that have been posted so far. */
void deliverMessages();
} // namespace test
