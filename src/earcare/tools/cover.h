#pragma once

#include <limits>
#include <vector>

#include "earcare/tools/tool.h"

// Tools that are drawn over an area. Their strokes are masks that show or hide a layer, and progress is counted in
// markers: small colliders laid over the area, of which the last few may be missed.

namespace TrelvicNew {

class StrokeController : public ToolController {
public:
    /// One stroke's object, with a `Stroke` of the tool's width.
    Template line;
    Handle<GameObject> lineParent;
    /// The nozzle.
    Handle<GameObject> startingPoint;
    /// How far the nozzle moves before another sample is taken.
    float threshold = 0.001f;
    /// While set, a touch only starts the tool's sound.
    bool createLine = false;

    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;

protected:
    explicit StrokeController(std::string activity) : ToolController(std::move(activity)) {
        _lingers = 0.25f;
        // Nothing but the sweep's glove shows what is left to cover.
        _remindsAfterLetGo = true;
    }
    void EraseLines();

private:
    void InitLine();
    void DrawLine();
    void UpdateLine() { _lineRenderer->AddPoint(_lastPos.xy()); }
    void ResetLine() { _lineRenderer = nullptr; }

    /// The present stroke; empty between strokes, and once the lines have been erased.
    Handle<Stroke> _lineRenderer;
    Vec3 _lastPos = Vec3::All(std::numeric_limits<float>::max());
};

/// Uses up the markers that it touches, and ends the tool's activity when all but `spare` of them are gone.
class MarkerTrigger : public Component, public ToolContact {
public:
    void OnTriggerEnter(Collider& other) override;
    /// Where the markers are that the tool has not yet touched, in the world.
    std::vector<Vec2> Uncovered() const;

protected:
    explicit MarkerTrigger(int spare) : _spare(spare) {}
    virtual GameObject& Markers() const = 0;
    virtual void OnCovered() {}

    int _counter = 0;

private:
    int _spare;
};

class OneAreaTrigger : public MarkerTrigger {
public:
    /// The markers are its children.
    Handle<GameObject> colliderParents;

protected:
    explicit OneAreaTrigger(int spare = 5) : MarkerTrigger(spare) {}

private:
    GameObject& Markers() const override { return *colliderParents; }
};

class WashPositionData : public ToolPositions {
public:
    Pose defaultPosition, startPosition;
    Berth ToolBerth() const override { return {defaultPosition, startPosition}; }
};

// The soap spreads lather, which stays until a shower rinses it off with the grime.

class SoapData : public OnePerLevel<SoapData> {
public:
    Handle<SpriteRenderer> soapLayer;
};

class SoapPositionData : public WashPositionData {};
class SoapTrigger : public OneAreaTrigger {};

class SoapController : public StrokeController {
public:
    SoapController() : StrokeController("Soap") {}
    Handle<SoapTrigger> soapTrigger;

private:
    void OpenTargets() override;
    void SetHeld(bool held) override { SetPlaying(EarCategoryAudioManager::Instance->soapRubbing, held); }
    void OnGone() override;
};

class ShowerData : public OnePerLevel<ShowerData> {
public:
    static constexpr std::string_view EarAnimation = "PlayEarAnimation";
    Handle<SpriteRenderer> soapLayer, dirtLayer;

    void PlayDirtAnimation(EarsAnimations earAnimationIndex) {
        SendAnimation(dirtLayer->gameObject().Get<Animator>(), EarAnimation, earAnimationIndex);
    }
};

class ShowerPositionData : public WashPositionData {};
class ShowerTrigger : public OneAreaTrigger {};

class ShowerController : public StrokeController {
public:
    ShowerController() : StrokeController("Shower") {}
    Handle<ShowerTrigger> showerTrigger;
    /// The water.
    Handle<ParticleSystem> particles;

private:
    void OpenTargets() override;
    void SetHeld(bool held) override;
    void OnGone() override;
};

/// Shows the layer, where the strokes let it.
void ShowLayer(SpriteRenderer& layer, MaskInteraction masking);

}  // namespace TrelvicNew
