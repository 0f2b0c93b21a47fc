#pragma once
// Grants any mix of the four currencies: one add request per currency, strictly one after another, then
// the balances are read back and the counters rewritten.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "ui/currency/currency_type.h"

namespace GameNetwork {
class AccountInfo;
class AddPlayerCreditCommand;
class AddPlayerDiamondCommand;
class AddPlayerYarnCommand;
class AddPlayerSilverVineCommand;
class UpdateCurrencyDisplayQueueCommand;
}  // namespace GameNetwork

namespace GameUI {

struct AddCurrencyAmountData {
  int Coin = 0;
  int Diamond = 0;
  int Yarn = 0;
  int SilverVine = 0;

  bool IsOwnedCurrencyData() const { return Coin + Diamond + Yarn + SilverVine > 0; }
  void ClearData() { Coin = Diamond = Yarn = SilverVine = 0; }
};

struct AddCurrencyQueueData {
  GameUI::CurrencyType CurrencyType = GameUI::CurrencyType::USD;
  int CurrencyAmount = 0;
};

// Each class that takes one gets its own: its own queue, amounts and finished handler.
class AddCurrencyHandler {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::AccountInfo, GameNetwork::AddPlayerCreditCommand,
                                  GameNetwork::AddPlayerDiamondCommand, GameNetwork::AddPlayerYarnCommand,
                                  GameNetwork::AddPlayerSilverVineCommand,
                                  GameNetwork::UpdateCurrencyDisplayQueueCommand>;
  AddCurrencyHandler(std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
                     std::shared_ptr<GameNetwork::AddPlayerCreditCommand> addPlayerCreditCommand,
                     std::shared_ptr<GameNetwork::AddPlayerDiamondCommand> addPlayerDiamondCommand,
                     std::shared_ptr<GameNetwork::AddPlayerYarnCommand> addPlayerYarnCommand,
                     std::shared_ptr<GameNetwork::AddPlayerSilverVineCommand> addPlayerSilverVineCommand,
                     std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplay);

  // The grant works on the caller's record itself: a later queue send zeroes and refills it.
  void SendIncreaseCurrencyProtocol(std::shared_ptr<AddCurrencyAmountData> data);
  void AddCurrencyQueueData(const GameUI::AddCurrencyQueueData& data) {
    addCurrencyQueueData_.push_back(data);
  }
  // Sums the queue per currency (other types add nothing), empties it and grants the sums.
  void SendQueueCurrencyProtocol();
  // Runs after the balances arrived, before the counters are rewritten; it stays registered.
  void RegisterOnIncreasedFinished(std::function<void()> action) { onIncreasedFinished_ = std::move(action); }

 private:
  void SendCoin_();
  void SendDiamond_();
  void SendYarn_();
  void SendSilverVine_();
  void Finish_();

  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameNetwork::AddPlayerCreditCommand> addPlayerCreditCommand_;
  std::shared_ptr<GameNetwork::AddPlayerDiamondCommand> addPlayerDiamondCommand_;
  std::shared_ptr<GameNetwork::AddPlayerYarnCommand> addPlayerYarnCommand_;
  std::shared_ptr<GameNetwork::AddPlayerSilverVineCommand> addPlayerSilverVineCommand_;
  std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand_;
  std::shared_ptr<AddCurrencyAmountData> addCurrencyAmountData_ = std::make_shared<AddCurrencyAmountData>();
  std::vector<GameUI::AddCurrencyQueueData> addCurrencyQueueData_;
  std::function<void()> onIncreasedFinished_ = [] {};
  // The step waiting for its answer; a new step's send replaces it.
  Engine::Subscription answerSubscription_;
  Engine::Subscription displaySubscription_;
};
ENGINE_DI_FACTORY_DECL(AddCurrencyHandler)

}  // namespace GameUI
