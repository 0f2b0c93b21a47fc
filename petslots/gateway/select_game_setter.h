/*
 * Declares the link between the select-game panel and the two games. The setter shares ownership
 * of the panel, both game facades, the music player and the room switcher. Constructing it only
 * stores them; the panel's requests reach a game once SetUp has run.
 */
#pragma once
// Sets the select-game panel up once and enters the game it asks for.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"

namespace GameFramework::Audio {
// Forward declarations are enough for the shared pointers below; the source file includes the
// headers it needs to call these types.
class GameBGMPlayer;
}
namespace GameLogic::PinBall {
class PinBallGameFacade;
}
namespace GameLogic::LittlePirrinGame {
class LittlePirrinGameFacade;
}

namespace GameLogic::PetSlotSystem {

class SelectGameFacade;
class SwitchRoomFacade;

class SelectGameSetter {
 public:
  using Inject =
      Engine::DI::Deps<SelectGameFacade, PinBall::PinBallGameFacade, LittlePirrinGame::LittlePirrinGameFacade,
                       GameFramework::Audio::GameBGMPlayer, SwitchRoomFacade>;
  SelectGameSetter(std::shared_ptr<SelectGameFacade> selectGameFacade,
                   std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade,
                   std::shared_ptr<LittlePirrinGame::LittlePirrinGameFacade> littlePirrinGameFacade,
                   std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer,
                   std::shared_ptr<SwitchRoomFacade> switchRoomFacade);
  // Call it once per setter, as it also runs the panel's own SetUp, which appends the bet rows to
  // both models.
  void SetUp();

 private:
  // The room switched, the game started, then its music.
  void EnterLittlePirrinGame_();
  void EnterPinBallGame_();

  std::shared_ptr<SelectGameFacade> selectGameFacade_;
  std::shared_ptr<PinBall::PinBallGameFacade> pinBallGameFacade_;
  std::shared_ptr<LittlePirrinGame::LittlePirrinGameFacade> littlePirrinGameFacade_;
  std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer_;
  std::shared_ptr<SwitchRoomFacade> switchRoomFacade_;
  // The handlers capture this, so their subscriptions are kept with the setter.
  std::vector<Engine::Subscription> subscriptions_;
};
ENGINE_DI_FACTORY_DECL(SelectGameSetter)

}  // namespace GameLogic::PetSlotSystem
