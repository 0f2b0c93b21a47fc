/*
 * Runs the reward sequence as a chain of states that request transitions by name.
 * EnterPetRoomState asks for PetLevelUp when at least one star is waiting, PetLevelUpState starts
 * the star animation and lets a timed callback choose between RoomLevelUp and stopping there, and
 * PetRoomLevelUpState plays the upgrade and asks for Idle. The timed callbacks get their time only
 * from OnUpdate. The touch block shown at the start of the sequence stays up across the change to
 * RoomLevelUp, so the branch that ends the sequence has to hide it.
 */
#include "petroom/statemachine/pet_room_states.h"

#include "apparel/apparel_initializers.h"
#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "framework/audio/audio_players.h"
#include "framework/logging/game_logger.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/roomlevel/pet_room_level_ui.h"
#include "petroom/roomlevel/pet_room_level_up_performance_trigger.h"
#include "petroom/statemachine/pet_room_status.h"
#include "rewards/milestone_facade.h"
#include "tutorial/tutorial_services.h"
#include "ui/network/pet_room_block.h"

namespace GameLogic::PetRoomSystem {

namespace {
void LogInfo(const char* message) { Logging::GameLogger::Log(Logging::LogLevelEnum::Info, message); }
}  // namespace

EnterPetRoomState::EnterPetRoomState(
    std::shared_ptr<PetSlotSystem::SwitchRoomFacade> switchRoomFacade,
    std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer,
    std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> openSelectPetNewApparelHintHandler,
    std::shared_ptr<IncreasePetStartHolder> increasePetStartHolder)
    : switchRoomFacade_(std::move(switchRoomFacade)),
      gameBgmPlayer_(std::move(gameBgmPlayer)),
      openSelectPetNewApparelHintHandler_(std::move(openSelectPetNewApparelHintHandler)),
      increasePetStartHolder_(std::move(increasePetStartHolder)) {}

void EnterPetRoomState::SetUp() {
  // Leaving the room for the slot game ends whatever performance is running.
  enterFeedingModeSubscription_ = switchRoomFacade_->RegisterOnEnterFeedingMode([this] {
    // The handler stays registered whatever state is current, and can be called while no machine
    // is attached yet; the check turns that case into a no-op.
    if (stateMachine_) stateMachine_->Transit(ToString(PetRoomStatusEnum::Idle));
  });
}

void EnterPetRoomState::OnEnter() {
  LogInfo("EnterPetRoomState");
  gameBgmPlayer_->PlayBGM(GameFramework::Audio::BGMClip::Home);
  openSelectPetNewApparelHintHandler_->CheckPetRoomUIApparelHint();
  // One waiting star is enough: 0 stays in this state, 1 or more goes on to PetLevelUp. The amount
  // is only read here, because PetLevelUpState still needs it.
  if (increasePetStartHolder_->GetObtainStarAmount() >= 1) {
    stateMachine_->Transit(ToString(PetRoomStatusEnum::PetLevelUp));
  }
}

PetLevelUpState::PetLevelUpState(
    std::shared_ptr<PetRoomLevelUIPresenter> petRoomLevelUiPresenter,
    std::shared_ptr<RewardSystem::MileStoneFacade> mileStoneFacade,
    std::shared_ptr<IncreasePetStartHolder> increasePetStartHolder,
    std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder,
    std::shared_ptr<IncreasePetRoomLevelHolder> increasePetRoomLevelHolder,
    std::shared_ptr<PetRoomLevelUpPerformanceTrigger> petRoomLevelUpPerformanceTrigger,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock, std::shared_ptr<Engine::Runtime> runtime)
    : petRoomLevelUiPresenter_(std::move(petRoomLevelUiPresenter)),
      mileStoneFacade_(std::move(mileStoneFacade)),
      increasePetStartHolder_(std::move(increasePetStartHolder)),
      tutorialProgressRecorder_(std::move(tutorialProgressRecorder)),
      increasePetRoomLevelHolder_(std::move(increasePetRoomLevelHolder)),
      petRoomLevelUpPerformanceTrigger_(std::move(petRoomLevelUpPerformanceTrigger)),
      petRoomBlock_(std::move(petRoomBlock)),
      runtime_(std::move(runtime)),
      onStarFlyingEnd_([this] { OnStarFlyingEnd_(); }) {}

void PetLevelUpState::OnEnter() {
  LogInfo("PetLevelUpState");
  // Shown before the animation starts and hidden in OnStarFlyingEnd_, or by PetRoomLevelUpState
  // when the room levelled.
  petRoomBlock_->Show();
  // The presenter must get the amount before the animation is started and before the holder is
  // reset two steps below.
  petRoomLevelUiPresenter_->SetFlyingStarAmount(increasePetStartHolder_->GetObtainStarAmount());
  petRoomLevelUiPresenter_->PlayStarFlyingAnim();
  // Marks the stars as shown; otherwise the next entry into the room would find the same amount
  // and play the flight again.
  increasePetStartHolder_->ResetObtainStarAmount();
  // The delay is the presenter's own animation length, so a changed animation needs no second
  // constant here.
  eventInvoker_.Invoke(onStarFlyingEnd_, petRoomLevelUiPresenter_->GetFlayAnimationDurationTime());
}

// Passes the frame time to the timer; without this call OnStarFlyingEnd_ would not run and the
// block would stay up.
void PetLevelUpState::OnUpdate() { eventInvoker_.OnUpdate(runtime_->GetTime().DeltaTime()); }

void PetLevelUpState::OnStarFlyingEnd_() {
  // Raised on each finished flight, before the level check, so listeners hear it whether or not
  // the room levelled.
  petRoomLevelUpPerformanceTrigger_->InvokeLevelUpPerformanceEndEvent();
  // The milestone display is left untouched while this tutorial section runs; the level check
  // below happens in both cases.
  if (!tutorialProgressRecorder_->IsSectionRunning(TutorialSystem::TutorialSection::LittlePirrinGame)) {
    mileStoneFacade_->SetPetRoomInfo();
  }
  if (increasePetRoomLevelHolder_->IsPetRoomLevelUp()) {
    stateMachine_->Transit(ToString(PetRoomStatusEnum::RoomLevelUp));
    // Returns with the block still shown, so touch stays blocked without a gap until the upgrade
    // animation has ended.
    return;
  }
  // Without a level-up the performance ends here: the block goes and no transition is requested.
  petRoomBlock_->Hide();
}

PetRoomLevelUpState::PetRoomLevelUpState(std::shared_ptr<PetRoomLevelUIPresenter> petRoomLevelUiPresenter,
                                         std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                                         std::shared_ptr<Engine::Runtime> runtime)
    : petRoomLevelUiPresenter_(std::move(petRoomLevelUiPresenter)),
      petRoomBlock_(std::move(petRoomBlock)),
      runtime_(std::move(runtime)),
      onLevelUpEnd_([this] {
        // Releases the block that PetLevelUpState showed; this state never shows it itself. It is
        // hidden before the transition is requested.
        petRoomBlock_->Hide();
        stateMachine_->Transit(ToString(PetRoomStatusEnum::Idle));
      }) {}

void PetRoomLevelUpState::OnEnter() {
  LogInfo("PetRoomLevelUpState");
  petRoomLevelUiPresenter_->PlayPetRoomUpgradeAnim();
  // Starts the wait together with the animation, for the length the presenter reports, after which
  // onLevelUpEnd_ closes the sequence.
  invoker_.Invoke(onLevelUpEnd_, petRoomLevelUiPresenter_->GetLevelUpAnimationDurationTime());
}

void PetRoomLevelUpState::OnUpdate() { invoker_.OnUpdate(runtime_->GetTime().DeltaTime()); }

void FacilityState::OnEnter() { LogInfo("FacilityState"); }

ENGINE_DI_FACTORY(EnterPetRoomState)
ENGINE_DI_FACTORY(PetLevelUpState)
ENGINE_DI_FACTORY(PetRoomLevelUpState)
ENGINE_DI_FACTORY(PetRoomIdleState)
ENGINE_DI_FACTORY(FacilityState)

}  // namespace GameLogic::PetRoomSystem
