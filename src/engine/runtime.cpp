/*
 * Owns the parts of the running game and moves them on by one frame in a fixed order. The static
 * functions of Time, Random, Scenes and Application reach the engine through `current`, and throw
 * when there is none. Scenes::Load only notes a request, which Step carries out after updates and
 * destruction, so that a scene is not torn down while its objects are being run. Drawing is apart
 * from Step.
 */
#include "engine/runtime.h"

#include <malloc.h>

#include "engine/audio/mixer.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/key_value_store.h"
#include "engine/tween/tween_runner.h"

namespace {

// After a stall, game time moves on by this much at most, times the scale, which also bounds the
// physics steps to catch up on. A frame of 1 second at scale 2 counts as 0.5; realNow still gains
// the full second.
constexpr double kLongestFrame = 0.25;

Engine* current = nullptr;

// Pictures are decoded on worker threads and the software renderer draws on many more. With an allocator arena for
// each thread, and large blocks kept in the arenas for reuse, the memory freed at each scene change stayed scattered
// over a dozen arenas and the game grew level by level. Two arenas, and large blocks handed straight back to the
// system, keep it flat. This runs before main, so before any thread starts.
const bool kAllocatorTuned = [] {
    mallopt(M_ARENA_MAX, 2);
    // Setting this by hand also stops glibc from raising the threshold as large blocks are freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    return true;
}();

bool IsInView(const GameObject& object) {
    const auto camera = Camera::Main();
    const auto renderer = object.Get<SpriteRenderer>();
    return camera && renderer && renderer->IsLive() && camera->View().Overlaps(renderer->Bounds());
}

}  // namespace

Engine::Engine(EngineOptions given) : options(std::move(given)), random(options.seed) {
    if (current) throw std::logic_error("only one engine can run at a time");
    ResetStatics();
    sprites = std::make_unique<SpriteLibrary>(options.assetFolder / "art");
    painter = std::make_unique<ScenePainter>(options.graphics);
    store =
        std::make_unique<KeyValueStore>(options.storeFile, options.storeIsReadOnly ? KeyValueStore::Access::ReadOnly
                                                                                   : KeyValueStore::Access::ReadWrite);
    mixer = std::make_unique<Mixer>(options.assetFolder / "sound", options.audio);
    physics = std::make_unique<Physics>();
    pointer = std::make_unique<Pointer>();
    world = std::make_unique<World>();
    tweens = std::make_unique<TweenRunner>();
    scheduler = std::make_unique<Scheduler>();
    // Set last, so that a constructor that throws leaves no engine behind in `current`. The parts
    // made above cannot call Engine::Current() while they are constructed.
    current = this;
}

// The scene goes while the store and `current` are still there, and the commit after it takes what
// its objects set on leaving. The remaining members are destroyed after this body, when
// Engine::Current() already throws.
Engine::~Engine() {
    world->DestroyScene(true);
    store->Commit();
    scheduler.reset();
    ResetStatics();
    if (options.graphics) options.graphics->DropTextures();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::Step(double seconds) {
    const double delta = std::min(seconds, kLongestFrame) * clock.scale;
    clock.delta = static_cast<float>(delta);
    clock.now += delta;
    clock.realNow += seconds;
    ++clock.frame;

    pointer->Run();
    clock.physicsDue += delta;
    int due = 0;
    // Counts the steps first, because each call is told how many are due, itself included. With
    // two and a half steps due, physics gets 2, then 1, and the half waits for the next frame.
    // Subtracting as the next loop does makes both agree despite rounding.
    for (double left = clock.physicsDue; left >= Time::kPhysicsStep; left -= Time::kPhysicsStep) ++due;
    for (; clock.physicsDue >= Time::kPhysicsStep; clock.physicsDue -= Time::kPhysicsStep) physics->Step(due--);
    world->RunStarts();
    world->RunUpdates();
    scheduler->Run();
    tweens->Run(clock.delta);
    animators.ForEach([&](Animator& animator) { animator.Advance(clock.delta); });
    particleSystems.ForEach([&](ParticleSystem& system) { system.Advance(clock.delta); });
    world->RunViewChecks(IsInView);
    world->RunDestruction(clock.now);
    if (requestedScene >= 0) ChangeScene();
    // Comes after the scene change, so that a new scene's canvases are placed in the same frame.
    canvases.ForEach([](Canvas& canvas) { canvas.Place(); });
    // Sound gets the real time, neither capped nor scaled.
    mixer->Update(static_cast<float>(seconds));
    store->Commit();
}

void Engine::ChangeScene() {
    // The request is cleared before the new scene is built, so a Load made while building or
    // starting it stays for the next Step. The entry is copied because build may register scenes,
    // which can move the vector's contents.
    const SceneEntry scene = scenes[std::exchange(requestedScene, -1)];
    // The old scene's objects leave as usual, however it was held.
    detail::Hold({});
    world->DestroyScene(false);
    scheduler->DropEnded();
    tweens->DropEnded();
    mixer->StopLoops();
    world->FreeRemains();
    sprites->DropTexels();
    if (options.graphics) options.graphics->DropTextures();
    // The old scene's pictures and objects are gone: hand their memory back, so that it does not pile up scene by
    // scene in the allocator's free lists.
    malloc_trim(0);
    // Set before building, so that the build function already sees the new name and count.
    currentScene = scene.name;
    ++sceneLoads;
    world->Build(scene.build);
    // Starts run now, before the next Draw; the new scene's updates wait for the next Step.
    world->RunStarts();
}

void Engine::Draw() {
    if (options.graphics) options.graphics->Show(painter->PaintScreen(options.graphics->PictureSize()));
}

TexturePtr Engine::Screenshot() {
    return options.graphics ? options.graphics->Capture(painter->PaintScreen(Screen::kSize)) : nullptr;
}

void Engine::SetPaused(bool paused) {
    mixer->SetPaused(paused);
    world->Broadcast([&](Component& component) { component.OnPause(paused); });
    // There may be no further Step for a while, so what has been set, also by OnPause, is written
    // now.
    store->Commit();
}

void Engine::SetFocused(bool focused) {
    if (!focused) pointer->CancelTouches();
    world->Broadcast([&](Component& component) { component.OnFocus(focused); });
}

std::filesystem::path DefaultAssetFolder() {
    // Goes by the program's own path, not the working directory, and throws if the link cannot be
    // read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

float Time::Delta() { return Engine::Current().clock.delta; }
double Time::Now() { return Engine::Current().clock.now; }
double Time::RealNow() { return Engine::Current().clock.realNow; }
std::uint64_t Time::Frame() { return Engine::Current().clock.frame; }
float Time::Scale() { return Engine::Current().clock.scale; }
// Takes effect with the next Step, since this frame's delta is already worked out. At 0, Now
// stands still while RealNow goes on.
void Time::SetScale(float scale) { Engine::Current().clock.scale = std::max(scale, 0.0f); }

int Random::Int(int min, int end) {
    // The end is left out: Int(0, 3) gives 0, 1 or 2. An empty range gives min and draws no
    // number, so the random sequence does not move on.
    return end <= min ? min : std::uniform_int_distribution(min, end - 1)(Engine::Current().random);
}

float Random::Float(float min, float max) {
    // The quotient runs from 0 to 1 with both ends possible, so unlike Int, this can give max
    // itself.
    return Lerp(min, max, static_cast<float>(Engine::Current().random() / double{std::mt19937::max()}));
}

void Scenes::Register(std::string name, std::function<void()> build) {
    Engine::Current().scenes.push_back({std::move(name), std::move(build)});
}

void Scenes::Load(std::string_view name) {
    const auto& scenes = Engine::Current().scenes;
    // Of scenes with the same name, the one registered first is found.
    const auto found = std::ranges::find(scenes, name, &Engine::SceneEntry::name);
    if (found == scenes.end()) throw ContentError(fmt::format("there is no scene \"{}\"", name));
    Load(static_cast<int>(found - scenes.begin()));
}

void Scenes::Load(int buildIndex) {
    Engine& engine = Engine::Current();
    if (buildIndex < 0 || buildIndex >= std::ssize(engine.scenes)) {
        throw ContentError(fmt::format("there is no scene {}", buildIndex));
    }
    // A later request in the same frame replaces this one. The index is checked above, so a wrong
    // one throws at the caller and not in Step.
    engine.requestedScene = buildIndex;
}

void Scenes::HoldBehind(const GameObject& cover) { detail::Hold(cover.Id()); }

int Scenes::Count() { return static_cast<int>(Engine::Current().scenes.size()); }
const std::string& Scenes::Current() { return Engine::Current().currentScene; }
int Scenes::LoadCount() { return Engine::Current().sceneLoads; }

void Application::Quit() { Engine::Current().quitRequested = true; }
void Application::KeepScreenAwake(bool awake) { Engine::Current().keepScreenAwake = awake; }
