#pragma once

namespace Zelk {

/// The game's sound groups. Each value is the group's place in the project settings.
enum class StreamGroup { FX, VOICE, MUSIC };

}
