#pragma once

#include <array>

#include "frame/scene/trigger_interfaces.h"
#include "teethlips/hub/activity_bases.h"

// The four bad teeth are found, marked and pulled, and their sockets are packed. In these steps a tool's tip hands each
// contact to what it touched (`thisObject`; `otherObject` is the tip), and that plays the rest. Teeth are named from
// "1" and sockets from "0", after their rows in the tables of tool positions.

namespace teethlips {

template <class T = GameObject>
struct IUnBrokenTeeth {
    virtual ~IUnBrokenTeeth() = default;
    virtual void OnUnBrokenTeethEnter(T& thisObject, T& otherObject) = 0;
};

template <class T = GameObject>
struct IBrokenTeeth {
    virtual ~IBrokenTeeth() = default;
    virtual void OnBrokenTeethEnter(T& thisObject, T& otherObject) = 0;
};

template <class T = GameObject>
struct IMarkerEnter {
    virtual ~IMarkerEnter() = default;
    virtual void OnMarkerEnterTeeth(T& thisObject, T& otherObject) = 0;
};

template <class T = GameObject>
struct IPilerEnterBrokenTeeth {
    virtual ~IPilerEnterBrokenTeeth() = default;
    virtual void OnPilerEnterTeeth(T& thisObject, T& otherObject) = 0;
};

template <class T = GameObject>
struct ITweezerTissueEnter {
    virtual ~ITweezerTissueEnter() = default;
    virtual void OnTweezerTissueEnter(T& thisObject, T& otherObject) = 0;
};

/// Where a tool goes for one tooth: up to it, and then on to tap or pull it.
struct ToolPositions {
    Vec3 toolFirstPosition, toolSecondPosition;
};

/// Where the pain checker and the marker wait.
inline constexpr Vec3 kProbeRest{0.236, -1.547};
/// The one hint of the marker, the pliers and the socket tweezer.
inline constexpr const char* kBadTeethHint = "Teeth Broken Teeth";

class Teeth_Pain_Checker_Drag : public BaseDrag {
public:
    Teeth_Pain_Checker_Drag() : BaseDrag({.pressSound = kPickUpSound, .hint = "Teeth Pain Checker"}) {}
};

class Teeth_Pain_Checker_Trigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// The checker machine. Its second run ends the pain check.
class TeethPainCheckerTriggerDetecteion : public Component, public ITriggerEnter2D<> {
public:
    static constexpr Vec3 toolDefaultPosition = kProbeRest;
    static constexpr std::array<const char*, 2> kRuns{"Pain_Checker_Animation", "Pain_Checker_Animation 1"};

    void ITriggerEnter(GameObject& thisGameObject, GameObject& otherGameObject) override;

private:
    Routine Wait(GameObject& painCheckerTool);
    int counter = 0;
};

/// A healthy tooth. It can be tapped once, to no effect.
class UnBroken_Teeth_Trigger : public Component, public IUnBrokenTeeth<> {
public:
    static constexpr Vec3 toolDefaultPosition = kProbeRest;
    static constexpr std::array<ToolPositions, 23> kPositions{{
        {{0.781, -0.398}, {0.839, -0.347}},   {{0.65, -0.45}, {0.688, -0.407}},
        {{0.552, -0.488}, {0.6, -0.414}},     {{0.444, -0.24}, {0.526, -0.205}},
        {{0.285, -0.439}, {0.346, -0.399}},   {{0.034, -0.531}, {0.16, -0.405}},
        {{-0.207, -0.55}, {-0.104, -0.407}},  {{-0.341, -0.505}, {-0.267, -0.435}},
        {{-0.558, -0.277}, {-0.472, -0.267}}, {{-0.616, -0.447}, {-0.576, -0.384}},
        {{-0.689, -0.404}, {-0.653, -0.361}}, {{0.738, -0.733}, {0.823, -0.662}},
        {{0.62, -0.773}, {0.711, -0.759}},    {{0.555, -0.752}, {0.623, -0.738}},
        {{0.329, -0.746}, {0.438, -0.746}},   {{0.144, -0.758}, {0.286, -0.74}},
        {{0.026, -0.751}, {0.139, -0.753}},   {{-0.129, -0.748}, {-0.029, -0.758}},
        {{-0.272, -0.778}, {-0.17, -0.771}},  {{-0.437, -0.865}, {-0.338, -0.827}},
        {{-0.558, -0.753}, {-0.461, -0.728}}, {{-0.645, -0.695}, {-0.531, -0.704}},
        {{-0.688, -0.598}, {-0.594, -0.638}},
    }};

    void OnUnBrokenTeethEnter(GameObject& thisObject, GameObject& otherObject) override;

private:
    Routine CheckAndLoadActivity(GameObject& painCheckerTool);
};

/// A bad tooth; its first child is the mark of its pain. The fourth one tapped ends the pain check.
class Broken_Teeth_Trigger : public Component, public IBrokenTeeth<> {
public:
    static constexpr Vec3 toolDefaultPosition = kProbeRest;
    static constexpr std::array<ToolPositions, 4> kPositions{{
        {{-0.539, -0.476}, {-0.448, -0.421}},
        {{0.441, -0.449}, {0.479, -0.394}},
        {{-0.473, -0.812}, {-0.421, -0.785}},
        {{0.502, -0.771}, {0.533, -0.75}},
    }};

    void OnBrokenTeethEnter(GameObject& thisObject, GameObject& otherObject) override;

private:
    Routine CheckAndLoadActivity(GameObject& painCheckerTool);
};

class Teeth_Marker_Drag : public BaseDrag {
public:
    Teeth_Marker_Drag() : BaseDrag({.hint = kBadTeethHint}) {}
};

class Teeth_Marker_Trigger_Detection : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// A tooth to be marked; its first child is the mark.
class Marker_Teeth_Trigger : public Component, public IMarkerEnter<> {
public:
    static constexpr Vec3 toolDefaultPosition = kProbeRest;
    static constexpr std::array<ToolPositions, 4> kPositions{{
        {{0.079, -0.446}, {0.09, -0.499}},
        {{0.141, -0.792}, {0.112, -0.845}},
        {{1.062, -0.451}, {1.038, -0.505}},
        {{1.054, -0.772}, {1.083, -0.824}},
    }};
    /// The pen's teeth are numbered down each side, and the hints along each row.
    static constexpr std::array<int, 4> kHintOfTooth{0, 2, 1, 3};

    void OnMarkerEnterTeeth(GameObject& thisObject, GameObject& otherObject) override;

private:
    Routine CheckAndLoadActivity(GameObject& pen);
};

class Teeth_Piler_Drag : public BaseDrag {
public:
    Teeth_Piler_Drag() : BaseDrag({.hint = kBadTeethHint}) {}
    void OnPress() override;
};

class Teeth_Piler_Trigger_Detection : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// A tooth to be pulled.
class Piler_Teeth_Trigger : public Component, public IPilerEnterBrokenTeeth<> {
public:
    static constexpr Vec3 toolDefaultPosition{0.236, -1.93};
    static constexpr std::array<ToolPositions, 4> kPositions{{
        {{-0.419, -0.943}, {-0.419, -1.206}},
        {{-0.388, -0.15}, {-0.388, 0.111}},
        {{0.474, -0.938}, {0.474, -1.133}},
        {{0.511, -0.148}, {0.511, 0.098}},
    }};
    /// The pliers turn over for the lower teeth.
    static constexpr std::array<Vec3, 4> toolRotation{{{0, 0, 0}, {180, 0, 0}, {0, 0, 0}, {180, 0, 0}}};

    void OnPilerEnterTeeth(GameObject& thisObject, GameObject& otherObject) override;

private:
    Routine CheckAndLoadActivity(GameObject& pliers);
};

class Teeth_Tweezer_Tissue_Drag : public BaseDrag {
public:
    Teeth_Tweezer_Tissue_Drag() : BaseDrag({.hint = kBadTeethHint}) {}
};

class Tweezer_Tissue_Teeth_Trigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// An empty socket. Its own sprite is the tissue that is put into it.
class Teeth_Tweezer_Tissue_Trigger_Detection : public Component, public ITweezerTissueEnter<> {
public:
    static constexpr Vec3 toolDefaultPosition{0.736, -1.758};
    static constexpr std::array<Vec3, 4> toolFirstPosition{
        {{0.427, -0.907}, {0.38, -1.235}, {1.364, -0.906}, {1.407, -1.243}}};

    void OnTweezerTissueEnter(GameObject& thisObject, GameObject& otherObject) override;

private:
    Routine CheckAndLoadActivity(GameObject& tweezer);
};

}  // namespace teethlips
