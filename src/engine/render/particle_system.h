#pragma once

#include <vector>

#include "engine/render/renderer.h"

/// Each particle takes a random value from `low` to `high`.
struct Spread {
    float low = 0, high = low;
};

/// Lengths are in the object's own units, so its scale scales the effect; angles are degrees, anticlockwise from +x.
struct ParticleStyle {
    /// Each particle takes one of each at random.
    std::vector<Sprite> sprites = {};
    std::vector<Color> colors = {Color::White()};
    /// Particles at once on `Play`, and then in each second.
    int burst = 0;
    float rate = 0;
    /// How long it emits at its rate, unless it loops.
    float duration = 1;
    bool loop = false;
    Spread life = {1};
    /// The size of the box, about the object, in which particles are born.
    Vec2 area = {};
    Spread direction = {0, 360};
    Spread speed = {1};
    Vec2 gravity = {};
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 0;
    /// A particle's width at birth, and the factor that it has grown by at death.
    Spread size = {0.3f};
    float growth = 1;
    Spread angle = {0};
    Spread spin = {0};
    /// The last share of its life, over which it fades away.
    float fadeOut = 0.4f;
};

/// Particles stay where they were born when the object moves on, and vanish when it is deactivated.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleStyle look = {}, int order = 0) : style(std::move(look)) { sortingOrder = order; }

    ParticleStyle style;
    bool playOnEnable = false;

    /// Starts to emit, with a burst, unless it is emitting already.
    void Play();
    /// Emits no more; those in the air live on.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool IsEmitting() const { return emitting_; }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }

    void Advance(float seconds);
    void Paint(Painter& painter) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position, velocity;
        float scale, size, angle, spin, life, age;
    };
    void Emit(int count);

    std::vector<Particle> particles_;
    float age_ = 0, owed_ = 0;
    bool emitting_ = false;
};
