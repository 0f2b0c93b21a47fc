#pragma once
// The developers' timer shifts: a day back for the daily features, an hour ahead for the cats' coins.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "ui/hotkeys/hot_key_commands.h"

namespace Engine {
class Runtime;
}
namespace GameNetwork {
class AccountInfo;
class AddLoginDaysCommand;
class GameDateTimeTempHolder;
}  // namespace GameNetwork
namespace GameLogic::RewardSystem {
class INewDateLocalTxtHolder;
class NewDateInvoker;
}  // namespace GameLogic::RewardSystem
namespace GameLogic::PetSlotSystem {
class IPetAwardCreditStatusLocalTxtHolder;
}
namespace GameLogic::AdsSystem {
class IAdsDailyAmountLocalTxtHolder;
}
namespace GameLogic::PetRoomSystem {
class FunctionButtonPresenter;
}

namespace GameUI {

// Moves the last new day one day back, restarts the new-day timer and counts one more login day; ends on
// the server's answer.
class AddOneDayHotKeyCommand : public BaseHotKeyCommand {
 public:
  using Inject =
      Engine::DI::Deps<GameNetwork::GameDateTimeTempHolder, GameLogic::RewardSystem::INewDateLocalTxtHolder,
                       GameLogic::RewardSystem::NewDateInvoker, GameNetwork::AccountInfo,
                       GameNetwork::AddLoginDaysCommand, Engine::Runtime>;
  AddOneDayHotKeyCommand(
      std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder,
      std::shared_ptr<GameLogic::RewardSystem::INewDateLocalTxtHolder> newDateLocalTxtHolder,
      std::shared_ptr<GameLogic::RewardSystem::NewDateInvoker> newDateInvoker,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<GameNetwork::AddLoginDaysCommand> addLoginDaysCommand,
      std::shared_ptr<Engine::Runtime> runtime);

 protected:
  void OnExecuteEventTriggeredEvent() override;

 private:
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder_;
  std::shared_ptr<GameLogic::RewardSystem::INewDateLocalTxtHolder> newDateLocalTxtHolder_;
  std::shared_ptr<GameLogic::RewardSystem::NewDateInvoker> newDateInvoker_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameNetwork::AddLoginDaysCommand> addLoginDaysCommand_;
  std::shared_ptr<Engine::Runtime> runtime_;
  Engine::Subscription answered_;
};
ENGINE_DI_FACTORY_DECL(AddOneDayHotKeyCommand)

// Brings every running cat's next coin one hour nearer, starts a new ad hour and shows the ad button;
// ends at once.
class AddOneHourHotKeyCommand : public BaseHotKeyCommand {
 public:
  using Inject = Engine::DI::Deps<GameLogic::PetSlotSystem::IPetAwardCreditStatusLocalTxtHolder,
                                  GameLogic::AdsSystem::IAdsDailyAmountLocalTxtHolder,
                                  GameLogic::PetRoomSystem::FunctionButtonPresenter>;
  AddOneHourHotKeyCommand(
      std::shared_ptr<GameLogic::PetSlotSystem::IPetAwardCreditStatusLocalTxtHolder> awardCreditStatusHolder,
      std::shared_ptr<GameLogic::AdsSystem::IAdsDailyAmountLocalTxtHolder> adsDailyAmountHolder,
      std::shared_ptr<GameLogic::PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter);

 protected:
  void OnExecuteEventTriggeredEvent() override;

 private:
  std::shared_ptr<GameLogic::PetSlotSystem::IPetAwardCreditStatusLocalTxtHolder> awardCreditStatusHolder_;
  std::shared_ptr<GameLogic::AdsSystem::IAdsDailyAmountLocalTxtHolder> adsDailyAmountHolder_;
  std::shared_ptr<GameLogic::PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter_;
};
ENGINE_DI_FACTORY_DECL(AddOneHourHotKeyCommand)

}  // namespace GameUI
