#pragma once
// The slot game's credit set-up and its continue-after-buying signal, until the game's credit lands.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"

namespace GameNetwork {
class AccountInfo;
}

namespace GameLogic::LittlePirrinGame {

class LittlePirrinGameCreditPresenter;

STAND_IN_RECORDING_SERVICE(LittlePirrinGameCreditSetter, GameFramework::RecordingLoopService)

// Entering the game: the game credit starts at the account's coins.
class LittlePirrinGameCreditFacade : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::AccountInfo, LittlePirrinGameCreditPresenter,
                                  GameFramework::CallRecorder>;
  LittlePirrinGameCreditFacade(std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                               std::shared_ptr<LittlePirrinGameCreditPresenter> creditPresenter,
                               std::shared_ptr<GameFramework::CallRecorder> recorder);
  void SetUp() { Record_("SetUp"); }
  void InitializeEnterGameCredit();

 private:
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<LittlePirrinGameCreditPresenter> creditPresenter_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameCreditFacade)

// Fired after coins were bought from the continue dialog.
class LittlePirrinGameAddCreditToContinueObserver {
 public:
  Engine::Subscription RegisterAddCreditToContinue(std::function<void()> action) {
    return onAddCredit_.Register(std::move(action));
  }
  void AddCreditToContinueEvent() const { onAddCredit_.Invoke(); }

 private:
  Engine::SingleListener<> onAddCredit_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameAddCreditToContinueObserver)

}  // namespace GameLogic::LittlePirrinGame
