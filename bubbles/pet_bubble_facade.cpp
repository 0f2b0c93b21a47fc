/*
 * Joins the parts of the bubble system and passes taps and end events from one to the next. A
 * conversation tap draws a game, prepares the room, plays and then runs the intimacy reward, after
 * which the timer for the next bubble starts. A coin tap goes to the coin handler, if need be
 * after fetching the server time. SetUp does the wiring and needs the room's models and pet
 * presenters to be in place; StartBubbleTimer then sets both kinds of bubble going.
 */
#include "bubbles/pet_bubble_facade.h"

#include "bubbles/activation/repeat_open_pet_bubble_game_handler.h"
#include "bubbles/games/pet_bubble_games.h"
#include "bubbles/pet_award_credit_event_handler.h"
#include "bubbles/pet_bubble_presenter.h"
#include "bubbles/reward/increase_pet_bubble_game_intimacy_processor.h"
#include "engine/container/factory.h"
#include "network/serverdata/server_clock.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "tutorial/bubble/tutorial_bubble.h"
#include "ui/backkey/escape_observers.h"

namespace GameLogic::PetBubbleSystem {

// Only takes over the dependencies; no event is registered before SetUp.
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
    std::shared_ptr<PetBubbleGameDrawer> petBubbleGameDrawer,
    std::shared_ptr<IncreasePetBubbleGameIntimacyProcessor> intimacyProcessor,
    std::shared_ptr<TutorialSystem::TutorialBubbleHandler> tutorialBubbleHandler,
    std::shared_ptr<GameUI::BubbleGameEscapeObserver> escapeObserver,
    std::shared_ptr<PetRoomSystem::PetInRoomAmountSetting> petInRoomAmount)
    : petAwardCreditEventHandler_(std::move(petAwardCreditEventHandler)),
      petRoomModel_(std::move(petRoomModel)),
      petBubblePresenter_(std::move(petBubblePresenter)),
      petViews_(std::move(petViews)),
      getServerTimeQueueCommand_(std::move(getServerTimeQueueCommand)),
      correctTime_(std::move(correctTime)),
      repeatOpenPetBubbleGameHandler_(std::move(repeatOpenPetBubbleGameHandler)),
      petBubbleGameHandler_(std::move(petBubbleGameHandler)),
      preparingProcessor_(std::move(preparingProcessor)),
      petBubbleGameDrawer_(std::move(petBubbleGameDrawer)),
      intimacyProcessor_(std::move(intimacyProcessor)),
      tutorialBubbleHandler_(std::move(tutorialBubbleHandler)),
      escapeObserver_(std::move(escapeObserver)),
      petInRoomAmount_(std::move(petInRoomAmount)) {}

PetBubbleFacade::~PetBubbleFacade() = default;

// The parts are set up first, and only then are their events registered.
void PetBubbleFacade::SetUp() {
  petAwardCreditEventHandler_->SetUp();
  petBubbleGameHandler_->SetUp();
  petBubbleGameDrawer_->SetUp();
  tutorialBubbleHandler_->SetUp();
  // Each slot's coin bubble taps that slot's model, looked up once.
  const auto models = petRoomModel_->GetPetModels();
  // The position in the list serves as the slot number, so the first model belongs to bubble 0.
  // The lambda holds its own share of the model.
  for (std::size_t slot = 0; slot < models.size(); ++slot) {
    const int index = static_cast<int>(slot);
    petBubblePresenter_->RegisterCreditBubbleClickEvent(
        index, lifetime_.Guard([this, index, pet = models[slot]] { OnCoinBubbleTapped_(index, pet); }));
  }
  // Anchors go by position too: bubble n gets the anchor of the nth presenter, so this list has to
  // be in slot order like the models.
  const auto& pets = petViews_->GetAllPetPresenters();
  for (std::size_t slot = 0; slot < pets.size(); ++slot)
    petBubblePresenter_->SetPetTransform(static_cast<int>(slot), pets[slot]->GetBubbleAnchorTransform());
  // Counts up to the room's pet amount instead of the models' number, since these taps capture
  // just the slot and the game is chosen when the tap comes.
  for (int slot = 0; slot < petInRoomAmount_->PetAmount; ++slot) {
    petBubblePresenter_->RegisterConversationBubbleClickEvent(
        slot, lifetime_.Guard([this, slot] { OnConversationBubbleTapped_(slot); }));
  }
  // A prepared room starts the drawn game; its end starts the reward; the reward's end arms the next bubble.
  prepareEnd_ = preparingProcessor_->RegisterOnEndOfPrepareGameStartEvent(
      [this] { petBubbleGameHandler_->GameStart(); });
  // Both results are passed on as they are; whether a false one earns anything is for the intimacy
  // processor to decide.
  gameEnd_ = petBubbleGameHandler_->RegisterOnPetBubbleGameEndEvent(
      [this](bool result) { intimacyProcessor_->PerformanceIncreaseFlowAfterCheck(result); });
  flowEnd_ = intimacyProcessor_->RegisterOnFlowEndEvent([this] { OnIncreaseIntimacyEnd_(); });
}

void PetBubbleFacade::OnConversationBubbleTapped_(int slot) {
  // Drawn once per tap and shared, so that the game, the preparation and the reward agree on the
  // type.
  const PetBubbleGameType type = petBubbleGameDrawer_->DrawPetBubbleGame(slot);
  petBubbleGameHandler_->SetBubbleGameState(slot, type);
  preparingProcessor_->SetBubbleGameState(slot, type);
  intimacyProcessor_->SetBubbleGameState(slot, type);
  // Must follow the three SetBubbleGameState calls: the end of the preparation starts the game,
  // and the game's end starts the reward, so each needs its slot and type by then.
  preparingProcessor_->PreparingGameStart();
  escapeObserver_->StartBubbleGame();
}

void PetBubbleFacade::OnIncreaseIntimacyEnd_() {
  // Started before the listeners are told, so a listener that calls StopBubbleGameTimer has the
  // last word and the timer stays stopped.
  repeatOpenPetBubbleGameHandler_->StartTimer();
  onIncreaseIntimacyEndEvent_.Invoke();
}

void PetBubbleFacade::PerformanceTutorialIncreaseFlow(int petSlotIndex, int intimacy) {
  // Enters at the reward with a given slot and amount, skipping the draw, the preparation and the
  // game.
  intimacyProcessor_->PerformanceTutorialIncreaseFlow(petSlotIndex, intimacy);
}

Engine::Subscription PetBubbleFacade::RegisterOnPetRoomLevelUpEvent(std::function<void()> action) {
  // The subscription goes to the caller; the facade keeps none of it.
  return intimacyProcessor_->RegisterOnPetRoomLevelUpEvent(std::move(action));
}

void PetBubbleFacade::OnCoinBubbleTapped_(int slot, const std::shared_ptr<PetRoomSystem::PetModel>& pet) {
  // Played before the time check, so the tap is heard at once even when the server time still has
  // to be fetched.
  petBubblePresenter_->PlayCoinBubbleButtonClickedSound();
  if (correctTime_->AlreadyGetServerTimeAfterOnFocus()) {
    petAwardCreditEventHandler_->ClickPetAwardCreditButtonEvent(slot, pet);
    return;
  }
  // The due test needs a server time fetched since the app last came back.
  serverTimeEnd_ = getServerTimeQueueCommand_->RegisterOnEndOfExecuted(
      [this, slot, pet] { petAwardCreditEventHandler_->ClickPetAwardCreditButtonEvent(slot, pet); });
  // Called after the registration, so an answer that comes during the call is not missed.
  getServerTimeQueueCommand_->Execute();
}

void PetBubbleFacade::OnUpdate(float deltaTime) {
  // Updated before the intimacy processor: if the game ends in this call, the reward flow it
  // starts already gets this frame's time. The preparation comes last, so a game it starts here
  // has its first update in the next frame.
  petBubbleGameHandler_->OnUpdate(deltaTime);
  repeatOpenPetBubbleGameHandler_->OnUpdate(deltaTime);
  intimacyProcessor_->OnUpdate(deltaTime);
  preparingProcessor_->OnUpdate(deltaTime);
}

void PetBubbleFacade::StartBubbleTimer() {
  repeatOpenPetBubbleGameHandler_->StartTimer();
  // Also unlocks the coin handler's resets; until this has run, the two reset methods below have
  // no effect.
  petAwardCreditEventHandler_->StartInvokeOpenBubbleEvent();
}

// Stops the conversation bubbles' timer alone; the coin timers are left as they are.
void PetBubbleFacade::StopBubbleGameTimer() { repeatOpenPetBubbleGameHandler_->StopTimer(); }

void PetBubbleFacade::ResetBubbleOpenEventWithApplicationFocus() {
  // Coin timers advance by the deltaTime they are fed, so time spent without updates is not
  // counted; the reset measures them anew from the server time.
  petAwardCreditEventHandler_->ResetBubbleOpenTimeEvent();
}

void PetBubbleFacade::ResetOpenCreditBubbleEvent() {
  petAwardCreditEventHandler_->ResetBubbleOpenTimeEvent();
}

void PetBubbleFacade::RegulateConversationBubbleEvent() {
  // Concerns the conversation timer alone; the coin bubbles are corrected by the resets above.
  repeatOpenPetBubbleGameHandler_->RegulateRemainTime();
}

ENGINE_DI_FACTORY(PetBubbleFacade)

}  // namespace GameLogic::PetBubbleSystem
