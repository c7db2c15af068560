#pragma once

// What nearly every component needs, with the everyday names brought out of their namespace.
// Game code includes this; the engine itself does not.

#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

using Engine::Action;
using Engine::Asset;
using Engine::Clock;
using Engine::Color;
using Engine::Ease;
using Engine::EndOfFrame;
using Engine::Log;
using Engine::LoopType;
using Engine::NextFrame;
using Engine::Node;
using Engine::Random;
using Engine::RealSeconds;
using Engine::Ref;
using Engine::Routine;
using Engine::Seconds;
using Engine::Time;
using Engine::Tween;
using Engine::Until;
using Engine::Vec2;
using Engine::Vec3;
