#pragma once

namespace Engine {
class Registry;
}

/// Names that content can rely on, such as "Zelk.Linker.PausePanel", wherever the classes behind them move.
namespace Zelk::Linker {

void Register(Engine::Registry& registry);

}
