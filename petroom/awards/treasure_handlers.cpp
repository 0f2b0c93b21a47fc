#include "petroom/awards/treasure_handlers.h"

#include "engine/container/factory.h"
#include "facilities/facility_initializers.h"
#include "facilities/facility_queue_commands.h"
#include "network/account/account_info.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/room_object_commands.h"
#include "network/queued/queued_steps.h"
#include "ui/currency/add_currency_handler.h"

namespace GameLogic::PetRoomSystem {

namespace {
// The kinds of "AddTreasureAward".
enum TreasureItemType { kCoins = 0, kDiamonds = 1, kItem = 2 };
}  // namespace

IncreaseTreasureHandler::IncreaseTreasureHandler(
    std::shared_ptr<GameNetwork::AddTreasureAwardCommand> addTreasureAwardCommand,
    std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplay,
    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler, std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : addTreasureAwardCommand_(std::move(addTreasureAwardCommand)),
      updateCurrencyDisplayQueueCommand_(std::move(updateCurrencyDisplay)),
      addCurrencyHandler_(std::move(addCurrencyHandler)),
      accountInfo_(std::move(accountInfo)) {}

void IncreaseTreasureHandler::Send_(const GameNetwork::TreasureAward& award, std::function<void()> onAnswer) {
  answerSubscription_ = addTreasureAwardCommand_->SendAddTreasureAwardProtocol(
      accountInfo_->PlayerIdText(), award, [this, onAnswer = std::move(onAnswer)](auto) {
        // Heard once: later answers of the shared command are not this grant's. Ending the subscription
        // ends this listener, so its step is copied first.
        const auto step = onAnswer;
        answerSubscription_ = {};
        step();
      });
}

void IncreaseTreasureHandler::RefreshThenFinish_() {
  displaySubscription_ = updateCurrencyDisplayQueueCommand_->RegisterOnEndOfExecuted([this] { Finish_(); });
  updateCurrencyDisplayQueueCommand_->Execute();
}

void IncreaseTreasureHandler::SendIncreaseCreditRequest(int amount) {
  GameNetwork::TreasureAward award;
  award.TreasureItemType = kCoins;
  award.TreasureItemCount = amount;
  Send_(award, [this] { RefreshThenFinish_(); });
}

void IncreaseTreasureHandler::SendIncreaseDiamondRequest(int amount) {
  GameNetwork::TreasureAward award;
  award.TreasureItemType = kDiamonds;
  award.TreasureItemCount = amount;
  Send_(award, [this] { RefreshThenFinish_(); });
}

void IncreaseTreasureHandler::SendIncreaseItemRequest(int itemKind, int amount) {
  GameNetwork::TreasureAward award;
  award.TreasureItemType = kItem;
  award.ItemID = itemKind;
  award.TreasureItemCount = amount;
  Send_(award, [this] { Finish_(); });
}

void IncreaseTreasureHandler::SendIncreaseYarnRequest(int amount) {
  addCurrencyHandler_->RegisterOnIncreasedFinished(onIncreasedFinished_);
  auto data = std::make_shared<GameUI::AddCurrencyAmountData>();
  data->Yarn = amount;
  addCurrencyHandler_->SendIncreaseCurrencyProtocol(data);
}

void IncreaseTreasureHandler::SendIncreaseSilverVineRequest(int amount) {
  addCurrencyHandler_->RegisterOnIncreasedFinished(onIncreasedFinished_);
  auto data = std::make_shared<GameUI::AddCurrencyAmountData>();
  data->SilverVine = amount;
  addCurrencyHandler_->SendIncreaseCurrencyProtocol(data);
}

AwardAcquiredHandler::AwardAcquiredHandler(
    std::shared_ptr<IncreaseTreasureHandler> increaseTreasureHandler,
    std::shared_ptr<FacilitySystem::NewFacilityHintHandler> newFacilityHintHandler,
    std::shared_ptr<GameNetwork::AddPlayerSceneObjectCommand> addPlayerSceneObjectCommand,
    std::shared_ptr<FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand> getPlayerOwnedFacilityInfoQueueCommand,
    std::shared_ptr<FacilitySystem::PlayerOwnedFacilityInfoInitializer> playerOwnedFacilityInfoInitializer,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : increaseTreasureHandler_(std::move(increaseTreasureHandler)),
      newFacilityHintHandler_(std::move(newFacilityHintHandler)),
      addPlayerSceneObjectCommand_(std::move(addPlayerSceneObjectCommand)),
      getPlayerOwnedFacilityInfoQueueCommand_(std::move(getPlayerOwnedFacilityInfoQueueCommand)),
      playerOwnedFacilityInfoInitializer_(std::move(playerOwnedFacilityInfoInitializer)),
      accountInfo_(std::move(accountInfo)) {}

void AwardAcquiredHandler::AddFacility(int facilityId) {
  newFacilityHintHandler_->WriteNewFacility(facilityId);
  facilityAnswerSubscription_ = addPlayerSceneObjectCommand_->SendAddPlayerSceneObjectProtocol(
      accountInfo_->PlayerIdText(), facilityId, [this](auto) {
        facilityRefreshSubscription_ = getPlayerOwnedFacilityInfoQueueCommand_->RegisterOnEndOfExecuted([this] {
          playerOwnedFacilityInfoInitializer_->InitializePlayerOwnedFacilityInfo();
          onAcquired_();
        });
        getPlayerOwnedFacilityInfoQueueCommand_->Execute();
      });
}

void AwardAcquiredHandler::Listen_() {
  increaseTreasureHandler_->RegisterIncreasedFinishedEvent([this] { onAcquired_(); });
}

void AwardAcquiredHandler::AddCoin(int amount) {
  Listen_();
  increaseTreasureHandler_->SendIncreaseCreditRequest(amount);
}

void AwardAcquiredHandler::AddDiamond(int amount) {
  Listen_();
  increaseTreasureHandler_->SendIncreaseDiamondRequest(amount);
}

void AwardAcquiredHandler::AddItem(int itemKind, int amount) {
  Listen_();
  increaseTreasureHandler_->SendIncreaseItemRequest(itemKind, amount);
}

void AwardAcquiredHandler::AddYarn(int amount) {
  Listen_();
  increaseTreasureHandler_->SendIncreaseYarnRequest(amount);
}

void AwardAcquiredHandler::AddSilverVine(int amount) {
  Listen_();
  increaseTreasureHandler_->SendIncreaseSilverVineRequest(amount);
}

ENGINE_DI_FACTORY(IncreaseTreasureHandler)
ENGINE_DI_FACTORY(AwardAcquiredHandler)

}  // namespace GameLogic::PetRoomSystem
