#pragma once
// The shop's loading step: replays the money purchases the server did not confirm before the game closed.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "network/queued/base_queued_command.h"

namespace GameNetwork {
class AccountInfo;
class PurchasePassTicketCommand;
class PurchaseStoreGiftPackItemCommand;
class PurchaseStoreItemCommand;
class PurchaseStorePetApparelGiftPackItemCommand;
}  // namespace GameNetwork
namespace GameUI {
class SimpleTipViewPresenter;
}

namespace GameLogic::IAPSystem {

class IRecordPurchasedHistoryLocalTxtHolder;

// Newest entry first, each sent again with its receipt; an entry the server confirms is removed. A refusal
// stops the step with "Recover credit purchase failed." and keeps that entry and the older ones; a request
// that failed for good ends the step with an Error line, keeping the entry. The step always ends.
class RecoverPurchasedDisconnectHistoryConditionalTriggerCommand : public GameNetwork::DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<IRecordPurchasedHistoryLocalTxtHolder, GameNetwork::AccountInfo,
                                  GameNetwork::PurchaseStoreGiftPackItemCommand,
                                  GameUI::SimpleTipViewPresenter, GameNetwork::PurchaseStoreItemCommand,
                                  GameNetwork::PurchaseStorePetApparelGiftPackItemCommand,
                                  GameNetwork::PurchasePassTicketCommand>;
  RecoverPurchasedDisconnectHistoryConditionalTriggerCommand(
      std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> history,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<GameNetwork::PurchaseStoreGiftPackItemCommand> giftPackCommand,
      std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
      std::shared_ptr<GameNetwork::PurchaseStoreItemCommand> storeItemCommand,
      std::shared_ptr<GameNetwork::PurchaseStorePetApparelGiftPackItemCommand> petApparelGiftPackCommand,
      std::shared_ptr<GameNetwork::PurchasePassTicketCommand> passTicketCommand);
  void ExecuteCommand() override;

 private:
  void ReplayNext_();
  void OnAnswer_(bool result);
  void Finish_();

  std::shared_ptr<IRecordPurchasedHistoryLocalTxtHolder> history_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameNetwork::PurchaseStoreGiftPackItemCommand> giftPackCommand_;
  std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter_;
  std::shared_ptr<GameNetwork::PurchaseStoreItemCommand> storeItemCommand_;
  std::shared_ptr<GameNetwork::PurchaseStorePetApparelGiftPackItemCommand> petApparelGiftPackCommand_;
  std::shared_ptr<GameNetwork::PurchasePassTicketCommand> passTicketCommand_;
  Engine::Subscription failureSubscription_;
};
ENGINE_DI_FACTORY_DECL(RecoverPurchasedDisconnectHistoryConditionalTriggerCommand)

}  // namespace GameLogic::IAPSystem
