#pragma once

#include <juce_core/juce_core.h>

#include <mutex>
#include <utility>

/** A value that any thread but the audio thread may read or replace, where std::atomic cannot hold the type. */
template <typename T>
class Guarded
{
public:
    Guarded() = default;
    explicit Guarded (T initialValue) : value (std::move (initialValue)) {}

    T load() const
    {
        const std::scoped_lock lock (mutex);
        return value;
    }

    void store (T newValue) { exchange (std::move (newValue)); }

    T exchange (T newValue)
    {
        const std::scoped_lock lock (mutex);
        return std::exchange (value, std::move (newValue));
    }

    /** Reads and changes the value in one step. The function runs under the lock, so it must be brief. */
    template <std::invocable<T&> Function>
    auto update (Function&& function)
    {
        const std::scoped_lock lock (mutex);
        return std::forward<Function> (function) (value);
    }

private:
    mutable std::mutex mutex;
    T value {};
};

using GuardedText = Guarded<juce::String>;
