#pragma once

#include <array>
#include <span>

#include "engine/physics/collider.h"
#include "teethlips/hub/lips_treatment_data.h"

// Eight worms a lip, each an activity of its own: the tweezer pulls it out and drops it in the bin.

namespace teethlips {

class LipsToolTip;
class TeethAndLipsGameManager;

/// One lip's worms in the order in which they are pulled, by the controller's counters: three white, three brown and
/// two others.
class WormQueue {
public:
    struct Turn {
        /// Empty once all are out.
        Handle<GameObject> worm;
        const char* tag = "";
        int* counter = nullptr;
    };

    static WormQueue OfBottomLips();
    static WormQueue OfUpperLips();

    const WormData& data;

    Turn Current() const;
    bool IsEmpty() const { return !Current().counter; }
    void Advance() const;

private:
    WormQueue(const WormData& worms, int& white, int& brown, int& other)
        : data(worms), white_(white), brown_(brown), other_(other) {}

    int &white_, &brown_, &other_;
};

class BottomLipsWormManager {
public:
    explicit BottomLipsWormManager(teethlips::TeethAndLipsGameManager& game) : TeethAndLipsGameManager(game) {}
    virtual ~BottomLipsWormManager();

    /// Starts on the next worm.
    virtual void StartPimplePopActivity();

protected:
    void SetUp(const WormQueue& worms, std::string_view hint);

private:
    static void TriggerObjectFunction(const WormQueue& worms);
    virtual void ToolTriggerFunction(const WormData& data);
    virtual void PimpleRemovalScriptFunction(const WormData& data);

    teethlips::TeethAndLipsGameManager& TeethAndLipsGameManager;
};

class UpperLipsWormManager : public BottomLipsWormManager {
public:
    using BottomLipsWormManager::BottomLipsWormManager;
    ~UpperLipsWormManager() override;

    void StartPimplePopActivity() override;

private:
    void ToolTriggerFunction(const WormData& data) override;
    void PimpleRemovalScriptFunction(const WormData& data) override;
};

class WormsTriggerManager {
public:
    /// How the tweezer stands at each worm of a lip.
    struct Grips {
        float angle;
        std::span<const Vec3> white, brown, other;
    };

    explicit WormsTriggerManager(LipsToolTip& tip);
    virtual ~WormsTriggerManager() = default;

    void WhiteWormsTriggerDetection(Collider& col);
    void BrownWormsTriggerDetection(Collider& col);
    void OtherWormsTriggerDetection(Collider& col);

protected:
    WormsTriggerManager(LipsToolTip& tip, Grips grips) : tip_(tip), grips_(grips) {}

    LipsToolTip& tip_;

private:
    void Grip(Collider& col, std::span<const Vec3> positions, std::string_view sound);
    virtual void RemovingTweezerScriptOrOtherData(Collider& col);

    Grips grips_;
};

class UpperLipsWormsTriggerManager : public WormsTriggerManager {
public:
    explicit UpperLipsWormsTriggerManager(LipsToolTip& tip);

private:
    void RemovingTweezerScriptOrOtherData(Collider& col) override;
};

/// The bin: destroys the worms, black heads and pimples that fall into it.
class BottomLipsDestroyWorms : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace teethlips
