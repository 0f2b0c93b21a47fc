/*
 * Declares a loop procedure that holds eight shared collaborators and drives them through two
 * hooks. SetUpHook_ calls seven of them, and UpdateHook_ passes frame time to five. The
 * collaborators are handed in ready made, so the procedure decides just the order in which they
 * are called.
 */
#pragma once
// The main loop's procedure that builds the main scene once and ticks the views that animate every frame.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/loop_base.h"

namespace GameLogic::RewardSystem {
// Forward declarations suffice in this header because the classes appear as shared_ptr members and
// parameters. The .cpp calls their methods, so it includes the full definitions.
class StatementPresenter;
}
namespace GameLogic::LittlePirrinGame {
class StatementSetter;
class LoveAwardPresenter;
class GameMagnificationPresenter;
class DrawerSwitchHandler;
}  // namespace GameLogic::LittlePirrinGame
namespace GameLogic::IAPSystem {
class StoreMenuContentPresenter;
class StoreContentSetter;
}  // namespace GameLogic::IAPSystem

namespace GameUI {

class SceneBuilder;

class SceneBuilderProcedure : public GameFramework::LoopBase {
 public:
  using Inject = Engine::DI::Deps<
      GameLogic::RewardSystem::StatementPresenter, GameLogic::LittlePirrinGame::StatementSetter,
      GameLogic::LittlePirrinGame::LoveAwardPresenter, GameLogic::IAPSystem::StoreMenuContentPresenter,
      GameLogic::LittlePirrinGame::GameMagnificationPresenter, SceneBuilder,
      GameLogic::LittlePirrinGame::DrawerSwitchHandler, GameLogic::IAPSystem::StoreContentSetter>;
  // Takes the same eight types in the same order as Inject. A new collaborator needs an entry in
  // both lists, a member, and a call in the hook that uses it.
  SceneBuilderProcedure(
      std::shared_ptr<GameLogic::RewardSystem::StatementPresenter> statementPresenter,
      std::shared_ptr<GameLogic::LittlePirrinGame::StatementSetter> statementSetter,
      std::shared_ptr<GameLogic::LittlePirrinGame::LoveAwardPresenter> loveAwardPresenter,
      std::shared_ptr<GameLogic::IAPSystem::StoreMenuContentPresenter> storeMenuContentPresenter,
      std::shared_ptr<GameLogic::LittlePirrinGame::GameMagnificationPresenter> gameMagnificationPresenter,
      std::shared_ptr<SceneBuilder> sceneBuilder,
      std::shared_ptr<GameLogic::LittlePirrinGame::DrawerSwitchHandler> drawerSwitchHandler,
      std::shared_ptr<GameLogic::IAPSystem::StoreContentSetter> storeContentSetter);

 protected:
  void SetUpHook_() override;
  void UpdateHook_(float deltaTime) override;

 private:
  std::shared_ptr<GameLogic::RewardSystem::StatementPresenter> statementPresenter_;
  std::shared_ptr<GameLogic::LittlePirrinGame::StatementSetter> statementSetter_;
  std::shared_ptr<GameLogic::LittlePirrinGame::LoveAwardPresenter> loveAwardPresenter_;
  std::shared_ptr<GameLogic::IAPSystem::StoreMenuContentPresenter> storeMenuContentPresenter_;
  std::shared_ptr<GameLogic::LittlePirrinGame::GameMagnificationPresenter> gameMagnificationPresenter_;
  std::shared_ptr<SceneBuilder> sceneBuilder_;
  // Used at the end of setup to select the normal drawer; UpdateHook_ does not touch it.
  std::shared_ptr<GameLogic::LittlePirrinGame::DrawerSwitchHandler> drawerSwitchHandler_;
  std::shared_ptr<GameLogic::IAPSystem::StoreContentSetter> storeContentSetter_;
};
ENGINE_DI_FACTORY_DECL(SceneBuilderProcedure)

}  // namespace GameUI
