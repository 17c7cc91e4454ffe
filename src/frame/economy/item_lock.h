#pragma once

#include <string>

#include "engine/engine.h"

enum class EconomyType { None, Coins, Reward };

/// The overlay that covers a decoration item's button until the item is bought. Set its fields before it first shows.
class EarRingRewardItemCheck : public Component {
public:
    std::string prefName;
    Handle<GameObject> coins, reward;
    /// Its text is the price.
    Handle<Text> coinText;
    EconomyType economyType = EconomyType::None;

    void OnStart() override;
    void OnPurchaseItem();
};
