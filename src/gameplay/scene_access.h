#pragma once

#include <vector>

#include "engine/engine.h"

// The few things that this scene's rules do to its objects over and over.
namespace gameplay {

using Obj = Handle<GameObject>;

inline void Show(Obj object) { object->SetActive(true); }
inline void Hide(Obj object) { object->SetActive(false); }
inline void HideAll(const std::vector<Obj>& objects) {
    for (const Obj& object : objects) Hide(object);
}

inline SpriteRenderer& RendererOf(Obj object) { return *object->Get<SpriteRenderer>(); }
inline Animator& AnimatorOf(Obj object) { return *object->Get<Animator>(); }
inline ParticleSystem& ParticlesOf(Obj object) { return *object->Get<ParticleSystem>(); }

inline void EnableBox(Obj object, bool enabled) { object->Get<BoxCollider>()->SetEnabled(enabled); }
inline void SetInteractable(Obj button, bool usable) { button->Get<Button>()->interactable = usable; }

/// Wakes the object's animator and plays a state from its start.
inline void Animate(Obj object, std::string_view state) {
    AnimatorOf(object).SetEnabled(true);
    AnimatorOf(object).Play(state);
}

/// Wakes the object's animator and goes on with a state from where it paused; another state that was playing gives way
/// to this one from its start.
inline void Resume(Obj object, std::string_view state) {
    Animator& animator = AnimatorOf(object);
    animator.SetEnabled(true);
    if (animator.CurrentState() != state) animator.Play(state);
}

/// A button that can be pressed pulses; one that cannot keeps still.
inline void LightButton(Obj button, bool lit) {
    SetInteractable(button, lit);
    if (lit) {
        AuthoredTween::Play(button);
    } else {
        AuthoredTween::Pause(button);
    }
}

inline void LightButtons(const std::vector<Obj>& buttons, bool lit) {
    for (const Obj& button : buttons) LightButton(button, lit);
}

/// Clears an item's tint and hides its lock badge.
inline void ShowUnlocked(Obj button) {
    button->Get<Image>()->color = Color::White();
    Hide(button->Child(0));
}

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    return choices.at(Random::Int(0, static_cast<int>(choices.size())));
}

/// Panels lie on the overlay, but slide by distances in the units of the unzoomed view.
inline constexpr float kPixelsPerUnit = Screen::kHeight / 10.0f;

}  // namespace gameplay
