#pragma once

#include "frame/economy/coins.h"
#include "frame/scene/particles_manager.h"

namespace content::kit {

/// The scene's `ParticlesManager`, with effects that fill the screen at any zoom.
ParticlesManager& AddCelebrations();

// Looks for a ParticleSystem, sized in pixels. `InWorld` sizes one for a scene.
/// A small burst of twinkles, for one finished spot.
ParticleStyle Sparkle();
/// Paper that falls over the whole screen, from an object at the middle of its top edge.
ParticleStyle Confetti();
/// Soap bubbles that rise, for as long as it plays, from an object at the middle of the screen's bottom edge.
ParticleStyle RisingBubbles();
/// The same on the screen, for an object of scale 1 under a camera of that size.
ParticleStyle InWorld(ParticleStyle style, float cameraSize);
/// Plays whenever its object is shown.
ParticleSystem& AddEmitter(GameObject& parent, std::string name, ParticleStyle style, Vec2 at = {});

/// A hidden panel under an overlay canvas, whose coins fly between two of its points.
GameObject& AddCoinFlight(GameObject& canvas, Vec2 from, Vec2 to);

}  // namespace content::kit
