#pragma once
// Builds the mini-game shell once, as the main scene's last build step: the result camera, the shell's
// canvas under it, the cat, and the shell's panels with the input block on top.
#include <memory>

#include "engine/container/deps.h"

namespace GameUI {
class GameCamera;
class GameCanvas;
class ILeaveGameDialogView;
}  // namespace GameUI
namespace GameLogic::PetSlotSystem {
class IGameResultStatementView;
}
namespace GameLogic::LittlePirrinGame {
class LittleGameCatView;
}
namespace GameLogic::PinBall {
class ContinueGameDialogView;
}

namespace GameLogic::GameSystem {

// Select the mini-game result camera and the mini-game canvas.
struct LittleGameCamera {};
struct GameSystemCanvasTag {};

class GameSystemRootView;
class IGameSystemBlock;
class IGameSystemStoreView;
class IMandatoryEndDialogView;

class GameSystemBuilder {
 public:
  void Build();

 private:
  std::shared_ptr<GameSystemRootView> gameSystemRootView_;
  std::shared_ptr<GameUI::GameCanvas> gameSystemCanvasView_;
  std::shared_ptr<GameUI::GameCamera> littleGameCamera_;
  std::shared_ptr<PetSlotSystem::IGameResultStatementView> gameResultStatementView_;
  std::shared_ptr<LittlePirrinGame::LittleGameCatView> littleGameCatView_;
  std::shared_ptr<IGameSystemBlock> gameSystemBlock_;
  std::shared_ptr<GameUI::ILeaveGameDialogView> leaveGameDialogView_;
  std::shared_ptr<PinBall::ContinueGameDialogView> continueGameDialogView_;
  std::shared_ptr<IGameSystemStoreView> gameSystemStoreView_;
  std::shared_ptr<IMandatoryEndDialogView> mandatoryEndDialogView_;

 public:
  // Declared after the members it names.
  using InjectProperties =
      Engine::DI::Props<Engine::DI::Prop<&GameSystemBuilder::gameSystemRootView_>,
                        Engine::DI::Prop<&GameSystemBuilder::gameSystemCanvasView_, GameSystemCanvasTag>,
                        Engine::DI::Prop<&GameSystemBuilder::littleGameCamera_, LittleGameCamera>,
                        Engine::DI::Prop<&GameSystemBuilder::gameResultStatementView_>,
                        Engine::DI::Prop<&GameSystemBuilder::littleGameCatView_>,
                        Engine::DI::Prop<&GameSystemBuilder::gameSystemBlock_>,
                        Engine::DI::Prop<&GameSystemBuilder::leaveGameDialogView_>,
                        Engine::DI::Prop<&GameSystemBuilder::continueGameDialogView_>,
                        Engine::DI::Prop<&GameSystemBuilder::gameSystemStoreView_>,
                        Engine::DI::Prop<&GameSystemBuilder::mandatoryEndDialogView_>>;
};
ENGINE_DI_FACTORY_DECL(GameSystemBuilder)

}  // namespace GameLogic::GameSystem
