#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/live_set.h"

class Animator;
class AudioOutput;
class Body;
class Camera;
class Canvas;
class Collider;
class Graphics;
class KeyValueStore;
class Mixer;
class ParticleSystem;
class Physics;
class Pointer;
class ScenePainter;
class Scheduler;
class SpriteLibrary;
class Texture;
class TweenRunner;
class World;

/// The folder `assets` beside the running program.
std::filesystem::path DefaultAssetFolder();

struct EngineOptions {
    /// The built assets: art/, sound/ and fonts/.
    std::filesystem::path assetFolder = DefaultAssetFolder();
    /// Empty keeps the store in memory.
    std::filesystem::path storeFile = {};
    /// Its folder cannot be written, and the caller has said so: the store is read, and changes stay in memory.
    bool storeIsReadOnly = false;
    unsigned seed = 1;
    /// Both may be null, and must outlast the engine. Without graphics, photos come out blank.
    Graphics* graphics = nullptr;
    AudioOutput* audio = nullptr;
};

/// The running engine. One exists at a time; the game's rules reach it only through the engine's other headers.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    static Engine& Current();

    /// Runs one frame that stands for `seconds`, without drawing it.
    void Step(double seconds);
    /// Draws the scene as it stands, letterboxed, on the graphics' surface.
    void Draw();
    /// What a player would see now, at the screen's own size. Null without graphics.
    std::shared_ptr<Texture> Screenshot();
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    const EngineOptions options;
    bool quitRequested = false;
    bool keepScreenAwake = false;

    struct Clock {
        double now = 0, realNow = 0, physicsDue = 0;
        float delta = 0, scale = 1;
        std::uint64_t frame = 0;
    } clock;
    std::mt19937 random;
    /// For what is only seen, so that adding a sparkle never changes the course of a run.
    std::minstd_rand cosmeticRandom;

    struct SceneEntry {
        std::string name;
        std::function<void()> build;
    };
    std::vector<SceneEntry> scenes;
    std::string currentScene;
    int requestedScene = -1;
    int sceneLoads = 0;

    LiveSet<Animator> animators;
    LiveSet<Body> bodies;
    LiveSet<Camera> cameras;
    LiveSet<Canvas> canvases;
    LiveSet<Collider> colliders;
    LiveSet<ParticleSystem> particleSystems;
    std::unique_ptr<SpriteLibrary> sprites;
    std::unique_ptr<ScenePainter> painter;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<Physics> physics;
    std::unique_ptr<Pointer> pointer;
    std::unique_ptr<World> world;
    std::unique_ptr<TweenRunner> tweens;
    std::unique_ptr<Scheduler> scheduler;

private:
    void ChangeScene();
};
