/*
 * Runs one slot game as a cycle of four states: init, bet, animation and player, then back to bet
 * for the next spin. A draw leads from bet to animation, the end of the animator sets leads to
 * player, and there the lamps are fed or the cat refuses. The player state then either returns to
 * bet or, at the intimacy limit or without credit for a bet, waits for the cat's animation and
 * falls back to init. States move by sending a trigger word to the shared machine, whose table is
 * built by the provider near the end. From init, a finished load or added credit starts the cycle
 * again.
 */
#include "slotgame/game/game_states.h"

#include "achievements/records/lamp_recorders.h"
#include "engine/container/factory.h"
#include "framework/localdata/replacement_batch.h"
#include "framework/logging/game_logger.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_room_model.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "slotgame/animation/animator_sets.h"
#include "slotgame/animation/draw_award_animation.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/betting/bet_controls.h"
#include "slotgame/betting/gambling.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/game/game_setters.h"
#include "slotgame/items/item_effect_presenters.h"
#include "slotgame/items/item_presenters_handler.h"
#include "slotgame/shell/feeding.h"
#include "slotgame/shell/little_game_cat.h"
#include "slotgame/shell/little_pirrin_game_not_meet_observer.h"

namespace GameLogic::LittlePirrinGame {

using GameFramework::StateMachineSystem::StateMachine;

namespace {

// Trigger words used both in the Transit calls and in the provider's table. The shared constants
// keep the two sides equal: a word spelled differently on one side would match no table entry.
constexpr const char* kInitComplete = "InitComplete";
constexpr const char* kInit = "init";
constexpr const char* kHasBet = "hasBet";
constexpr const char* kOnPlayerState = "onPlayerState";
constexpr const char* kIsDetermined = "isDetermined";

void LogInfo(const char* message) { Logging::GameLogger::Log(Logging::LogLevelEnum::Info, message); }

}  // namespace

void OnPetRoomEnterHandler::SetUpEnterPetRoomEnvironment() {
  // No current cat (the room not loaded) is an error with a message, not a crash.
  const auto pet = petRoomModel_->GetCurrentPetModel();
  GameFramework::ObjectChecker::CheckNull(pet.get());
  // Hands over the level the cat has at this moment, on entering. A level gained later in the game
  // does not change what was passed here.
  treasureBoxAwardDrawer_->SetEnterFeedRoomLevel(pet->GetLevel());
}

InitState::InitState(std::shared_ptr<LittlePirrinGameInformationLoadEndObserver> loadEndObserver,
                     std::shared_ptr<LittlePirrinGameAddCreditToContinueObserver> addCreditToContinueObserver,
                     std::shared_ptr<OnPetRoomEnterHandler> onPetRoomEnterHandler)
    : loadEndObserver_(std::move(loadEndObserver)),
      addCreditToContinueObserver_(std::move(addCreditToContinueObserver)),
      onPetRoomEnterHandler_(std::move(onPetRoomEnterHandler)) {}

// Both events lead from init to bet, but only the finished load also sets up the room environment.
void InitState::SetUp() {
  loadCompleteSubscription_ = loadEndObserver_->RegisterOnLoadComplete([this] { OnLoadComplete_(); });
  addCreditSubscription_ =
      addCreditToContinueObserver_->RegisterAddCreditToContinue([this] { AddCreditToContinue_(); });
}

void InitState::OnEnter() { LogInfo("init state"); }

// Runs when the feed room has finished loading.
void InitState::OnLoadComplete_() {
  // The transition is requested before the pet is looked up, so a missing pet is reported only
  // after the machine has been told to move on.
  stateMachine_->Transit(kInitComplete);
  onPetRoomEnterHandler_->SetUpEnterPetRoomEnvironment();
}

// Continues the same visit, so the entry level is left alone. If the cat came in at level 3 and is
// now at level 4, this path does not replace the 3 given to the drawer.
void InitState::AddCreditToContinue_() { stateMachine_->Transit(kInitComplete); }

BetState::BetState(std::shared_ptr<LittlePirrinGameButtonStatusHandler> littlePirrinGameButtonStatusHandler,
                   std::shared_ptr<AwardDataSetter> dataSetter,
                   std::shared_ptr<AchievementSystem::LampScoreRecorder> lampScoreRecorder,
                   std::shared_ptr<AchievementSystem::LampCountRecorder> lampCountRecorder,
                   std::shared_ptr<AutoPlayPresenter> autoPlayPresenter,
                   std::shared_ptr<GamblingFacade> gamblingFacade,
                   std::shared_ptr<DrawAwardPresenter> drawAwardPresenter)
    : littlePirrinGameButtonStatusHandler_(std::move(littlePirrinGameButtonStatusHandler)),
      dataSetter_(std::move(dataSetter)),
      lampScoreRecorder_(std::move(lampScoreRecorder)),
      lampCountRecorder_(std::move(lampCountRecorder)),
      autoPlayPresenter_(std::move(autoPlayPresenter)),
      gamblingFacade_(std::move(gamblingFacade)),
      drawAwardPresenter_(std::move(drawAwardPresenter)) {}

// Registered once here and not on every entry, so draws are listened to for the life of the state.
void BetState::SetUp() {
  drawSubscription_ = drawAwardPresenter_->RegisterOnDrawEvent([this] { TransmitToAnimationState_(); });
}

void BetState::OnEnter() {
  LogInfo("Enter BetState");
  // Lowered before auto play is asked to continue, so that check already finds the previous game
  // marked as finished.
  autoPlayPresenter_->SetGameIsRunningFlag(false);
  // This is what keeps auto play going: every return to the bet state gives it the chance to start
  // another spin.
  gamblingFacade_->CheckNeedContinueAutoPlay();
  littlePirrinGameButtonStatusHandler_->EnableAllButtons();
}

void BetState::TransmitToAnimationState_() {
  // The show starts before the transit: the next state's end-of-sets listener joins a playing set.
  dataSetter_->GenerateAwardGameData();
  {
    // The spin's four lamp tables are written side by side on the writer threads while the game goes on;
    // every later touch of those files waits for them first.
    GameFramework::ReplacementBatch saves(GameFramework::ReplacementBatch::End::LeavesReplacementsRunning);
    // Both recorders must run inside the braces, while the batch object exists, or their writes
    // fall outside the batch. The award data has been generated by then.
    lampCountRecorder_->Record();
    lampScoreRecorder_->Record();
  }
  // Raised only once the batch scope has closed, and lowered again by this state's next OnEnter.
  // The flag therefore covers the animation and the player state as well.
  autoPlayPresenter_->SetGameIsRunningFlag(true);
  stateMachine_->Transit(kHasBet);
}

void AnimatorState::OnEnter() {
  // Registered anew for each spin, the new handle taking the place of the last one. It comes
  // before the buttons are disabled, so the end of the sets already has its listener.
  endOfSetsSubscription_ =
      animatorSetContainer_->RegisterOnEndOfAnimatorSet([this] { stateMachine_->Transit(kOnPlayerState); });
  // Counterpart of EnableAllButtons in BetState::OnEnter: the buttons stay off until the machine
  // is back in the bet state.
  littlePirrinGameButtonStatusHandler_->DisableAllButtons();
  LogInfo("animation state");
}

PlayerState::PlayerState(
    std::shared_ptr<FeedingAwardFacade> feedingAwardFacade, std::shared_ptr<GamblingFacade> gamblingFacade,
    std::shared_ptr<LittlePirrinCatHeartEffectPresenter> littlePirrinCatHeartEffectPresenter,
    std::shared_ptr<EndFeedingModeChecker> endFeedingModeChecker,
    std::shared_ptr<DrawAwardDataAnimationAudioChecker> drawAwardDataAnimationAudioChecker,
    std::shared_ptr<LittleGameCatPresenter> littleGameCatPresenter,
    std::shared_ptr<ItemPresentersHandler> itemPresentersHandler,
    std::shared_ptr<LittlePirrinGameNotMeetToPlayConditionsObserver>
        littlePirrinGameNotMeetToPlayConditionsObserver)
    : feedingAwardFacade_(std::move(feedingAwardFacade)),
      gamblingFacade_(std::move(gamblingFacade)),
      littlePirrinCatHeartEffectPresenter_(std::move(littlePirrinCatHeartEffectPresenter)),
      endFeedingModeChecker_(std::move(endFeedingModeChecker)),
      drawAwardDataAnimationAudioChecker_(std::move(drawAwardDataAnimationAudioChecker)),
      littleGameCatPresenter_(std::move(littleGameCatPresenter)),
      itemPresentersHandler_(std::move(itemPresentersHandler)),
      littlePirrinGameNotMeetToPlayConditionsObserver_(
          std::move(littlePirrinGameNotMeetToPlayConditionsObserver)) {}

// The two handlers are registered before the facade's own set-up, so they are in place from the
// start of its work.
void PlayerState::SetUp() {
  feedingMomentSubscription_ = feedingAwardFacade_->RegisterOnFeedingMoment([this] { OnFeedingMoment_(); });
  feedingEndSubscription_ = feedingAwardFacade_->RegisterOnFeedingEnd([this] { OnFeedEnd_(); });
  feedingAwardFacade_->SetUp();
}

// Only decides between feeding and not feeding. With lamps to feed, the rest of the round hangs on
// the feeding-end event, hence the early return: going on would decide the round before the
// feeding is over.
void PlayerState::OnEnter() {
  LogInfo("player state");
  if (feedingAwardFacade_->CanFeed()) {
    feedingAwardFacade_->StartFeeding();
    return;
  }
  // The feeding path makes this same check in OnFeedEnd_, so either way it happens once in a
  // round.
  drawAwardDataAnimationAudioChecker_->CheckPetRoomAudioStart();
  DecideWithoutFeeding_();
}

// Counts the round on leaving and not on entering, so an item with one round left still has it
// during this round's feeding. It applies to both exits, back to bet and down to init.
void PlayerState::OnLeave() { itemPresentersHandler_->ReduceItemByOneRound(); }

void PlayerState::OnFeedingMoment_() { littleGameCatPresenter_->PlayEatFruitAnim(); }

void PlayerState::OnFeedEnd_() {
  drawAwardDataAnimationAudioChecker_->CheckPetRoomAudioStart();
  littlePirrinCatHeartEffectPresenter_->PlayEffect();
  DecideAfterFeeding_();
}

// Three outcomes: the limit reached, too little credit, or another round. The first two keep the
// machine in this state until the cat's last animation ends; the third moves on at once.
void PlayerState::DecideAfterFeeding_() {
  // The limit first: a game at the limit ends with the mandatory end even when the credit is short too.
  if (endFeedingModeChecker_->IsIntimacyMoreThanMaxValueInOnceGame()) {
    WaitForLastEatFruitAnim_([this] { OnIntimacyLimit_(); });
    return;
  }
  if (endFeedingModeChecker_->IsGameCreditIsNotEnoughOneBet()) {
    WaitForLastEatFruitAnim_([this] { OnEatFruitCreditNotEnough_(); });
    return;
  }
  // The eating sound belongs to the continuing round. An ending round plays the captured sound
  // through WaitForLastEatFruitAnim_ in its place.
  littleGameCatPresenter_->DelayPlayEatFruitSound(delayPlayCatEatFruitSoundDuration_);
  stateMachine_->Transit(kIsDetermined);
}

// Postpones the end of the game until the cat has finished eating. No transition is made here, so
// the handler passed in must make it, or the machine stays in this state.
void PlayerState::WaitForLastEatFruitAnim_(std::function<void()> endHandler) {
  // Registered before the check starts, so an animation that ends right away still finds its
  // handler.
  littleGameCatPresenter_->RegisterTheLastEatFruitAnimEnd(std::move(endHandler));
  littleGameCatPresenter_->StartCheckTheLastEatFruitAnimEnd();
  littleGameCatPresenter_->DelayPlayCatCapturedSound(delayPlayCatCapturedSoundDuration_);
}

// Tests the credit only. Nothing was eaten in this round, so the intimacy limit is not asked for.
void PlayerState::DecideWithoutFeeding_() {
  if (endFeedingModeChecker_->IsGameCreditIsNotEnoughOneBet()) {
    // Registered before the animation is started, so its end cannot pass without a listener.
    littleGameCatPresenter_->RegisterPlayNotEatAnimEndEvent([this] { OnNotEatCreditNotEnough_(); });
    littleGameCatPresenter_->PlayNotEatAnim();
    return;
  }
  // With enough credit nobody waits for this animation: the machine returns to bet while the cat
  // is still refusing.
  littleGameCatPresenter_->PlayNotEatAnim();
  stateMachine_->Transit(kIsDetermined);
}

// One of three endings with the same steps: withdraw the registration, tell the observer, reset
// the buttons, go to init. Withdrawing comes first, so a later animation cannot end the game a
// second time.
void PlayerState::OnIntimacyLimit_() {
  littleGameCatPresenter_->UnRegisterTheLastEatFruitAnimEnd();
  littlePirrinGameNotMeetToPlayConditionsObserver_->IntimacyMoreThanMaxValueInOnceGame();
  gamblingFacade_->InitializeGamblingButtons();
  stateMachine_->Transit(kInit);
}

// Differs from the limit's ending in the event it reports. From init, adding credit can bring the
// game back to the bet state.
void PlayerState::OnEatFruitCreditNotEnough_() {
  littleGameCatPresenter_->UnRegisterTheLastEatFruitAnimEnd();
  littlePirrinGameNotMeetToPlayConditionsObserver_->GameCreditNotEnoughOneBetEvent();
  gamblingFacade_->InitializeGamblingButtons();
  stateMachine_->Transit(kInit);
}

// Withdraws the not-eat registration, not the last-eat one, because this ending was reached
// through the refusal animation. The two withdrawals cannot be exchanged.
void PlayerState::OnNotEatCreditNotEnough_() {
  littleGameCatPresenter_->UnRegisterPlayNotEatAnimEnd();
  littlePirrinGameNotMeetToPlayConditionsObserver_->GameCreditNotEnoughOneBetEvent();
  gamblingFacade_->InitializeGamblingButtons();
  stateMachine_->Transit(kInit);
}

// Builds the transition table. A normal spin walks it as init, bet, animator, player and back to
// bet.
std::shared_ptr<StateMachine> LittlePirrinGameStateMachineProvider::Create(Engine::DI::Context& context) {
  auto& kernel = context.GetKernel();
  // Held as pointers to the GameState base, because the braced list in the loop below needs all
  // its elements to have one type.
  std::shared_ptr<GameState> bet = kernel.Get<BetState>();
  std::shared_ptr<GameState> player = kernel.Get<PlayerState>();
  std::shared_ptr<GameState> animator = kernel.Get<AnimatorState>();
  std::shared_ptr<GameState> init = kernel.Get<InitState>();
  auto machine = std::make_shared<StateMachine>();
  for (const auto& state : {bet, init, player, animator}) machine->AddState(state);
  machine->SetInitState(init);
  machine->AddTransition(init, kInitComplete, bet);
  // Every state accepts the init trigger, this one included, so a game can be reset from wherever
  // it stands, even when it is already in init.
  machine->AddTransition(init, kInit, init);
  machine->AddTransition(bet, kHasBet, animator);
  machine->AddTransition(bet, kInit, init);
  machine->AddTransition(animator, kOnPlayerState, player);
  machine->AddTransition(animator, kInit, init);
  machine->AddTransition(player, kIsDetermined, bet);
  machine->AddTransition(player, kInit, init);
  return machine;
}

void LittlePirrinGameStateMachineModule::Load() {
  auto& kernel = *kernel_;
  // The tag keeps this machine apart from others of the same type, and the singleton scope makes
  // everyone who asks for it share one current state.
  kernel.Bind<StateMachine>()
      .ToProvider(std::make_shared<LittlePirrinGameStateMachineProvider>())
      .WhenTargetHas<LittlePirrinGameStateMachine>()
      .InSingletonScope();
  // Singletons, so the state objects placed in the table are the same ones that any other user of
  // these classes receives.
  kernel.Bind<BetState>().ToSelf().InSingletonScope();
  kernel.Bind<PlayerState>().ToSelf().InSingletonScope();
  kernel.Bind<AnimatorState>().ToSelf().InSingletonScope();
  kernel.Bind<InitState>().ToSelf().InSingletonScope();
  kernel.Bind<OnPetRoomEnterHandler>().ToSelf().InSingletonScope();
}

ENGINE_DI_FACTORY(OnPetRoomEnterHandler)
ENGINE_DI_FACTORY(InitState)
ENGINE_DI_FACTORY(BetState)
ENGINE_DI_FACTORY(AnimatorState)
ENGINE_DI_FACTORY(PlayerState)

}  // namespace GameLogic::LittlePirrinGame
