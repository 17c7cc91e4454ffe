#pragma once

#include <vector>

#include "engine/engine.h"

namespace ParticlesNamespace {

/// The celebration that follows a finished step.
class ParticlesManager : public Component {
public:
    static inline Handle<ParticlesManager> Instance;

    std::vector<Handle<ParticleSystem>> particles;

    void OnCreate() override { ClaimInstance(Instance, *this, this); }
    void LoadRandomParticles() { particles.at(Random::Int(0, static_cast<int>(particles.size())))->Play(); }
    /// The effects fill the screen, so there is nothing to move.
    void MoveParticlesToSpecificMousePosition(Vec3 /*point*/) {}
};

}  // namespace ParticlesNamespace

using ParticlesNamespace::ParticlesManager;
