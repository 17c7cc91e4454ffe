#pragma once

#include "engine/engine.h"

/// Stands on loading overlays. While one shows, the tools ignore touches.
class LoadingCheck : public Component {
public:
    static inline bool isLoadingOpem = false;
    static inline const Resets resets{isLoadingOpem};

    void OnEnable() override { isLoadingOpem = true; }
    void OnDisable() override { isLoadingOpem = false; }
};
