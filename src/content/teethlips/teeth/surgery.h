#pragma once

#include "content/teethlips/scene.h"

// What the steps of the teeth treatment are built from.

namespace content::teeth {

using namespace teethlips;

/// Sorting orders. What a tool carries is drawn at 29.
namespace Order {
enum {
    kMouth = 10,
    kRoots,
    kBadTooth,
    kPolish,
    kMark,
    kPlaque,
    kInjury,
    kWorm,
    kDust,
    kWater,
    kFoam,
    kSpider,
    kGel,
    kBraces,
    kWire,
    kRing,
    kTool = 30
};
}

/// The mouth is drawn in pixels of the close-up, from its centre and with y down; its parts are placed likewise.
inline constexpr float kPixel = 1 / 320.0f;
constexpr Vec2 InMouth(Vec2 pixels) { return MouthScene::kMouthCentre + Vec2(pixels.x, -pixels.y) * kPixel; }

/// A tool, and the things that its hint points to in turn; and for a tool that wipes, how wide the glove rubs across
/// each, in the world.
struct Lesson {
    Handle<GameObject> tool;
    Objects targets;
    Vec2 rubAcross;
    /// Whether the rules take the targets in any order: then the glove leads to one that the tip reaches without
    /// passing over another.
    bool anyOrder = false;
};
/// How wide a tissue's glove rubs across a stain: some teeth wide.
inline constexpr Vec2 kTissueRub{0.7, 0.1};

/// The treatment while it is being built. All its groups stand at the world's origin.
struct Surgery {
    const MouthScene& scene;
    TeethTreatmentData& data;
    GameObject& root;

    /// A glove that goes from whichever of the tools is in play to the first of its targets that is left.
    void AddHint(std::string id, std::vector<Lesson> lessons) const;
};

GameObject& AddHiddenGroup(GameObject& parent, std::string name);
GameObject& AddSprite(GameObject& parent, std::string name, const Sprite& sprite, Vec2 at, int order, float alpha = 1);
/// A box of that many pixels, which the rules enable when its turn comes.
void AddTargetBox(GameObject& target, Vec2 pixels, Vec2 centre = {});
/// A hidden, turning ring that picks a target out.
GameObject& AddRing(GameObject& parent, Vec2 at, float scale = 0.7f);
/// A ring that shows by itself for as long as `target` can be touched.
void AddBeacon(GameObject& parent, GameObject& target, float scale = 0.8f);
/// An animator that waits for the rules to enable it.
Animator& AddWaitingAnimator(GameObject& object);

/// How a tool lies in the hand, and where it waits.
struct ToolPlan {
    std::string name;
    /// The ids of its slides begin with this.
    std::string tweenPrefix = name;
    /// From the finger to the tool's tip. The tool's picture points that way.
    Vec2 tip = {0, 0.55};
    /// The origin of the space in which the rules give this tool's positions.
    Vec2 origin = {};
    /// In that space.
    Vec3 rest;
    float slideDelay = 0;

    /// With `origin` such that the rules' position `working`, turned by `angle`, puts the tip on `target`.
    ToolPlan Reaching(Vec2 target, Vec3 working, float angle = 0) const;
    Vec2 TipAt(Vec3 working, float angle = 0) const { return origin + working.xy() + Rotated(tip, angle); }
    Vec3 PositionFor(Vec2 target) const { return target - origin - tip; }
};

/// An empty tool out of sight, with the tweens "... Come In" and "... Come Out".
GameObject& AddTool(GameObject& parent, const ToolPlan& plan);
void AddSlideOut(GameObject& tool, std::string id);
/// The tool's next child: a tip, whose box the rules enable.
GameObject& AddTip(GameObject& tool, Vec2 at, float pixels = 36);
/// The tool's next child: its picture, with the sprite's point "tip" at `tip`. The tool is grabbed anywhere on it.
GameObject& AddPicture(GameObject& tool, const Sprite& sprite, Vec2 tip, float scale = 1);
/// The same for tweezers in the player's chosen look, which close on whatever the tool's first child carries.
GameObject& AddTweezers(GameObject& tool, Vec2 tip);
/// Sets the box that the rules will give a tool which has no sprite of its own.
void SetGrip(GameObject& tool, Rect grip);
/// A tissue in the player's chosen look.
GameObject& AddTissue(const Surgery& surgery, GameObject& parent);
void AddShake(GameObject& tool, std::string id, float seconds, float degrees);

// The steps, in the order of the treatment.
void BuildInjection(const Surgery& surgery);
void BuildDirt(const Surgery& surgery);
void BuildInjuries(const Surgery& surgery);
void BuildBadTeeth(const Surgery& surgery);
void BuildGlueAndPolish(const Surgery& surgery);
void BuildBraces(const Surgery& surgery);

}  // namespace content::teeth
