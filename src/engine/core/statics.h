#pragma once

#include <functional>
#include <type_traits>

namespace detail {
void RegisterReset(std::function<void()> reset);
}

/// Gives a static its first value and lets `ResetStatics` restore it. Handles need none: they empty themselves.
/// g++ 12 lets no member name itself inside its class, so declare it `static` there and define it after the class:
///
///     inline int LevelData::CurrentLevelNumber = Resettable(&CurrentLevelNumber, 0);
///     inline Action<> CoinReward::OnComplete = Resettable(&OnComplete);
template <class T>
T Resettable(T* variable, std::type_identity_t<T> initial = {}) {
    detail::RegisterReset([variable, initial] { *variable = initial; });
    return initial;
}

/// Lets `ResetStatics` restore the static members declared before it to their first values.
///
///     static inline int CurrentLevelNumber = 0;
///     static inline Action<> OnComplete;
///     static inline const Resets resets{CurrentLevelNumber, OnComplete};
struct Resets {
    template <class... T>
    explicit Resets(T&... variables) {
        (Resettable(&variables, variables), ...);
    }
};

/// Puts the game's statics back as they were when the program began. Every new Engine does so.
void ResetStatics();
