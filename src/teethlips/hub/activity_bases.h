#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace teethlips {

class TeethAndLipsGameManager;

/// What is heard and shown while a tool is handled, by the ids of the scene's sounds and hints. Any may be left out.
struct DragCues {
    std::string_view pressSound = {};
    /// From the press to the release.
    std::string_view heldSound = {};
    /// The hint that asks for this tool, hidden by the press.
    std::string_view hint = {};
    /// Shown from the press to the release.
    std::string_view dragHint = {};
    /// How long the step waits before it shows `hint`; it waits as long to show it again when the tool is let go of, or
    /// given back, with its work not done.
    float hintWait = 0.5f;
};

inline constexpr std::string_view kPickUpSound = "Tweezer pick up";

/// Keeps a tool under the pointer, and springs it back to where it was picked up. Deaf behind the loading overlay.
class BaseDrag : public Component {
public:
    explicit BaseDrag(DragCues cues = {}) : cues_(cues) {}

    bool IsDragging() const { return _isDragging; }

    /// A tool given back in a step in which it has been taken before asks for itself again.
    void OnStart() override;
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;

private:
    void AskAgain();

    DragCues cues_;
    bool _isDragging = false;
    std::optional<Vec3> _startPosition;
    /// The step of the last accepted press.
    int _pressedInStep = -1;
    Routine _askingAgain;
};

/// A dragged tool that rubs whatever wipe target (`ITriggerStay2D`) it touches.
class WipingDrag : public BaseDrag {
public:
    using BaseDrag::BaseDrag;
    void OnTriggerStay(Collider& other) override;
};

/// Forgets which tools were taken in the step that ends.
void ForgetTakenTools();

/// The contact detector of a tool's tip.
class BaseTrigger : public Component {
public:
    void OnStart() override = 0;
    void OnTriggerEnter(Collider& other) override = 0;
};

class BaseManager {
public:
    explicit BaseManager(teethlips::TeethAndLipsGameManager& game) : TeethAndLipsGameManager(game) {}
    virtual ~BaseManager() = default;

    virtual void StartActivity() = 0;

protected:
    teethlips::TeethAndLipsGameManager& TeethAndLipsGameManager;
};

}  // namespace teethlips
