#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

/// How far along a change is at the share `t` of its time. Exactly 0 and 1 at the ends; between them the back and
/// elastic eases overshoot.
float Eased(Ease ease, float t);

}
