#pragma once

#include "engine/core/callback.h"

/// A method of `owner` as a callback for the platform, whose services outlive scenes and answer between frames.
/// It runs in the owner's name, and not at all once the owner is destroyed.
template <class Owner, class... Args>
Action<Args...> Answer(Owner& owner, void (Owner::*method)(Args...)) {
    return {owner, [handle = Handle<Owner>(owner), method](Args... args) {
                if (handle) (handle.get()->*method)(args...);
            }};
}
