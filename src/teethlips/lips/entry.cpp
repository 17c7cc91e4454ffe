/*
 * Opens the two lips levels. Each manager shows the untreated lips in full view, hides the
 * treatment objects and puts a double tap script on the lips. The second press zooms in, and the
 * end of the zoom raises a Hub event. The managers' double tap callbacks then swap the lips for
 * the treatment objects and raise the event of the first activity.
 */
#include "teethlips/lips/entry.h"

#include "teethlips/hub/hub.h"

namespace teethlips {
namespace {

constexpr std::string_view kBottomHint = "Bottom Lips Double Tap", kUpperHint = "Upper Lips Double Tap";
constexpr float kZoomSeconds = 0.5f;

}  // namespace

BottomLipsManager::~BottomLipsManager() { Log::Debug("Bottom Lips Manager is Destroyed..."); }

void BottomLipsManager::StartBottomLipsActivity() {
    const BottomLipsTreatmentData& data = _teethAndLipsGameManager.bottomLipsTreatmentData;
    ReportFirstActivity(StaticScript::BottomLipsActivityCounter);
    ShowHint(kBottomHint);
    data.bottomLipsParentObject->SetActive(true);
    ShowFullView();
    data.simpleLipsObject->SetActive(true);
    data.bottomLipsParent->SetActive(true);
    data.treatmentParent->SetActive(false);
    ArmTarget<BottomLipsDoubleTap>(data.simpleLipsObject);
}

void BottomLipsManager::BottomLipsDoubleTapCallBack() {
    const BottomLipsTreatmentData& data = _teethAndLipsGameManager.bottomLipsTreatmentData;
    // The script is taken off and not merely hidden with its object, because the same object is
    // shown again when the red layer is offered.
    DestroyScript<BottomLipsDoubleTap>(data.simpleLipsObject);
    data.simpleLipsObject->SetActive(false);
    data.treatmentParent->SetActive(true);
    // Raised last, so that the injury activity starts with its parent object already active.
    Hub::OnBottomLipsInjuryEvent();
}

UpperLipsManager::~UpperLipsManager() { Log::Debug("Upper Lips Manager is Destroyed..."); }

void UpperLipsManager::StartUpperLipsActivity() {
    const UpperLipsTreatmentData& data = _teethAndLipsGameManager.upperLipsTreatmentData;
    ReportFirstActivity(StaticScript::UpperLipsActivityCounter);
    data.lipsLayerParent->SetActive(true);
    data.eyesTearActivity->SetActive(true);
    // The level starts without a tilt. The zoom sets one, and the end of the glue activity takes
    // it back.
    TiltCamera({});
    ShowFullView();
    data.upperLipsTreatmentParent->SetActive(false);
    ArmTarget<UpperLipsDoubleTap>(data.lips.at(0));
    ShowHint(kUpperHint);
}

void UpperLipsManager::UpperLipsDoubleTapCallBack() {
    const UpperLipsTreatmentData& data = _teethAndLipsGameManager.upperLipsTreatmentData;
    DestroyScript<UpperLipsDoubleTap>(data.lips.at(0));
    data.lipsLayerParent->SetActive(false);
    data.upperLipsTreatmentParent->SetActive(true);
    Hub::OnUpperLipsWormsEvent();
}

void BottomLipsDoubleTap::OnPress() {
    // The count stays at 2 after the zoom has begun, so further presses can't start it again.
    // Presses during loading are not counted.
    if (LoadingCheck::isLoadingOpem || _counter == 2) return;
    if (++_counter < 2) return;
    DestroyScript<BoxCollider>(gameObject());
    Log::Debug("Perform Camera Transition");
    ZoomIn();
}

void BottomLipsDoubleTap::ZoomIn() {
    HideHint(kBottomHint);
    LookAt(Positions::CameraPositionForLipsTreatment, Positions::LipsTreatmentCameraSize, kZoomSeconds,
           [this] { CameraTransitionFunction(); });
}

void BottomLipsDoubleTap::CameraTransitionFunction() { Hub::OnBottomLipsDoubleTapEvent(); }

void UpperLipsDoubleTap::ZoomIn() {
    HideHint(kUpperHint);
    TiltCamera(Positions::CameraRotationForUpperLipsTreatment, kZoomSeconds);
    // Only this move carries the callback. The tilt above lasts the same kZoomSeconds, so both
    // have run their time when the event is raised.
    LookAt(Positions::CameraPositionForUpperLipsTreatment, Positions::UpperLipsTreatmentCameraSize, kZoomSeconds,
           [this] { CameraTransitionFunction(); });
}

void UpperLipsDoubleTap::CameraTransitionFunction() { Hub::OnUpperLipsDoubleTapEvent(); }

}  // namespace teethlips
