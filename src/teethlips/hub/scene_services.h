/*
 * Declares the components that do the hub's service work, on a common base that holds their
 * subscriptions. A derived class fills the list in its `OnEnable` and inherits the `OnDisable`
 * that empties it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "teethlips/hub/events_manager.h"

namespace teethlips {

/// Answers requests on the hub for as long as it is enabled.
class SceneService : public Component {
public:
    // An override in a derived class must call this one, or its handlers stay on the hub while it
    // is disabled and are doubled when it is enabled again.
    void OnDisable() override { subscriptions_.RemoveAll(); }

protected:
    // Its destructor also removes the handlers, so a service destroyed while enabled leaves no
    // pointer to itself on the hub.
    Subscriptions subscriptions_;
};

class TeethAndLipsAudioManager : public SceneService {
public:
    struct AudioSourceData {
        std::string id;
        Handle<AudioSource> audioSource;
    };

    std::vector<Handle<AudioSource>> levelCompleteAchievement, smallTaskAchievement, buttonClickOrItemSelect;
    /// Several may share an id, and then play and stop together.
    std::vector<AudioSourceData> otherAudioSourceData;

    void Play(std::string_view id);
    void Stop(std::string_view id);
    void PlaySmallTaskCompleteAchievement();
    void PlayLevelCompleteAchievement();
    void PlayButtonClick();

    void OnEnable() override;
};

struct MultipleSideIndicationData {
    std::string id;
    Handle<GameObject> indication;
};

class TeethAndLipsIndicationManager : public SceneService {
public:
    // Ids should be unique here: a second record with the same id is never reached.
    std::vector<MultipleSideIndicationData> multipleSideIndicationData;

    /// The first record of that id, or an empty one.
    MultipleSideIndicationData GetMultiSideIndicationData(std::string_view id) const;
    void PlayMultiSideIndication(std::string_view id) { Show(id, true); }
    void StopMultiSideIndication(std::string_view id) { Show(id, false); }

    void OnEnable() override;

private:
    void Show(std::string_view id, bool shown);
};

class TeethAndLipsMovementManager : public SceneService {
public:
    // `callBack` runs when the tween completes: a delay of 0.5 and a duration of 1 put it 1.5
    // after the call.
    void MoveAndScale(Movement movement, Handle<GameObject> targetTransform, Vec3 targetPosition,
                      float targetPositionXY, float duration, float delay, Ease ease, Action<> callBack);

    void OnEnable() override;
};

/// Works the main camera.
class TeethAndLipsCameraTransition : public SceneService {
public:
    void MoveCameraToSpecificPosition(Vec3 position, float duration, float delay, Action<> onCompleteCallback);
    void CameraTransition(float size, float duration, float delay, Action<> onCompleteCallback);

    void OnEnable() override;
};

}  // namespace teethlips
