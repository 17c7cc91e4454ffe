#pragma once

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Maps 0 to 0 and 1 to 1, exactly; `t` is clamped.
float Eased(Ease ease, float t);
