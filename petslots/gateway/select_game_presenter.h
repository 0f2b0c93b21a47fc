#pragma once
// The select-game panel's ratios, locks and coin check, kept in the two games' ratio models.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "petslots/gateway/game_score_ratio_model.h"

namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
}
namespace GameLogic::PetRoomSystem {
class GetPetRoomInfoProtocolHolder;
}

namespace GameLogic::PetSlotSystem {

class ISelectGameView;

class SelectGamePresenter {
 public:
  using Action = std::function<void()>;
  using Inject = Engine::DI::Deps<ISelectGameView, EnterLittlePirrinGameSettings, EnterPingBallGameSettings,
                                  Engine::DI::Tagged<GameScoreRatioModel, PingBallRatioTag>,
                                  Engine::DI::Tagged<GameScoreRatioModel, LittlePirrinRatioTag>,
                                  PetRoomSystem::GetPetRoomInfoProtocolHolder,
                                  GameFramework::LocalizationTextHandler, GameNetwork::AccountInfo>;
  SelectGamePresenter(
      std::shared_ptr<ISelectGameView> selectGameView,
      std::shared_ptr<EnterLittlePirrinGameSettings> enterLittlePirrinGameSettings,
      std::shared_ptr<EnterPingBallGameSettings> enterPingBallGameSettings,
      std::shared_ptr<GameScoreRatioModel> pingBallGameScoreRatioModel,
      std::shared_ptr<GameScoreRatioModel> littlePirrinGameScoreRatioModel,
      std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> getPetRoomInfoProtocolHolder,
      std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo);

  // Routes the four arrows and loads both games' ratios (each starts at its first).
  void SetUp();
  // Writes both ratios, refreshes both locks and shows the panel.
  void Show();
  // The "No" sound, then hidden.
  void Hide();
  // Whether the player's coins cover the game's chosen ratio.
  bool HasEnoughCoinForLittlePirrinGame() const;
  bool HasEnoughCoinForPinBallGame() const;

  Engine::Subscription RegisterOnClickLittlePirrinGameButtonEvent(Action action);
  Engine::Subscription RegisterOnClickPinBallGameButtonEvent(Action action);
  Engine::Subscription RegisterOnClickExitButtonEvent(Action action);

 private:
  void SwitchPingBallRatio_(bool next);
  void SwitchLittlePirrinRatio_(bool next);
  void RefreshPingBallLock_();
  void RefreshLittlePirrinLock_();
  // Whether the room level reaches the model's condition; the condition text when it does not.
  bool IsUnlocked_(const GameScoreRatioModel& model, std::string& conditionText) const;
  bool HasEnoughCoin_(const GameScoreRatioModel& model) const;

  std::shared_ptr<ISelectGameView> selectGameView_;
  std::shared_ptr<EnterLittlePirrinGameSettings> enterLittlePirrinGameSettings_;
  std::shared_ptr<EnterPingBallGameSettings> enterPingBallGameSettings_;
  std::shared_ptr<GameScoreRatioModel> pingBallGameScoreRatioModel_;
  std::shared_ptr<GameScoreRatioModel> littlePirrinGameScoreRatioModel_;
  std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> getPetRoomInfoProtocolHolder_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::vector<Engine::Subscription> arrowClicks_;
};
ENGINE_DI_FACTORY_DECL(SelectGamePresenter)

}  // namespace GameLogic::PetSlotSystem
