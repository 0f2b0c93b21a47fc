/*
 * Declares the object that holds the main scene's procedures together. The container builds it
 * from twelve shared objects, SetUpHook_ prepares them all, and UpdateHook_ then ticks the eight
 * that have work over time. Three orders exist side by side: the constructor's, the set-up's and
 * the update's. Only the last two affect what runs first, and both are written out in the .cpp.
 */
#pragma once
// The main scene's root procedure: sets up and updates every feature's procedure in fixed orders.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/loop_base.h"

namespace GameUI {
// Forward declarations are enough in this header, since shared_ptr parameters and members accept
// incomplete types. Calling SetUp or OnUpdate needs the full class, so those calls stay in the
// .cpp.
class SceneBuilderProcedure;
class ToolTipProcedure;
}  // namespace GameUI
namespace GameLogic::LittlePirrinGame {
class LittlePirrinGameProcedure;
}
namespace GameLogic::GameSystem {
class GameSystemProcedure;
}
namespace GameLogic::PetRoomSystem {
class PetRoomSystemProcedure;
}
namespace GameLogic::PinBall {
class PinBallGameLoop;
}
namespace GameLogic::IAPSystem {
class IAPSystemProcedure;
}
namespace GameLogic::AdsSystem {
class AdsSystemProcedure;
}
namespace GameNetwork {
class SwitchReadDataFacade;
class SwitchAnalyticSenderFacade;
}  // namespace GameNetwork

namespace GameFramework {

class NetworkProcedure;
class GameLogicFrameworkProcedure;

class MainGameLoop : public LoopBase {
 public:
  using Inject =
      Engine::DI::Deps<GameUI::SceneBuilderProcedure, GameLogic::LittlePirrinGame::LittlePirrinGameProcedure,
                       NetworkProcedure, GameLogic::PetRoomSystem::PetRoomSystemProcedure,
                       GameUI::ToolTipProcedure, GameLogicFrameworkProcedure,
                       GameLogic::IAPSystem::IAPSystemProcedure, GameLogic::AdsSystem::AdsSystemProcedure,
                       GameNetwork::SwitchReadDataFacade, GameNetwork::SwitchAnalyticSenderFacade,
                       GameLogic::PinBall::PinBallGameLoop, GameLogic::GameSystem::GameSystemProcedure>;
  // The parameters follow the Inject list one for one, from the scene builder to the game system.
  // A new dependency needs an entry at the same position in both, plus a member and its
  // initializer, and then a place in the hooks.
  MainGameLoop(
      std::shared_ptr<GameUI::SceneBuilderProcedure> sceneBuilderProcedure,
      std::shared_ptr<GameLogic::LittlePirrinGame::LittlePirrinGameProcedure> littlePirrinGameProcedure,
      std::shared_ptr<NetworkProcedure> networkProcedure,
      std::shared_ptr<GameLogic::PetRoomSystem::PetRoomSystemProcedure> petRoomSystemProcedure,
      std::shared_ptr<GameUI::ToolTipProcedure> toolTipProcedure,
      std::shared_ptr<GameLogicFrameworkProcedure> gameLogicFrameworkProcedure,
      std::shared_ptr<GameLogic::IAPSystem::IAPSystemProcedure> iapSystemProcedure,
      std::shared_ptr<GameLogic::AdsSystem::AdsSystemProcedure> adsSystemProcedure,
      std::shared_ptr<GameNetwork::SwitchReadDataFacade> switchReadDataFacade,
      std::shared_ptr<GameNetwork::SwitchAnalyticSenderFacade> switchAnalyticSenderFacade,
      std::shared_ptr<GameLogic::PinBall::PinBallGameLoop> pinBallGameLoop,
      std::shared_ptr<GameLogic::GameSystem::GameSystemProcedure> gameSystemProcedure)
      : sceneBuilderProcedure_(std::move(sceneBuilderProcedure)),
        littlePirrinGameProcedure_(std::move(littlePirrinGameProcedure)),
        networkProcedure_(std::move(networkProcedure)),
        petRoomSystemProcedure_(std::move(petRoomSystemProcedure)),
        toolTipProcedure_(std::move(toolTipProcedure)),
        gameLogicFrameworkProcedure_(std::move(gameLogicFrameworkProcedure)),
        iapSystemProcedure_(std::move(iapSystemProcedure)),
        adsSystemProcedure_(std::move(adsSystemProcedure)),
        switchReadDataFacade_(std::move(switchReadDataFacade)),
        switchAnalyticSenderFacade_(std::move(switchAnalyticSenderFacade)),
        pinBallGameLoop_(std::move(pinBallGameLoop)),
        gameSystemProcedure_(std::move(gameSystemProcedure)) {}
  ~MainGameLoop() override;

 protected:
  void SetUpHook_() override;
  // Receives the elapsed time and hands the same value to each procedure it updates, with no
  // scaling in between.
  void UpdateHook_(float deltaTime) override;

 private:
  std::shared_ptr<GameUI::SceneBuilderProcedure> sceneBuilderProcedure_;
  std::shared_ptr<GameLogic::LittlePirrinGame::LittlePirrinGameProcedure> littlePirrinGameProcedure_;
  std::shared_ptr<NetworkProcedure> networkProcedure_;
  std::shared_ptr<GameLogic::PetRoomSystem::PetRoomSystemProcedure> petRoomSystemProcedure_;
  std::shared_ptr<GameUI::ToolTipProcedure> toolTipProcedure_;
  // Set up ninth and never updated by this class; its own update hook is empty.
  std::shared_ptr<GameLogicFrameworkProcedure> gameLogicFrameworkProcedure_;
  // Set up tenth, with no update call from this class.
  std::shared_ptr<GameLogic::IAPSystem::IAPSystemProcedure> iapSystemProcedure_;
  std::shared_ptr<GameLogic::AdsSystem::AdsSystemProcedure> adsSystemProcedure_;
  // Set up before everything else this class holds, although it is the ninth constructor
  // parameter.
  std::shared_ptr<GameNetwork::SwitchReadDataFacade> switchReadDataFacade_;
  std::shared_ptr<GameNetwork::SwitchAnalyticSenderFacade> switchAnalyticSenderFacade_;
  std::shared_ptr<GameLogic::PinBall::PinBallGameLoop> pinBallGameLoop_;
  std::shared_ptr<GameLogic::GameSystem::GameSystemProcedure> gameSystemProcedure_;
};
ENGINE_DI_FACTORY_DECL(MainGameLoop)

}  // namespace GameFramework
