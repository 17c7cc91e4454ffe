#pragma once

#include <memory>
#include <string>

#include "content/kit/kit.h"
#include "content/kit/popups.h"
#include "gameplay/decoration/drag.h"
#include "gameplay/game_manager.h"
#include "gameplay/photo_button.h"
#include "gameplay/ui_manager.h"

namespace content {

/// "GamePlay": the ear, the face or the leg, as the selector says, to be decorated.
void BuildDecorationScene();

}  // namespace content

// Places are in world units unless they are on a canvas; the three pictures fill the view at camera size 5.
namespace content::decoration {

using gameplay::Obj;

/// Sorting orders of the world. The layers of the leg's cleaning lie between the picture and the tattoos.
namespace Layer {
inline constexpr int kPicture = -20, kHoles = -6, kTattoo = 0, kSurround = 4, kJewel = 6, kTargets = 8, kProp = 12,
                     kMachine = 16, kPaintTool = 24;
}

/// The camera's sizes: the whole picture, and the close-up of the ear tattoo, of the face's jewellery.
inline constexpr float kViewSize = 5;

struct DecorationScene {
    Camera& camera;
    gameplay::GameManager& game;
    gameplay::UiManager& ui;
    /// The canvas of the button bars, and over it the selection panels.
    GameObject& bars;
    GameObject& panels;
    std::shared_ptr<const gameplay::SpritesData> sprites;
    gameplay::MinimumDemo& photos;
};

/// One of this scene's own sprites, such as "earrings/hoop".
Sprite Art(std::string_view name);

void BuildEar(const DecorationScene& scene);
void BuildFace(const DecorationScene& scene);
void BuildLeg(const DecorationScene& scene);
/// The size and turn panel, the colour panel and the two sprays. After the three tattoos.
void BuildTattooTools(const DecorationScene& scene);
/// The seven selection panels.
void BuildPanels(const DecorationScene& scene);

// Shared parts.

/// The bar along the bottom of the screen in which a set-up's buttons stand, left to right.
inline constexpr float kBarY = -536;
inline Vec2 BarSlot(int slot) { return {-284 + slot * 132.0f, kBarY}; }
/// Where the Next buttons of the scene stand, above the bar's right end and clear of its last key as they swell.
inline constexpr Vec2 kNextPlace{262, -366};

/// A box over a picture that a finger can find: the picture's own, widened where it is thinner than about 100 pixels
/// of the whole view. `scale` is that at which the picture is drawn.
BoxCollider& AddFingerBox(GameObject& object, const Sprite& picture, float scale);

/// A square button with a picture on it. A `pulsing` one has the tween with which its group is lit.
Button& AddPictureKey(GameObject& bar, std::string name, Sprite picture, kit::Tone tone, Vec2 at, Action<> click,
                      bool pulsing = true);
/// The keepsake photo's button.
Button& AddPhotoButton(const DecorationScene& scene, GameObject& bar, Vec2 at);
/// A piercing machine's button in the bar's second slot: it beckons, with a tapping glove, until it is pressed.
GameObject& AddMachineKey(GameObject& bar, std::string name, Sprite picture, Action<> click);

/// A prop that is dragged onto its target: its picture, a collider large enough for a finger, and as child 0 a halo
/// of the same picture with a glove that leads to `target`. Hidden.
GameObject& AddProp(GameObject& parent, std::string name, Vec3 rest, Vec2 grip, int order);
/// A ring that pulses where something is to go; hidden.
GameObject& AddTargetRing(GameObject& parent, std::string name, Vec2 at = {}, float size = 0.7f);
/// A machine's tap indicator: a ring that pulses under a tapping glove, with the animator state "Machine Indication".
GameObject& AddTapIndicator(GameObject& machine, Vec2 at);

/// Keeps a drag hint's glove on whichever of `targets` has its child `marker` shown.
class AimAtOpenTarget : public Component {
public:
    Handle<kit::GloveHint> hint;
    std::vector<Obj> targets;
    int marker = 0;

    void OnUpdate() override;
};
/// Shows its `hint` for as long as `when` holds: a glove that asks for a press only while the press would do something.
class HintWhile : public Component {
public:
    Obj hint;
    std::function<bool()> when;

    void OnUpdate() override {
        if (hint->IsActiveSelf() != when()) hint->SetActive(!hint->IsActiveSelf());
    }
};

/// A first-use glove on a choice that the player must make next, and that nothing else points to: it shows once
/// `when` has held for the step's short wait with no finger on the screen, goes at once when `when` stops holding or a
/// finger comes down, and after a press that left the choice unmade it shows again after the same wait.
class GloveWhenIdle : public Component {
public:
    static constexpr float kWait = 0.5f;

    Obj hint;
    std::function<bool()> when;

    void OnUpdate() override;

private:
    float _idle = 0;
};
/// A tapping glove on `button`, shown as `GloveWhenIdle` says.
GameObject& AddIdleGlove(GameObject& button, std::function<bool()> when, Vec2 at = {-30, -24});

/// A glove on `prop`'s child 0 that leads to the open one of `targets`.
void GuideTo(GameObject& prop, std::vector<Obj> targets, int marker);

/// A tattoo's three layers: the paper stencil (the object's own sprite), the line, and the fill that takes paint.
struct TattooParts {
    GameObject& object;
    GameObject& fill;
};
/// `lineFirst`: the line is child 0 and the fill its first child (the leg); else the fill is child 0 (the ear) or,
/// with a line, child 1 (the neck). The pinch hint comes last.
TattooParts AddTattoo(GameObject& parent, std::string name, Vec2 at, float scale, bool withLine, bool lineFirst);

}  // namespace content::decoration
