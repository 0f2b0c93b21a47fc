#include "bubbles/pet_bubble_facade.h"

#include "bubbles/activation/repeat_open_pet_bubble_game_handler.h"
#include "bubbles/games/pet_bubble_games.h"
#include "bubbles/pet_award_credit_event_handler.h"
#include "bubbles/pet_bubble_presenter.h"
#include "engine/container/factory.h"
#include "network/serverdata/server_clock.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"

namespace GameLogic::PetBubbleSystem {

PetBubbleFacade::PetBubbleFacade(
    std::shared_ptr<PetAwardCreditEventHandler> petAwardCreditEventHandler,
    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
    std::shared_ptr<PetBubblePresenter> petBubblePresenter,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
    std::shared_ptr<GameNetwork::GetServerTimeQueueCommand> getServerTimeQueueCommand,
    std::shared_ptr<GameNetwork::ApplicationGettingCorrectTimePresenter> correctTime,
    std::shared_ptr<RepeatOpenPetBubbleGameHandler> repeatOpenPetBubbleGameHandler,
    std::shared_ptr<PetBubbleGameHandler> petBubbleGameHandler,
    std::shared_ptr<PreparingPetBubbleGameStartProcessor> preparingProcessor,
    std::shared_ptr<PetBubbleGameDrawer> petBubbleGameDrawer)
    : petAwardCreditEventHandler_(std::move(petAwardCreditEventHandler)),
      petRoomModel_(std::move(petRoomModel)),
      petBubblePresenter_(std::move(petBubblePresenter)),
      petViews_(std::move(petViews)),
      getServerTimeQueueCommand_(std::move(getServerTimeQueueCommand)),
      correctTime_(std::move(correctTime)),
      repeatOpenPetBubbleGameHandler_(std::move(repeatOpenPetBubbleGameHandler)),
      petBubbleGameHandler_(std::move(petBubbleGameHandler)),
      preparingProcessor_(std::move(preparingProcessor)),
      petBubbleGameDrawer_(std::move(petBubbleGameDrawer)) {}

PetBubbleFacade::~PetBubbleFacade() = default;

void PetBubbleFacade::SetUp() {
  petAwardCreditEventHandler_->SetUp();
  petBubbleGameHandler_->SetUp();
  petBubbleGameDrawer_->SetUp();
  // Each slot's coin bubble taps that slot's model, looked up once.
  const auto models = petRoomModel_->GetPetModels();
  for (std::size_t slot = 0; slot < models.size(); ++slot) {
    const int index = static_cast<int>(slot);
    petBubblePresenter_->RegisterCreditBubbleClickEvent(
        index, lifetime_.Guard([this, index, pet = models[slot]] { OnCoinBubbleTapped_(index, pet); }));
  }
  const auto& pets = petViews_->GetAllPetPresenters();
  for (std::size_t slot = 0; slot < pets.size(); ++slot)
    petBubblePresenter_->SetPetTransform(static_cast<int>(slot), pets[slot]->GetBubbleAnchorTransform());
}

void PetBubbleFacade::OnCoinBubbleTapped_(int slot, const std::shared_ptr<PetRoomSystem::PetModel>& pet) {
  petBubblePresenter_->PlayCoinBubbleButtonClickedSound();
  if (correctTime_->AlreadyGetServerTimeAfterOnFocus()) {
    petAwardCreditEventHandler_->ClickPetAwardCreditButtonEvent(slot, pet);
    return;
  }
  // The due test needs a server time fetched since the app last came back.
  serverTimeEnd_ = getServerTimeQueueCommand_->RegisterOnEndOfExecuted(
      [this, slot, pet] { petAwardCreditEventHandler_->ClickPetAwardCreditButtonEvent(slot, pet); });
  getServerTimeQueueCommand_->Execute();
}

void PetBubbleFacade::OnUpdate(float deltaTime) {
  petBubbleGameHandler_->OnUpdate(deltaTime);
  repeatOpenPetBubbleGameHandler_->OnUpdate(deltaTime);
  preparingProcessor_->OnUpdate(deltaTime);
}

void PetBubbleFacade::StartBubbleTimer() {
  repeatOpenPetBubbleGameHandler_->StartTimer();
  petAwardCreditEventHandler_->StartInvokeOpenBubbleEvent();
}

void PetBubbleFacade::StopBubbleGameTimer() { repeatOpenPetBubbleGameHandler_->StopTimer(); }

void PetBubbleFacade::ResetBubbleOpenEventWithApplicationFocus() {
  petAwardCreditEventHandler_->ResetBubbleOpenTimeEvent();
}

void PetBubbleFacade::ResetOpenCreditBubbleEvent() {
  petAwardCreditEventHandler_->ResetBubbleOpenTimeEvent();
}

void PetBubbleFacade::RegulateConversationBubbleEvent() {
  repeatOpenPetBubbleGameHandler_->RegulateRemainTime();
}

ENGINE_DI_FACTORY(PetBubbleFacade)

}  // namespace GameLogic::PetBubbleSystem
