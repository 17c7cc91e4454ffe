/*
 * Declares the repair glue step for both lips: a manager that sets the step up, a helper that
 * takes the contacts of the glue tool's tip, and the spots that the tissue wipes off. The bottom
 * lip's classes are the bases, and the upper lip's override virtual hooks where that lip differs.
 * The spots get their fading from LipsWipeTarget, which calls back as the opacity drops and again
 * when a spot is used up.
 */
#pragma once

#include <array>

#include "teethlips/lips/wipe_target.h"

// Glue closes the cracks in a lip, and the tissue wipes it off: four spots below, any one spot above.

namespace teethlips {

// Only declared here, because tool_tips.h includes this header and holds a
// RepairGlueTriggerDetection by value; including it in return would make a circle.
class LipsToolTip;

class BottomLipsRepairGlueManager {
public:
    explicit BottomLipsRepairGlueManager(teethlips::TeethAndLipsGameManager& game) : TeethAndLipsGameManager(game) {}
    virtual ~BottomLipsRepairGlueManager();

    /// Brings in the glue.
    virtual void StartPimplePopActivity();

protected:
    void SetUp(const BottomLipsRepairGlueData& repairGlueData, std::string_view hint);

private:
    virtual void TriggerObjectFunction(const BottomLipsRepairGlueData& repairGlueData);
    virtual void ToolTriggerFunction(const BottomLipsRepairGlueData& repairGlueData);
    virtual void PimpleRemovalScriptFunction(const BottomLipsRepairGlueData& repairGlueData);

    teethlips::TeethAndLipsGameManager& TeethAndLipsGameManager;
};

class UpperLipsRepairGlueManager : public BottomLipsRepairGlueManager {
public:
    using BottomLipsRepairGlueManager::BottomLipsRepairGlueManager;
    ~UpperLipsRepairGlueManager() override;

    void StartPimplePopActivity() override;

private:
    void TriggerObjectFunction(const BottomLipsRepairGlueData& repairGlueData) override;
    void ToolTriggerFunction(const BottomLipsRepairGlueData& repairGlueData) override;
    void PimpleRemovalScriptFunction(const BottomLipsRepairGlueData& repairGlueData) override;
};

class RepairGlueTriggerDetection {
public:
    /// The glue tool's clip for each spot.
    static constexpr std::array<std::string_view, 4> repairGlueAnimationData{
        "Bottom_Lips_Repair_Glue_Animation_1", "Bottom_Lips_Repair_Glue_Animation_2",
        "Bottom_Lips_Repair_Glue_Animation_3", "Bottom_Lips_Repair_Glue_Animation_4"};

    explicit RepairGlueTriggerDetection(LipsToolTip& tip) : tip_(tip) {}

    void RepairGlueTriggerDetectionFunction(Collider& col);

private:
    void RemovingTweezerScriptOrOtherData(Collider& col);

    LipsToolTip& tip_;
};

class BottomLipsRepairGlueTissueFadingActivity : public LipsWipeTarget {
protected:
    virtual void ResetCamera();

private:
    virtual const BottomLipsRepairGlueData& Glue() const;
    // Gets the opacity already clamped to 0..1. It starts at 1 and loses 0.01 with each contact
    // step, so a spot lasts for roughly a hundred of them.
    void OnFaded(float opacity) override;
    // Called after the spot has been given to Destroy, so an override should work with the tissue
    // and not count on the spot.
    void OnWipedOff(GameObject& tissue) override;
    /// What follows when the camera is back at the full view.
    virtual Action<> OncompleteCallback();
};

class UpperLipsRepairGlueTissueFadingActivity : public BottomLipsRepairGlueTissueFadingActivity {
    const DragCues& TissueCues() const override;
    const BottomLipsRepairGlueData& Glue() const override;
    void OnWipedOff(GameObject& tissue) override;
    void ResetCamera() override;
    Action<> OncompleteCallback() override;
};

}  // namespace teethlips
