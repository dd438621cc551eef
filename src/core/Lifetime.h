#pragma once

#include <memory>
#include <mutex>
#include <utility>

/** A member that makes callbacks harmless once its owner has gone, whichever thread destroys the owner. */
class Lifetime
{
public:
    Lifetime() = default;
    Lifetime (const Lifetime&) = delete;
    Lifetime& operator= (const Lifetime&) = delete;
    ~Lifetime() { end(); }

    /** Wraps a function so that it does nothing after end(). The function may delete the owner. */
    template <typename Function>
    auto guard (Function function) const
    {
        return [shared = state, guarded = std::move (function)] (auto&&... arguments)
        {
            const auto keptForTheCall = shared;
            const std::scoped_lock lock (keptForTheCall->mutex);

            if (keptForTheCall->alive)
                guarded (std::forward<decltype (arguments)> (arguments)...);
        };
    }

    /** Waits for a callback that is running on another thread. Call it first in the owner's destructor. */
    void end()
    {
        const std::scoped_lock lock (state->mutex);
        state->alive = false;
    }

private:
    struct State
    {
        std::recursive_mutex mutex;
        bool alive = true;
    };

    const std::shared_ptr<State> state = std::make_shared<State>();
};
