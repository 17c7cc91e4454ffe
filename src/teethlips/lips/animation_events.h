#pragma once

#include "engine/core/routine.h"
#include "teethlips/lips/worms.h"

// The receivers of the events that end the clips of the lips' tools and targets. Each method is defined in the file
// of its activity.

namespace teethlips {

/// The end of a worm's pick-up, which is the same for both lips.
class LipsAnimationEventController : public Component {
public:
    virtual void OnCompleteTweezerWhiteWormsAnimation();
    virtual void OnRepairGlueAnimationComplete() = 0;

protected:
    virtual WormQueue Worms() const = 0;
    virtual void CallBackForWhiteWormTweezer();
    virtual void LoadNextWormOrActivity() = 0;

private:
    /// The worm whose turn it is, of whatever kind.
    Handle<GameObject> WhiteWorms() const { return Worms().Current().worm; }
    void CallBackAfterSetTweezerPosition();
    Routine ResetTweezerAndLoadNextWorms(Handle<GameObject> tweezerObject);
};

class BottomLipsAnimationEventController : public LipsAnimationEventController {
public:
    void OnGlassPieceShakingAnimationComplete();
    void OnInjuryAnimationComplete();
    void OnCompleteTweezerWhiteWormsAnimation() override;
    void OnRepairGlueAnimationComplete() override;

private:
    static Action<> CallBackForGlassPiece(const BottomLipsInjuryData& injuryData);
    static Action<> CallBackLipsInjury(const BottomLipsInjuryData& injuryData);

    WormQueue Worms() const override;
    void LoadNextWormOrActivity() override;

    Routine WaitForGelAnimation(BottomLipsRepairGlueData repairGlue);
    void LoadNextTissueActivity();

    int _counterForRepairGlue = 0;
};

class UpperLipsAnimationEventController : public LipsAnimationEventController {
public:
    void OnCompleteTweezerWhiteWormsAnimation() override;
    void OnRepairGlueAnimationComplete() override;

private:
    WormQueue Worms() const override;
    void CallBackForWhiteWormTweezer() override;
    void LoadNextWormOrActivity() override;

    void LoadNextTissueActivity();
};

}  // namespace teethlips
