#pragma once

#include <functional>
#include <type_traits>

namespace detail {
void RegisterReset(std::function<void()> reset);
}

/// Gives a static its first value and lets `ResetStatics` restore it. Handles need none: they empty themselves.
///
///     static inline int CurrentLevelNumber = Resettable(&CurrentLevelNumber, 0);
///     static inline Action<> OnComplete = Resettable(&OnComplete);
template <class T>
T Resettable(T* variable, std::type_identity_t<T> initial = {}) {
    detail::RegisterReset([variable, initial] { *variable = initial; });
    return initial;
}

/// Puts the game's statics back as they were when the program began. Every new Engine does so.
void ResetStatics();
