#pragma once

#include "content/teethlips/lips/layout.h"

// What tells the player which tool to take and where to bring it. These watch the tools and targets, so they stay
// right when a tool has been stopped half way in, or the targets are taken in another order.

namespace content::lips {

using Targets = std::vector<Handle<GameObject>>;

/// Whether a tip or a tissue could touch it now.
bool IsArmed(Handle<GameObject> target);

/// Runs `update` on every frame in which `object` is active.
void EveryFrame(GameObject& object, std::function<void()> update);
/// Keeps `object` at its size while `wanted`, and shrinks it to nothing otherwise.
void ShowWhile(GameObject& object, std::function<bool()> wanted, float seconds = 0.2f);

/// A throbbing ring, hidden.
GameObject& AddMarker(GameObject& parent, Vec2 at);
/// One that shows itself for as long as `target` is armed.
void MarkWhileArmed(GameObject& parent, Vec2 at, GameObject& target);
/// Rings a tool's handle while it waits to be picked up.
void MarkHandle(GameObject& tool);

// Hints for the rules to show, each about the first of `targets` that is armed.
/// The glove carries `tool` until its `tip` is on the target; for a tool that wipes, it rubs there across `rubAcross`
/// in the world. Where the tip hangs far from the finger, a likeness of the tool shows it meeting the target.
void AddCarryHint(const MouthScene& scene, std::string id, GameObject& tool, GameObject& tip, Targets targets,
                  Vec2 rubAcross = {});
/// How wide a tissue's glove rubs across a spot.
inline constexpr Vec2 kTissueRub{0.55, 0.08};
/// An arrow bobs over the target.
void AddArrowHint(const MouthScene& scene, std::string id, Targets targets);
/// The glove rubs the target.
void AddRubHint(const MouthScene& scene, std::string id, Targets targets);

}  // namespace content::lips
