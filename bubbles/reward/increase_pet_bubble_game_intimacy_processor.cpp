/*
 * Runs what follows a bubble game, from the returned room view to the filled level bar.
 * SetBubbleGameState must come first, since the later steps work on the slot, pet and game type it
 * stores. PerformanceIncreaseFlowAfterCheck then starts the gain effect and a chain of requests,
 * each step registering the next before it executes, and two flags let whichever side finishes
 * last call StartBar_. The bar's values drive the level display and may start the stars and the
 * room upgrade, which are timed by eventInvoker_ and so need OnUpdate. The tutorial entry skips
 * the requests and goes from effect to bar.
 */
#include "bubbles/reward/increase_pet_bubble_game_intimacy_processor.h"

#include <algorithm>
#include <cmath>

#include "achievements/achievement_status.h"
#include "ads/addition_number_effect_handler.h"
#include "bubbles/activation/pet_bubble_activation.h"
#include "bubbles/conversation/conversation_intimacy_calculator.h"
#include "bubbles/reward/increase_pet_intimacy_effect.h"
#include "engine/container/factory.h"
#include "network/holders/protocol_holders.h"
#include "network/queued/queued_steps.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/holders/pet_room_ui_switcher.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/pet_room_model.h"
#include "petroom/pet_room_queue_commands.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_level_up_performance_trigger.h"
#include "petroom/roomlevel/pet_room_presenter.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petslots/select_pet_presenter.h"
#include "petslots/unlocking/lock_pet_slot_facade.h"
#include "ui/backkey/escape_observers.h"
#include "ui/cameras/camera_switcher.h"
#include "ui/cameras/pet_camera.h"
#include "ui/network/pet_room_block.h"

namespace GameLogic::PetBubbleSystem {

using GameFramework::Timer::Action;
using Processor = IncreasePetBubbleGameIntimacyProcessor;

// The braces fill Room and Requests by position, so the arguments must stay in the order in which
// those structs declare their fields.
IncreasePetBubbleGameIntimacyProcessor::IncreasePetBubbleGameIntimacyProcessor(
    std::shared_ptr<IncreasePetIntimacyEffectPresenter> effect,
    std::shared_ptr<ConversationIntimacyCalculator> calculator,
    std::shared_ptr<PerformanceIncreaseIntimacyChecker> checker,
    std::shared_ptr<PetRoomSystem::PetLevelUpgradeInfoParser> levelUpgradeParser,
    std::shared_ptr<GameUI::IPetRoomBlock> roomBlock,
    std::shared_ptr<GameUI::BubbleGameEscapeObserver> escapeObserver,
    std::shared_ptr<PetBubbleActivator> activator,
    std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> uiSwitcher,
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchSwitcher,
    std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher, std::shared_ptr<GameUI::PetCamera> petCamera,
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
    std::shared_ptr<PetRoomSystem::PetRoomPresenter> roomPresenter,
    std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> roomLevelUI,
    std::shared_ptr<PetRoomSystem::PetRoomLevelUpPerformanceTrigger> levelUpTrigger,
    std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPet,
    std::shared_ptr<AdsSystem::AdditionNumberEffectHandler> countUp,
    std::shared_ptr<GameNetwork::AddPetInteractiveCountRecordQueueCommand> interactiveCount,
    std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> intimacyHolder,
    std::shared_ptr<GameNetwork::AddPlayerPetIntimacyQueueCommand> addIntimacy,
    std::shared_ptr<GameNetwork::AddPlayerPetIntimacyProtocolHolder> addIntimacyReply,
    std::shared_ptr<PetRoomSystem::IncreasePetLevelHolder> levelHolder,
    std::shared_ptr<PetRoomSystem::AddPetRoomEXPQueueCommand> addRoomExp,
    std::shared_ptr<PetRoomSystem::GetPetRoomInfoQueueCommand> getRoomInfo,
    std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> roomInfo,
    std::shared_ptr<PetSlotSystem::ILockPetSlotFacade> lockPetSlot,
    std::shared_ptr<AchievementSystem::CheckAchievementStatusCommandTrigger> achievementCheck)
    : effect_(std::move(effect)),
      calculator_(std::move(calculator)),
      checker_(std::move(checker)),
      levelUpgradeParser_(std::move(levelUpgradeParser)),
      room_{std::move(roomBlock),      std::move(escapeObserver), std::move(activator),
            std::move(uiSwitcher),     std::move(touchSwitcher),  std::move(cameraSwitcher),
            std::move(petCamera),      std::move(petViews),       std::move(petList),
            std::move(petRoomModel),   std::move(roomPresenter),  std::move(roomLevelUI),
            std::move(levelUpTrigger), std::move(selectPet),      std::move(countUp)},
      requests_{std::move(interactiveCount), std::move(intimacyHolder), std::move(addIntimacy),
                std::move(addIntimacyReply), std::move(levelHolder),    std::move(addRoomExp),
                std::move(getRoomInfo),      std::move(roomInfo),       std::move(lockPetSlot),
                std::move(achievementCheck)} {}

IncreasePetBubbleGameIntimacyProcessor::~IncreasePetBubbleGameIntimacyProcessor() = default;

// The pet id is looked up once here, so the whole flow stays with that pet even if the slot's
// content changes while requests are running.
void Processor::SetBubbleGameState(int petSlotIndex, PetBubbleGameType type) {
  petSlotIndex_ = petSlotIndex;
  petBubbleGameType_ = type;
  petId_ = room_.petList->GetSlotPetId(petSlotIndex);
}

// Both calls are needed: eventInvoker_ times the stars and the room upgrade, while the effect has
// its own timer for its delay and its end. Without the second, the effect would never end and the
// bar would never start.
void Processor::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  effect_->OnUpdate(deltaTime);
}

void Processor::PerformanceIncreaseFlowAfterCheck(bool endingResult) {
  // Stored before anything else because ComputeGain_ reads it for the teasing game's bonus.
  endingResult_ = endingResult;
  if (!checker_->IsNeedPerformanceIncreaseIntimacyFlow(petBubbleGameType_, endingResult)) {
    // Without a gain there is no bar to wait for, so the room, the player and the pet are released
    // at once. ReopenRoom_ shows the block, hence the Hide that follows, and the end event still
    // fires so that a listener waiting for the flow is not left hanging.
    ReopenRoom_();
    ReleasePlayer_();
    ReleasePet_();
    room_.roomBlock->Hide();
    onFlowEndEvent_.Invoke();
    return;
  }
  ReopenRoom_();
  // The flags are cleared before either side starts; a value left from the last flow would let the
  // bar start after only one side had finished.
  isIncreaseIntimacyPerformanceFinished_ = false;
  isIncreaseIntimacyProtocolReceived_ = false;
  isPetRoomStarPerformance_ = false;
  ComputeGain_();
  // The effect and the requests run side by side; the bar waits for both.
  effectEnd_ = effect_->RegisterOnPerformanceEndEvent([this] { OnEffectEnd_(); });
  effect_->SetGainIntimacyAmount(increasePetIntimacyAmount_);
  effect_->PerformanceIncreaseIntimacyEffect();
  // The gain is already stored by now; SendIntimacy_ reads it later in the chain.
  SendInteractiveCount_();
}

void Processor::PerformanceTutorialIncreaseFlow(int petSlotIndex, int intimacy) {
  petSlotIndex_ = petSlotIndex;
  petId_ = room_.petList->GetSlotPetId(petSlotIndex);
  ReopenRoom_();
  ComputeGain_();  // records the level before and counts the interaction, as a played game does
  // Replaces the gain that ComputeGain_ has just worked out, so the effect and the bar both use
  // the given amount.
  increasePetIntimacyAmount_ = intimacy;
  // No requests run here, so the end of the effect starts the bar directly instead of going
  // through the two flags.
  effectEnd_ = effect_->RegisterOnPerformanceEndEvent([this] { StartBar_(); });
  effect_->SetGainIntimacyAmount(increasePetIntimacyAmount_);
  effect_->PerformanceIncreaseIntimacyEffect();
}

// Leaves the block shown. Each path through the flow has to hide it again: the early return, a bar
// value below one level, a level-up without stars, or the end of the stars or of the room upgrade.
void Processor::ReopenRoom_() {
  room_.roomBlock->Show();
  room_.escapeObserver->EndBubbleGameEvent();
  room_.activator->ClosePetBubble(petSlotIndex_, PetBubbleState::Conversation);
  room_.uiSwitcher->OpenPetRoomUI();
  room_.cameraSwitcher->UnFocusPetHead();
}

// Works on the level held before the requests change it, and stores that level for the later
// comparison in OnIntimacyAdded_. A won teasing game pays half as much again, cut to a whole
// number: 15 gives 22.5 and so 22, while a lost one keeps 15.
void Processor::ComputeGain_() {
  const int before = room_.petList->GetPetStateByPetId(petId_).Level;
  requests_.levelHolder->SetBeforePetLevel(before);
  int gain = calculator_->GetConversationIntimacy(petId_, before);
  if (petBubbleGameType_ == PetBubbleGameType::TeasingGame && endingResult_)
    gain = static_cast<int>(static_cast<float>(gain) * 1.5f);
  increasePetIntimacyAmount_ = gain;
}

// The data flag keeps the level test from reading upgrade data before any bar has started. Pet 0
// rising from level 1 leaves touch closed; pet 0 from level 2, or pet 3 from level 1, opens it.
// Camera control comes back in both cases.
void Processor::ReleasePlayer_() {
  // The first tutorial keeps the room's touch for its next step.
  if (hasPetLevelUpgradeData_ && petId_ == 0 && petLevelUpgradeData_.PrevPetLevel == 1)
    room_.touchSwitcher->CloseTouch();
  else
    room_.touchSwitcher->OpenTouch();
  room_.petCamera->EnablePlayerControl();
}

// A talking game leaves the pet where it is. For the other types the slot may have no view, which
// is skipped.
void Processor::ReleasePet_() {
  if (petBubbleGameType_ == PetBubbleGameType::TalkingGame) return;
  if (auto pet = room_.petViews->GetPetOfSlotIndex(petSlotIndex_)) pet->PetGoAway();
}

// Half of the meeting point with OnRequestsEnd_: if the effect ends first, this only sets its flag
// and the requests start the bar, and the other way round.
void Processor::OnEffectEnd_() {
  isIncreaseIntimacyPerformanceFinished_ = true;
  if (isIncreaseIntimacyProtocolReceived_) StartBar_();
}

void Processor::SendInteractiveCount_() {
  requests_.interactiveCount->SetInteractiveType(petBubbleGameType_);
  stepEnd_ = requests_.interactiveCount->RegisterOnEndOfExecuted([this] { SendIntimacy_(); });
  requests_.interactiveCount->Execute();
}

void Processor::SendIntimacy_() {
  // The holder adds up amounts, so it is reset first; with 10 left from an earlier flow, a gain of
  // 15 would otherwise be sent as 25.
  requests_.intimacyHolder->ResetIntimacyAmount();
  requests_.intimacyHolder->AddIntimacy(increasePetIntimacyAmount_);
  stepEnd_ = requests_.addIntimacy->RegisterOnEndOfExecuted([this] { OnIntimacyAdded_(); });
  requests_.addIntimacy->Execute();
}

// The level after comes from the reply and must be set before the increase is read. A pet going
// from level 4 to 5 earns room experience first; one that stays at 4 goes straight to the room
// info, where both paths meet.
void Processor::OnIntimacyAdded_() {
  requests_.levelHolder->SetAfterPetLevel(requests_.addIntimacyReply->GetPetLevel());
  if (requests_.levelHolder->GetIncreasePetLevelAmount() <= 0) {
    GetRoomInfo_();
    return;
  }
  stepEnd_ = requests_.addRoomExp->RegisterOnEndOfExecuted([this] { GetRoomInfo_(); });
  requests_.addRoomExp->Execute();
}

void Processor::GetRoomInfo_() {
  stepEnd_ = requests_.getRoomInfo->RegisterOnEndOfExecuted([this] { UnlockSlots_(); });
  requests_.getRoomInfo->Execute();
}

// The chain continues only when the unlock event arrives, so the listener is registered before the
// request is sent.
void Processor::UnlockSlots_() {
  unlockEnd_ = requests_.lockPetSlot->RegisterOnReceivedUnlockSlotWithPetRoomLevelProtocolEvent(
      [this] { CheckAchievements_(); });
  requests_.lockPetSlot->SendUnlockMaximumLevelSlotProtocol();
}

void Processor::CheckAchievements_() {
  // Dropping the listener keeps a later unlock reply from running the rest of this chain a second
  // time.
  unlockEnd_.Reset();
  requests_.achievementCheck->RegisterOnEnd(lifetime_.Guard([this] { OnRequestsEnd_(); }));
  requests_.achievementCheck->Request();
}

void Processor::OnRequestsEnd_() {
  isIncreaseIntimacyProtocolReceived_ = true;
  if (isIncreaseIntimacyPerformanceFinished_) StartBar_();
}

// The count from 0 to 100 is the share of the way from the old to the new progress, not intimacy
// points; OnBarValue_ turns it into a position. The upgrade data must be stored before the count
// begins, because the first value already reads it.
void Processor::StartBar_() {
  petLevelUpgradeData_ = levelUpgradeParser_->GetIncreaseIntimacyData(petId_, increasePetIntimacyAmount_);
  hasPetLevelUpgradeData_ = true;
  room_.countUp->RegisterOnNumberAddition(lifetime_.Guard([this](int value) { OnBarValue_(value); }));
  room_.countUp->PlayAdditionEffect(0, 100, kBarDuration, kBarStep, lifetime_.Guard([this] { OnBarEnd_(); }));
}

// The whole part of the position is the number of levels gained and the fraction is the bar's
// fill. From 0.4 to 1.3, the value 50 gives 0.85: no level yet, bar at 0.85. The value 100 gives
// 1.3: one level up, bar at 0.3. A position of exactly 1.0 shows the new level with an empty bar.
void Processor::OnBarValue_(int value) {
  const auto& data = petLevelUpgradeData_;
  const float current =
      data.PrevPetIntimacyPercent +
      static_cast<float>(value) / 100.0f * (data.PetIntimacyPercent - data.PrevPetIntimacyPercent);
  const int up = static_cast<int>(std::floor(current));
  room_.selectPet->SetLevelProgress(current - static_cast<float>(up));
  if (up <= 0) {
    room_.roomBlock->Hide();
    return;
  }
  // The cap keeps the shown level from passing the real new one.
  room_.selectPet->SetPetLevel(std::min(data.PetLevel, data.PrevPetLevel + up));
  // Later values also lie past the level boundary, so the flag lets the stars start just once per
  // game.
  if (isPetRoomStarPerformance_) return;
  isPetRoomStarPerformance_ = true;
  StartStars_();
}

void Processor::StartStars_() {
  if (petLevelUpgradeData_.RoomExpStarAmount <= 0) {
    room_.roomBlock->Hide();
    return;
  }
  // Earlier values below one level have already hidden the block, so it is shown again for the
  // length of the star animation.
  room_.roomBlock->Show();
  room_.roomLevelUI->SetFlyingStarAmount(petLevelUpgradeData_.RoomExpStarAmount);
  room_.roomLevelUI->PlayStarFlyingAnim();
  eventInvoker_.Invoke(Action::Of<&Processor::OnStarsEnd_>(this),
                       room_.roomLevelUI->GetFlayAnimationDurationTime());
}

// The room's new level and experience reach the display only now, when the stars have landed,
// although the reply came before the bar. The upgrade animation depends on the stored data: level
// 3 to 3 ends here, 3 to 4 plays it.
void Processor::OnStarsEnd_() {
  room_.levelUpTrigger->InvokeLevelUpPerformanceEndEvent();
  room_.roomPresenter->SetPetRoomLevel(requests_.roomInfo->GetPetRoomLevel());
  room_.roomPresenter->SetRoomExp(requests_.roomInfo->GetPetRoomEXP());
  if (petLevelUpgradeData_.RoomLevel - petLevelUpgradeData_.PrevRoomLevel <= 0) {
    room_.roomBlock->Hide();
    return;
  }
  room_.roomLevelUI->PlayPetRoomUpgradeAnim();
  eventInvoker_.Invoke(Action::Of<&Processor::OnRoomLevelUpEnd_>(this),
                       room_.roomLevelUI->GetLevelUpAnimationDurationTime());
}

void Processor::OnRoomLevelUpEnd_() {
  onRoomLevelUpEvent_.Invoke();
  room_.roomBlock->Hide();
}

// Follows the end of the bar and does not wait for the stars or the room upgrade, which run on
// their own timers. The model is updated first, so a listener to the end event finds the new level
// and intimacy.
void Processor::OnBarEnd_() {
  room_.petRoomModel->SetPetIntimacy(petLevelUpgradeData_.PetId, petLevelUpgradeData_.PetLevel,
                                     petLevelUpgradeData_.PetIntimacyAmount);
  ReleasePlayer_();
  ReleasePet_();
  onFlowEndEvent_.Invoke();
}

ENGINE_DI_FACTORY(PerformanceIncreaseIntimacyChecker)
ENGINE_DI_FACTORY(IncreasePetBubbleGameIntimacyProcessor)

}  // namespace GameLogic::PetBubbleSystem
