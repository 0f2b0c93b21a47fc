/*
 * Decides whether an awarded apparel is granted or paid out. The acquired handler refreshes the
 * cat's bag, checks ownership when that ends, and then either sends the grant or calls the
 * exchanged action. The exchange handler shows the card and adds the currency, but nothing here
 * links the two: the caller does so through the registered actions. Those actions must be
 * registered before the calls that use them.
 */
#include "petroom/awards/apparel_award_handlers.h"

#include "apparel/apparel_bag.h"
#include "apparel/apparel_initializers.h"
#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "petroom/awards/apparel_special_award_card_presenter.h"
#include "petroom/awards/treasure_handlers.h"
#include "ui/currency/add_currency_handler.h"

namespace GameLogic::PetRoomSystem {

ApparelAcquiredHandler::ApparelAcquiredHandler(
    std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder,
    std::shared_ptr<ApparelSystem::PetApparelBagProtocolHolder> petApparelBag,
    std::shared_ptr<ApparelSystem::UpdatePetApparelBagQueueCommand> updatePetApparelBag,
    std::shared_ptr<IncreaseTreasureHandler> increaseTreasureHandler,
    std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> apparelHintHandler)
    : petApparelInfoFinder_(std::move(petApparelInfoFinder)),
      petApparelBagProtocolHolder_(std::move(petApparelBag)),
      updatePetApparelBagQueueCommand_(std::move(updatePetApparelBag)),
      increaseTreasureHandler_(std::move(increaseTreasureHandler)),
      openSelectPetNewApparelHintHandler_(std::move(apparelHintHandler)) {}

// Resolves the id to its definition and hands over to the other overload.
void ApparelAcquiredHandler::AcquiredApparel(int petId, int apparelId, int /*amount*/) {
  AcquiredApparel(petId, petApparelInfoFinder_->FindApparelDefine(apparelId));
}

void ApparelAcquiredHandler::AcquiredApparel(int petId,
                                             const ApparelSystem::PetApparelDefine& apparelDefine) {
  updatePetApparelBagQueueCommand_->SetPetId(petId);
  // Registered before Execute so that an early finish is not missed. The lambda copies the
  // definition, since the caller's reference may be gone by then, but it holds a plain this, so
  // the handler must outlive the update.
  bagSubscription_ = updatePetApparelBagQueueCommand_->RegisterOnEndOfExecuted(
      [this, petId, apparelDefine] { OnUpdateFinishedAcquireApparel(petId, apparelDefine); });
  updatePetApparelBagQueueCommand_->Execute();
}

void ApparelAcquiredHandler::OnUpdateFinishedAcquireApparel(
    int petId, const ApparelSystem::PetApparelDefine& apparelDefine) {
  // Meaningful only after the bag update; an older bag could miss an apparel the cat already owns.
  if (petApparelBagProtocolHolder_->IsApparelContain(petId, apparelDefine.apparelType,
                                                     apparelDefine.apparelId)) {
    // Pays nothing itself; the registered action has to start the exchange.
    onExchanged_();
    return;
  }
  // The finish action is in place before the request goes out, and the amount sent is 1.
  increaseTreasureHandler_->RegisterIncreasedFinishedEvent(onAcquired_);
  increaseTreasureHandler_->SendIncreaseApparelRequest(petId, static_cast<int>(apparelDefine.apparelType),
                                                       apparelDefine.apparelId, 1);
  openSelectPetNewApparelHintHandler_->CheckPetRoomUIApparelHint();
}

ApparelExchangeHandler::ApparelExchangeHandler(
    std::shared_ptr<ApparelSpecialAwardCardPresenter> cardPresenter,
    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler)
    : apparelSpecialAwardCardPresenter_(std::move(cardPresenter)),
      addCurrencyHandler_(std::move(addCurrencyHandler)) {}

void ApparelExchangeHandler::ExchangeExistingApparel(const ApparelSystem::PetApparelDefine& apparelDefine) {
  Logging::GameLogger::Log(Logging::LogLevelEnum::Debug, "apparel is already owned");
  apparelSpecialAwardCardPresenter_->DisplayExchangeApparel(apparelDefine);
  // The end action follows the currency grant, not the card display, and is registered before
  // sending.
  addCurrencyHandler_->RegisterOnIncreasedFinished(onExchangeEnd_);
  // Queues the definition's own currency type and amount, which the next call then sends.
  addCurrencyHandler_->AddCurrencyQueueData({apparelDefine.CurrencyType, apparelDefine.CurrencyAmount});
  addCurrencyHandler_->SendQueueCurrencyProtocol();
}

ENGINE_DI_FACTORY(AddPlayerPetApparelRequestPackageHolder)
ENGINE_DI_FACTORY(ApparelAcquiredHandler)
ENGINE_DI_FACTORY(ApparelExchangeHandler)

}  // namespace GameLogic::PetRoomSystem
