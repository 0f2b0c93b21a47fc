#pragma once
// The mini-game shell's canvas and result camera as the scene build configures them, until the shell's
// views land (it places none of them yet).
#include <memory>

#include "engine/container/deps.h"

namespace GameUI {
class GameCamera;
class GameCanvas;
}  // namespace GameUI

namespace GameLogic::GameSystem {

// Select the mini-game result camera and the mini-game canvas.
struct LittleGameCamera {};
struct GameSystemCanvasTag {};

class GameSystemBuilder {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<GameUI::GameCamera, LittleGameCamera>,
                                  Engine::DI::Tagged<GameUI::GameCanvas, GameSystemCanvasTag>>;
  GameSystemBuilder(std::shared_ptr<GameUI::GameCamera> resultCamera,
                    std::shared_ptr<GameUI::GameCanvas> gameSystemCanvas);
  void Build();

 private:
  std::shared_ptr<GameUI::GameCamera> resultCamera_;
  std::shared_ptr<GameUI::GameCanvas> gameSystemCanvas_;
};
ENGINE_DI_FACTORY_DECL(GameSystemBuilder)

}  // namespace GameLogic::GameSystem
