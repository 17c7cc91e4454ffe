#pragma once

#include "content/kit/kit.h"
#include "teethlips/hub/game_manager.h"
#include "teethlips/hub/scene_services.h"
#include "teethlips/hub/ui_manager.h"

namespace content {

/// "TeethCategory": the girl's face, with the one part that the selector names.
void BuildTeethAndLipsScene();

/// What the three parts of the scene share, handed to each to build itself into.
struct MouthScene {
    /// The face is drawn at orders below 0.
    static constexpr Vec2 kMouthCentre{0.24, -0.7};

    struct ProgressBar {
        GameObject& object;
        Image& fill;
    };

    teethlips::TeethAndLipsGameManager& game;
    teethlips::TeethAndLipsUiManager& ui;
    teethlips::TeethAndLipsIndicationManager& hints;
    /// The overlay canvas of the level's buttons.
    GameObject& hud;
    /// Her worried eyes and brows, which cover the happy ones until they are hidden.
    GameObject& worry;

    /// Lets the rules show and hide a hint by its object's name.
    GameObject& Register(GameObject& hint) const;
    /// Hidden and empty, below her chin in the full view.
    ProgressBar AddProgressBar() const;
};

/// A child that shows `sprite` where it was drawn on its sheet.
GameObject& AddInPlace(GameObject& parent, std::string name, const Sprite& sprite, int order);

}  // namespace content
