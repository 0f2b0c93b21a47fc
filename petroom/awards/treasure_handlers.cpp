/*
 * Sends grants to the server and turns the end of each into one callback for the caller.
 * IncreaseTreasureHandler builds the award message, keeps the answer's result and, depending on
 * the kind, finishes at once or after a currency or bag refresh; yarn and silver vine go through
 * the currency handler instead. AwardAcquiredHandler stands in front of it: it claims the single
 * finished slot, sends, and passes the end on to its acquired action, while facilities and apparel
 * take their own collaborators. Callers register the acquired action before they grant, since
 * until then an end runs an empty default.
 */
#include "petroom/awards/treasure_handlers.h"

#include "apparel/apparel_bag.h"
#include "apparel/apparel_initializers.h"
#include "apparel/definitions/pet_apparel_define.h"
#include "engine/container/factory.h"
#include "facilities/facility_initializers.h"
#include "facilities/facility_queue_commands.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/logging/game_logger.h"
#include "network/account/account_info.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/room_object_commands.h"
#include "network/queued/queued_steps.h"
#include "petroom/awards/apparel_award_handlers.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petslots/select_pet_content.h"
#include "ui/currency/add_currency_handler.h"
#include "ui/tips/tip_presenters.h"

namespace GameLogic::PetRoomSystem {

namespace {
// The kinds of "AddTreasureAward".
enum TreasureItemType { kCoins = 0, kDiamonds = 1, kItem = 2, kApparel = 3 };
}  // namespace

// Only stores the collaborators; nothing is subscribed or sent before the first request.
IncreaseTreasureHandler::IncreaseTreasureHandler(
    std::shared_ptr<GameNetwork::AddTreasureAwardCommand> addTreasureAwardCommand,
    std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrencyDisplay,
    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
    std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBag,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<GameUI::SimpleTipViewPresenter> simpleTipViewPresenter,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler)
    : addTreasureAwardCommand_(std::move(addTreasureAwardCommand)),
      updateCurrencyDisplayQueueCommand_(std::move(updateCurrencyDisplay)),
      addCurrencyHandler_(std::move(addCurrencyHandler)),
      accountInfo_(std::move(accountInfo)),
      newApparelHintStatusHandler_(std::move(newApparelHintStatusHandler)),
      updatePetApparelBagQueueCommand_(std::move(updatePetApparelBag)),
      selectPetContent_(std::move(selectPetContent)),
      simpleTipViewPresenter_(std::move(simpleTipViewPresenter)),
      localizationTextHandler_(std::move(localizationTextHandler)) {}

// Common path of the kinds sent through AddTreasureAward. It follows one grant at a time, because
// the next call replaces answerSubscription_ and with it the listener for the earlier answer.
void IncreaseTreasureHandler::Send_(const GameNetwork::TreasureAward& award, std::function<void()> onAnswer) {
  // Accepted until the apparel step says otherwise, so that a refusal left over from an earlier
  // grant does not carry into this one.
  isLastGrantAccepted_ = true;
  answerSubscription_ = addTreasureAwardCommand_->SendAddTreasureAwardProtocol(
      accountInfo_->PlayerIdText(), award, [this, onAnswer = std::move(onAnswer)](auto answer) {
        // Heard once: later answers of the shared command are not this grant's. Ending the subscription
        // ends this listener, so its step is copied first.
        const auto step = onAnswer;
        // Stored before the subscription is dropped, as the captured this goes away with the
        // listener; the apparel step reads the value right afterwards.
        lastAnswerResult_ = answer->Result;
        answerSubscription_ = {};
        step();
      });
}

// The ids are captured by value, since the step runs when the answer arrives and not during this
// call. Pet 3, type 1, apparel 7 and amount 1 go out as TreasureItemType 3, ItemType 1, ItemID 7,
// TreasureItemCount 1 and SelectPetId 3.
void IncreaseTreasureHandler::SendIncreaseApparelToCat(int petId, int apparelType, int apparelId,
                                                       int amount) {
  GameNetwork::TreasureAward award;
  award.TreasureItemType = kApparel;
  award.ItemType = apparelType;
  award.ItemID = apparelId;
  award.TreasureItemCount = amount;
  award.SelectPetId = petId;
  Send_(award, [this, petId, apparelType, apparelId] {
    if (!lastAnswerResult_) {
      // Owned already or not the player's cat: nothing was granted, so nothing is marked new.
      Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "AddTreasureAward refused apparel " +
                                                                 std::to_string(apparelId) + " for pet " +
                                                                 std::to_string(petId));
      simpleTipViewPresenter_->SetTitle(localizationTextHandler_->GetTextByKey("AddApparelAwardFailed"));
      simpleTipViewPresenter_->Open();
      // Cleared before Finish_, because the finished action may ask IsLastGrantAccepted to decide
      // what to show.
      isLastGrantAccepted_ = false;
      Finish_();
      // Without this return a refused apparel would be marked new, and the grant would finish a
      // second time after the bag read.
      return;
    }
    newApparelHintStatusHandler_->AddNewApparelInData(petId, apparelType, apparelId);
    // The selection is asked for when the answer arrives, so the bag read can be that of another
    // cat than petId.
    updatePetApparelBagQueueCommand_->SetPetId(selectPetContent_->GetSelectPetID());
    // Registered before Execute, so that an end reached within that call is heard too.
    bagSubscription_ = updatePetApparelBagQueueCommand_->RegisterOnEndOfExecuted([this] { Finish_(); });
    updatePetApparelBagQueueCommand_->Execute();
  });
}

// Last stage of both coins and diamonds; as with the bag, the listener is in place before the
// command starts.
void IncreaseTreasureHandler::RefreshThenFinish_() {
  displaySubscription_ = updateCurrencyDisplayQueueCommand_->RegisterOnEndOfExecuted([this] { Finish_(); });
  updateCurrencyDisplayQueueCommand_->Execute();
}

// An amount of 100 goes out as TreasureItemType 0 with TreasureItemCount 100; the item and pet
// fields are not set.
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

// The kind travels in ItemID, not in ItemType, which only apparel fills: kind 5 with amount 2
// becomes TreasureItemType 2, ItemID 5 and TreasureItemCount 2.
void IncreaseTreasureHandler::SendIncreaseItemRequest(int itemKind, int amount) {
  GameNetwork::TreasureAward award;
  award.TreasureItemType = kItem;
  award.ItemID = itemKind;
  award.TreasureItemCount = amount;
  Send_(award, [this] { Finish_(); });
}

// Bypasses Send_ and so has to reset the accepted flag itself; otherwise an apparel refused
// earlier would still show as the last result.
void IncreaseTreasureHandler::SendIncreaseYarnRequest(int amount) {
  isLastGrantAccepted_ = true;
  // Hands over the finished action held at this moment, so RegisterIncreasedFinishedEvent has to
  // come before this request.
  addCurrencyHandler_->RegisterOnIncreasedFinished(onIncreasedFinished_);
  auto data = std::make_shared<GameUI::AddCurrencyAmountData>();
  data->Yarn = amount;
  addCurrencyHandler_->SendIncreaseCurrencyProtocol(data);
}

// Same steps as for yarn with another amount filled in, so a change to one path usually belongs in
// the other.
void IncreaseTreasureHandler::SendIncreaseSilverVineRequest(int amount) {
  isLastGrantAccepted_ = true;
  addCurrencyHandler_->RegisterOnIncreasedFinished(onIncreasedFinished_);
  auto data = std::make_shared<GameUI::AddCurrencyAmountData>();
  data->SilverVine = amount;
  addCurrencyHandler_->SendIncreaseCurrencyProtocol(data);
}

// The initializers follow the order of the member declarations, which differs from that of the
// parameters; members are constructed in declaration order whatever this list says.
AwardAcquiredHandler::AwardAcquiredHandler(
    std::shared_ptr<IncreaseTreasureHandler> increaseTreasureHandler,
    std::shared_ptr<FacilitySystem::NewFacilityHintHandler> newFacilityHintHandler,
    std::shared_ptr<GameNetwork::AddPlayerSceneObjectCommand> addPlayerSceneObjectCommand,
    std::shared_ptr<FacilitySystem::GetPlayerOwnedFacilityInfoQueueCommand>
        getPlayerOwnedFacilityInfoQueueCommand,
    std::shared_ptr<FacilitySystem::PlayerOwnedFacilityInfoInitializer> playerOwnedFacilityInfoInitializer,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
    std::shared_ptr<ApparelAcquiredHandler> apparelAcquiredHandler,
    std::shared_ptr<ApparelExchangeHandler> apparelExchangeHandler,
    std::shared_ptr<ApparelSpecialAwardCardPresenter> cardPresenter)
    : increaseTreasureHandler_(std::move(increaseTreasureHandler)),
      apparelAcquiredHandler_(std::move(apparelAcquiredHandler)),
      apparelExchangeHandler_(std::move(apparelExchangeHandler)),
      apparelSpecialAwardCardPresenter_(std::move(cardPresenter)),
      newFacilityHintHandler_(std::move(newFacilityHintHandler)),
      addPlayerSceneObjectCommand_(std::move(addPlayerSceneObjectCommand)),
      getPlayerOwnedFacilityInfoQueueCommand_(std::move(getPlayerOwnedFacilityInfoQueueCommand)),
      playerOwnedFacilityInfoInitializer_(std::move(playerOwnedFacilityInfoInitializer)),
      accountInfo_(std::move(accountInfo)) {}

// A chain of stages: the read-back starts only once the add was answered, and the acquired action
// runs only once the read-back has ended.
void AwardAcquiredHandler::AddFacility(int facilityId) {
  newFacilityHintHandler_->WriteNewFacility(facilityId);
  facilityAnswerSubscription_ = addPlayerSceneObjectCommand_->SendAddPlayerSceneObjectProtocol(
      accountInfo_->PlayerIdText(), facilityId, [this](auto) {
        facilityRefreshSubscription_ =
            getPlayerOwnedFacilityInfoQueueCommand_->RegisterOnEndOfExecuted([this] {
              // Runs before the acquired action, so that a caller who looks at the owned
              // facilities there finds them initialized from the new read.
              playerOwnedFacilityInfoInitializer_->InitializePlayerOwnedFacilityInfo();
              onAcquired_();
            });
        getPlayerOwnedFacilityInfoQueueCommand_->Execute();
      });
}

// The definition is captured by value, because the event may fire after this call has returned and
// the caller's object is gone.
void AwardAcquiredHandler::AcquiredApparel(int petId, const ApparelSystem::PetApparelDefine& apparelDefine) {
  apparelAcquiredHandler_->RegisterOnAcquiredEvent([this, apparelDefine] {
    // Read when the event fires, not when the grant is sent. A refusal skips the card but still
    // ends in the acquired action.
    if (increaseTreasureHandler_->IsLastGrantAccepted()) {
      apparelSpecialAwardCardPresenter_->DisplayApparelAwardWindow(apparelDefine);
    }
    onAcquired_();
  });
  apparelAcquiredHandler_->AcquiredApparel(petId, apparelDefine);
}

// The event leads straight to the acquired action; a caller who must know about a refusal asks
// IsLastAwardAccepted there.
void AwardAcquiredHandler::AcquiredApparel(int petId, int apparelId, int amount) {
  apparelAcquiredHandler_->RegisterOnAcquiredEvent([this] { onAcquired_(); });
  apparelAcquiredHandler_->AcquiredApparel(petId, apparelId, amount);
}

// Kept by the apparel handler, so it does not replace the acquired action; register it before
// AcquiredApparel.
void AwardAcquiredHandler::RegisterOnExchangedApparelEvent(std::function<void()> action) {
  apparelAcquiredHandler_->RegisterOnExchangedEvent(std::move(action));
}

// The end of an exchange arrives at the same acquired action as a grant, so the caller needs no
// further callback.
void AwardAcquiredHandler::ExchangeApparel(const ApparelSystem::PetApparelDefine& apparelDefine) {
  apparelExchangeHandler_->RegisterOnExchangeEnd([this] { onAcquired_(); });
  apparelExchangeHandler_->ExchangeExistingApparel(apparelDefine);
}

// Read it before granting again, since the next treasure request sets the flag back to true.
bool AwardAcquiredHandler::IsLastAwardAccepted() const {
  return increaseTreasureHandler_->IsLastGrantAccepted();
}

// Repeated for each treasure request, because the slot holds one action and another holder of the
// treasure handler may have filled it. The lambda looks onAcquired_ up when it runs, so an action
// registered while the grant is pending is the one called.
void AwardAcquiredHandler::Listen_() {
  increaseTreasureHandler_->RegisterIncreasedFinishedEvent([this] { onAcquired_(); });
}

// Listens before sending, as the other treasure grants do; an answer that came at once would
// otherwise reach the slot's previous action.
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

// The order matters here for one more reason: the yarn request passes the finished action on as it
// sends, so listening afterwards would come too late.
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
