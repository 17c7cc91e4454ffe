#pragma once

#include <functional>
#include <string>
#include <string_view>

class GameObject;

namespace Scenes {

/// Adds a scene to the build, at the next index. `build` makes its objects with `CreateObject`.
void Register(std::string name, std::function<void()> build);
/// Replaces the running scene at the end of this frame; the frame's last request wins. The new scene's components
/// are created, enabled and started before it is first drawn. An unknown scene is a content error.
void Load(std::string_view name);
void Load(int buildIndex);
/// Holds the running scene behind `cover` until the next scene loads. From now on nothing of the scene runs (no
/// start, update, touch, contact, delayed call, routine, tween, clip event or callback in the name of one of its
/// objects) but the cover and its children, what they run, and the persistent objects. Objects are still created,
/// enabled, disabled and destroyed, and the scene change runs as usual.
void HoldBehind(const GameObject& cover);
/// How many scenes the build holds.
int Count();
/// The running scene's name; empty before the first.
const std::string& Current();
/// How many scenes have been loaded, which tells a fresh copy of a scene from the one before.
int LoadCount();

}  // namespace Scenes

namespace Application {

void Quit();
void KeepScreenAwake(bool awake);

}  // namespace Application
