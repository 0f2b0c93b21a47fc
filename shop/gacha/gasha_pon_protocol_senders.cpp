#include "shop/gacha/gasha_pon_protocol_senders.h"

#include "apparel/apparel_bag.h"
#include "engine/container/factory.h"
#include "network/account/account_info.h"
#include "network/commands/apparel_commands.h"
#include "network/queued/queued_steps.h"
#include "ui/currency/add_currency_handler.h"

namespace GameLogic::IAPSystem {

PurchaseDrawApparelProtocolSender::PurchaseDrawApparelProtocolSender(
    std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplayQueueCommand,
    std::shared_ptr<GameNetwork::AddPlayerPetItemsAndCurrencyCommand> addPlayerPetItemsAndCurrencyCommand,
    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
    std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBagQueueCommand,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : updateCurrencyDisplayQueueCommand_(std::move(updateCurrencyDisplayQueueCommand)),
      addPlayerPetItemsAndCurrencyCommand_(std::move(addPlayerPetItemsAndCurrencyCommand)),
      addCurrencyHandler_(std::move(addCurrencyHandler)),
      updatePetApparelBagQueueCommand_(std::move(updatePetApparelBagQueueCommand)),
      accountInfo_(std::move(accountInfo)) {}

void PurchaseDrawApparelProtocolSender::SendProtocol(const DrawApparelProtocolData& data) {
  data_ = data;
  displaySubscription_ =
      updateCurrencyDisplayQueueCommand_->RegisterOnEndOfExecuted([this] { SendResults_(); });
  updateCurrencyDisplayQueueCommand_->Execute();
}

void PurchaseDrawApparelProtocolSender::SendResults_() {
  GameNetwork::AddPlayerPetItemsAndCurrencyPackage package;
  package.PlayerID = accountInfo_->PlayerIdText();
  package.PetID = data_.PetId;
  package.Apparels = data_.AddNewApparelId;
  package.Credits = data_.AddCurrencyAmountData.Coin;
  package.Diamonds = data_.AddCurrencyAmountData.Diamond;
  answerSubscription_ = addPlayerPetItemsAndCurrencyCommand_->SendAddPlayerPetItemsAndCurrencyProtocol(
      package, [this](std::shared_ptr<GameNetwork::AddPlayerPetItemsAndCurrencyResultPackage> reply) {
        OnAnswer_(reply->PetID, reply->Result);
      });
}

void PurchaseDrawApparelProtocolSender::OnAnswer_(int petId, bool taken) {
  const auto& sums = data_.AddCurrencyAmountData;
  if (sums.Yarn <= 0 && sums.SilverVine <= 0) return Refresh_(petId, taken);
  auto owed = std::make_shared<GameUI::AddCurrencyAmountData>();
  owed->Yarn = sums.Yarn;
  owed->SilverVine = sums.SilverVine;
  addCurrencyHandler_->RegisterOnIncreasedFinished([this, petId, taken] { Refresh_(petId, taken); });
  addCurrencyHandler_->SendIncreaseCurrencyProtocol(owed);
}

void PurchaseDrawApparelProtocolSender::Refresh_(int petId, bool taken) {
  addCurrencyHandler_->RegisterOnIncreasedFinished([] {});
  if (!taken) return End_();
  bagSubscription_ = updatePetApparelBagQueueCommand_->RegisterOnEndOfExecuted([this] { End_(); });
  updatePetApparelBagQueueCommand_->SetPetId(petId);
  updatePetApparelBagQueueCommand_->Execute();
}

void PurchaseDrawApparelProtocolSender::End_() {
  auto end = onSendProtocolEnd_;
  end();
}

ENGINE_DI_FACTORY(PurchaseDrawApparelProtocolSender)

}  // namespace GameLogic::IAPSystem
