/*
 * Simulates short-lived sprites and gives each to the painter as one textured quad. Play emits the
 * burst and opens the steady flow, Advance moves the particles, drops the dead and adds new ones,
 * and Paint only reads them. Place, velocity and scale are taken to world terms at birth, so later
 * moves of the object leave them alone.
 */
#include "engine/render/particle_system.h"

#include "engine/render/painter.h"
#include "engine/runtime.h"

namespace {

float Pick(Spread spread) {
    return Lerp(spread.low, spread.high, std::uniform_real_distribution<float>()(Engine::Current().cosmeticRandom));
}

template <class T>
T PickOne(const std::vector<T>& among) {
    return among.empty() ? T() : among[Engine::Current().cosmeticRandom() % among.size()];
}

}  // namespace

void ParticleSystem::Play() {
    if (!IsLive() || emitting_) return;
    // With a rate of 0 this stays false, so each further call gives another burst.
    emitting_ = style.rate > 0;
    age_ = owed_ = 0;
    Emit(style.burst);
}

void ParticleSystem::Emit(int count) {
    const Affine& toWorld = gameObject().ToWorld();
    for (int i = 0; i < count; ++i) {
        const Vec2 place = style.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        const float direction = Pick(style.direction);
        const Vec2 velocity = Rotated({Pick(style.speed), 0}, direction);
        particles_.push_back({PickOne(style.sprites), PickOne(style.colors), toWorld(place).xy(),
                              toWorld.Direction(velocity).xy(), toWorld.y.xy().Length(), Pick(style.size),
                              Pick(style.angle), Pick(style.spin), Pick(style.life), 0});
    }
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles_) {
        particle.velocity += style.gravity * (particle.scale * seconds);
        // Dividing, rather than subtracting a share, keeps a long step with strong drag from
        // turning the particle round.
        particle.velocity = particle.velocity / (1 + style.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting_) return;

    // Fractions of a particle carry over: 30 a second in steps of 0.02 owes 0.6 and emits none,
    // then owes 1.2, emits one and keeps 0.2.
    owed_ += style.rate * seconds;
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    age_ += seconds;
    emitting_ = style.loop || age_ < style.duration;
}

void ParticleSystem::Paint(Painter& painter) const {
    for (const Particle& particle : particles_) {
        if (!particle.sprite || particle.life <= 0) continue;
        const float lived = particle.age / particle.life;
        const float width = particle.size * particle.scale * Lerp(1, style.growth, lived);
        // With a `fadeOut` of 0.4, opacity stays 1 until 0.6 of the life and is 0.5 at 0.8.
        const float opacity = style.fadeOut > 0 ? Clamp01((1 - lived) / style.fadeOut) : 1;
        const Affine pose =
            Affine::From(particle.position, {0, 0, particle.angle}, Vec3::All(width / particle.sprite.Size().x));
        painter.Quad(particle.sprite.GetTexture(), pose, particle.sprite.Bounds(),
                     color * particle.color * Color().WithAlpha(opacity));
    }
}

void ParticleSystem::OnEnable() {
    Engine::Current().particleSystems.Add(*this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Engine::Current().particleSystems.Remove(*this);
    Stop();
    Clear();
}
