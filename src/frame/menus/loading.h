#pragma once

#include <string>

#include "engine/engine.h"

/// The title screen, which gives way to the map after 3 s.
class splahScreen : public Component {
public:
    void OnStart() override;
    void OnDisable() override { Tween::KillAll(); }
};

/// The loading scene: its bar fills in 4 s, and then `LoadScene` loads.
class loading : public Component {
public:
    static inline std::string LoadScene;
    static inline const Resets resets{LoadScene};
    /// Goes to `scene` by way of the loading scene.
    static void LoadThrough(std::string scene);

    Handle<Image> fileBar;
    Handle<Animator> loadingAnimator;

    void OnStart() override { FillBar(); }

private:
    Routine FillBar();
};
