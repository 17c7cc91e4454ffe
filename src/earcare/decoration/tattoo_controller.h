#pragma once

#include "earcare/module.h"

namespace TrelvicNew {

class TattooSelection;

enum class TattooType { Ear, Neck };
enum class PaintingType { Color, Glitter, Pattern };

/// The tattoo module: for each area in turn a shape, perhaps a size and a turn, a paint, and then the spraying.
class TattooController : public OnePerLevel<TattooController> {
public:
    Handle<GameObject> tattooSelection, sizePanel, rotationPanel, colorPanel;
    /// The area being worked.
    TattooType tattooType = TattooType::Ear;
    /// Heeded only under the remote flag `levelChangesCheck`; without it both areas are asked for.
    bool isTattooForEar = false, isTattooForNeck = false, isTattooForBoth = false;
    PaintingType paintingType = PaintingType::Color;
    /// Finishes the area. The painter shows it.
    Handle<Button> nextButton;
    /// Covers the screen while a painter is got ready.
    Handle<GameObject> tattooLoading;
    /// Finished, or not asked for.
    bool isEarActivityDone = false, isNeckActivityDone = false;

    bool& IsDone(TattooType area) { return area == TattooType::Ear ? isEarActivityDone : isNeckActivityDone; }

    void OnStart() override;
    void StartSizePanel();
    void StartRotationPanel() { ShowOnly(rotationPanel); }
    void StartColorPanel();

private:
    void StartTattooSelection();
    bool TattooModuleSkipFromRemoteConfig();
    void TattooActivity(TattooSelection& selection);
    void OnTattooCompleteFunction();
    void ShowOnly(Handle<GameObject> panel);
};

}  // namespace TrelvicNew
