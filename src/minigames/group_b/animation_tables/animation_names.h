#pragma once

namespace Pelkor::MiniGame1 {

/// What a figure can be asked to play. Each figure's table says which of its animations a name stands for.
// clang-format off
enum class AnimationNames {
    Idle, ShowUp, IdleFinal, None, ShowUp2, PoseJaw, Fright, Laught, Dance, Cute, Move, TrainPush_0, TrainPush_1, Boil,
    TeaPleaseEnd, TeaPleaseLoop, TeaPleaseStart, Panic, PanicEnd, PanicStart, LaughtSamovar, VolleyballIdle,
    VolleyballThrow, VolleyballCatch, VolleyballThrowHigh, VolleyballThrowLow, Jump_In, Jump_Out, Surprise,
    SurpriseStart, SurpriseLoop, SurpriseEnd, GoodResult, BadResult, LaughtLoop, Happy, Catch, Close, FishAppearing,
    IdleOpen, Open, HappyLoop
};
// clang-format on

}
