/*
 * Plays a finished game's gain as a bar that fills, levels the pet up and starts again until the
 * gain is used up. PerformanceGameResult loads the starting values, and StartSegment_ then runs
 * one fill at a time, with OnSegmentEnd_ either booking the next or finishing. The supervisor
 * prepares the final figures at the start, so a skip can jump straight to them. Every way of
 * finishing goes through EndPerformance_, which swaps the skip button for the exit button.
 */
#include "petslots/statement/game_result_statement_handler.h"

#include <algorithm>

#include "ads/addition_number_effect_handler.h"
#include "engine/container/factory.h"
#include "framework/timer/time_event.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_room_display.h"
#include "petroom/pet_room_model.h"
#include "petslots/gateway/game_score_exchanger.h"
#include "petslots/select_pet_content.h"
#include "petslots/statement/game_result_statement_presenter.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "slotgame/shell/little_game_cat.h"

namespace GameLogic::PetSlotSystem {

using GameFramework::Timer::Action;

void SkipGameResultStatementSupervisor::SetSkipData() {
  petLevelUpInfo_ = petLevelUpCalculator_->GetPetLevelUpInfo();
  // A lost game takes no intimacy away, as the count-up shows it.
  if (beforeStatementPetStateHolder_->GetIncreasePetIntimacy() < 0) {
    // Only the intimacy is put back; the level and the next requirement stay as the calculator
    // gave them.
    petLevelUpInfo_.petIntimacy = beforeStatementPetStateHolder_->GetPetIntimacy();
  }
}

// Writes the end figures directly. It relies on SetSkipData having run for this statement, or it
// would show the figures of an earlier one.
void SkipGameResultStatementSupervisor::SkipStatement() {
  const auto& info = petLevelUpInfo_;
  gameResultStatementPresenter_->SetPetLevel(info.petLevel);
  gameResultStatementPresenter_->SetIntimacy(info.petIntimacy, info.nextPetLevelUpIntimacy);
  gameResultStatementPresenter_->SetIncreaseIntimacy(0);
  // A lost game earns no yarn, as the count-up shows it.
  gameResultStatementPresenter_->SetGainYarnAmount(gameScoreExchanger_->ExchangeScoreToYarn(
      std::max(0, beforeStatementPetStateHolder_->GetIncreasePetIntimacy())));
  // One star per level gained, as in the count-up: going from level 3 to level 5 gives 2.
  gameResultStatementPresenter_->SetGainRoomLevelStarAmount(info.petLevel -
                                                            beforeStatementPetStateHolder_->GetPetLevel());
}

ENGINE_DI_FACTORY(SkipGameResultStatementSupervisor)

GameResultStatementHandler::GameResultStatementHandler(
    std::shared_ptr<GameResultStatementPresenter> presenter,
    std::shared_ptr<ISelectPetContent> selectPetContent,
    std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeHolder,
    std::shared_ptr<AdsSystem::AdditionNumberEffectHandler> additionNumberEffectHandler,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
    std::shared_ptr<GameScoreExchanger> gameScoreExchanger,
    std::shared_ptr<SkipGameResultStatementSupervisor> skipSupervisor,
    std::shared_ptr<PetRoomSystem::DisplayPetRoomFacade> displayPetRoomFacade,
    std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter,
    std::shared_ptr<GameResultPerformanceDefine> performanceDefine)
    : gameResultStatementPresenter_(std::move(presenter)),
      selectPetContent_(std::move(selectPetContent)),
      beforeStatementPetStateHolder_(std::move(beforeHolder)),
      additionNumberEffectHandler_(std::move(additionNumberEffectHandler)),
      petInfoFinder_(std::move(petInfoFinder)),
      petRoomModel_(std::move(petRoomModel)),
      eventInvoker_(std::move(eventInvoker)),
      gameScoreExchanger_(std::move(gameScoreExchanger)),
      skipGameResultStatementSupervisor_(std::move(skipSupervisor)),
      displayPetRoomFacade_(std::move(displayPetRoomFacade)),
      littleGameCatPresenter_(std::move(littleGameCatPresenter)),
      delayStartPerformance_(performanceDefine->StartPerformanceTime),
      levelUpDelayTime_(performanceDefine->LevelUpWaitingTime),
      progressingIncreaseIntimacyTime_(performanceDefine->IntimacyProgressTime) {}

// Drives the delayed StartSegment_ calls; without it the statement would stay at its opening
// figures.
void GameResultStatementHandler::OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

void GameResultStatementHandler::SetUp() {
  gameResultStatementPresenter_->SetUp();
  exitClick_ = gameResultStatementPresenter_->RegisterOnClickExitButtonEvent([this] { OnClickExit_(); });
  skipClick_ = gameResultStatementPresenter_->RegisterOnClickSkipButtonEvent([this] { OnClickSkip_(); });
}

void GameResultStatementHandler::PerformanceGameResult() {
  // Done before anything is shown, so the figures are ready as soon as the skip button can be
  // pressed.
  skipGameResultStatementSupervisor_->SetSkipData();

  auto& presenter = *gameResultStatementPresenter_;
  presenter.Show();
  petId_ = selectPetContent_->GetSelectPetID();
  petModel_ = petRoomModel_->GetCurrentPetModel();
  littleGameCatPresenter_->Show();
  littleGameCatPresenter_->SetCatObjectInformation(LittlePirrinGame::LittleGameCatPosition::GameResult);
  littleGameCatPresenter_->PlayUpgradeIdleAnim();
  // The handler is reused between games, so the star count, the jump flag and the gain counted so
  // far all go back to their start values.
  currentPetRoomStar_ = 0;
  isNeedCatJump_ = false;

  presenter.ShowSkipButton();
  // The exit stays hidden until EndPerformance_, so the player leaves only after the count-up has
  // ended or been skipped.
  presenter.HideExitButton();
  currentIncreaseIntimacyToPet_ = 0;
  presenter.SetPetName(petInfoFinder_->FindName(petId_));
  presenter.SetPetSettingSprite(petInfoFinder_->FindSittingIcon(petId_));
  currentPetLevel_ = beforeStatementPetStateHolder_->GetPetLevel();
  targetIntimacy_ = beforeStatementPetStateHolder_->GetIncreasePetIntimacy();
  petCurrentIntimacy_ = beforeStatementPetStateHolder_->GetPetIntimacy();
  // Levels count from 1 and settings from 0, so level 1 reads index 0. With no pet model the
  // requirement is 0, which makes StartSegment_ finish at once.
  petUpgradeIntimacyAmount_ =
      petModel_ ? petModel_->GetUpgradeLevelAmountOfSettingIndex(currentPetLevel_ - 1) : 0;
  presenter.SetPetLevel(currentPetLevel_);
  presenter.SetIncreaseIntimacy(targetIntimacy_);
  presenter.SetIntimacy(petCurrentIntimacy_, petUpgradeIntimacyAmount_);
  presenter.SetGainYarnAmount(0);
  presenter.SetGainRoomLevelStarAmount(0);

  eventInvoker_->Invoke(Action::Of<&GameResultStatementHandler::StartSegment_>(this), delayStartPerformance_);
}

void GameResultStatementHandler::StartSegment_() {
  // Without a requirement there is nothing to fill; counting on would level up forever.
  if (targetIntimacy_ <= 0 || petUpgradeIntimacyAmount_ <= 0) {
    // Reached after a lost game, with no requirement, or when the last level rise used up the gain
    // exactly.
    EndPerformance_();
    return;
  }
  // What is still missing for the next level. With 60 of 100 and a gain of 70 the gap is 40: this
  // segment adds 40 and levels up, and the remaining 30 go to the next segment.
  const int gap = petUpgradeIntimacyAmount_ - petCurrentIntimacy_;
  const float needed = static_cast<float>(petUpgradeIntimacyAmount_);
  // A gain equal to the gap takes the other branch, so filling the bar exactly counts as a level
  // rise.
  if (targetIntimacy_ < gap) {
    canLevelUp_ = false;
    performanceAdditionNumber_ = targetIntimacy_;
    // Time is in proportion to the share of the bar filled, which keeps the speed even: with 2
    // seconds for a full bar, adding 30 of 200 takes 0.3 seconds.
    performanceNumberDuration_ =
        progressingIncreaseIntimacyTime_ * static_cast<float>(targetIntimacy_) / needed;
    // The happy animation waits for the final partial fill and plays only if a level was gained
    // before it.
    if (isNeedCatJump_) littleGameCatPresenter_->PlayUpgradeHappyAnim();
  } else {
    canLevelUp_ = true;
    performanceAdditionNumber_ = gap;
    // An empty bar takes the full time. A started one takes its share: a gap of 40 out of 100 at 2
    // seconds gives 0.8.
    performanceNumberDuration_ = petCurrentIntimacy_ <= 0
                                     ? progressingIncreaseIntimacyTime_
                                     : progressingIncreaseIntimacyTime_ * static_cast<float>(gap) / needed;
  }
  prevPerformanceNumber_ = petCurrentIntimacy_;
  // The listener is set before the effect starts, so that no number is missed.
  additionNumberEffectHandler_->RegisterOnNumberAddition([this](int number) { OnNumberAddition_(number); });
  additionNumberEffectHandler_->PlayAdditionEffect(petCurrentIntimacy_, performanceAdditionNumber_,
                                                   performanceNumberDuration_, 0,
                                                   [this] { OnSegmentEnd_(); });
}

void GameResultStatementHandler::OnNumberAddition_(int number) {
  // The effect reports the running total and not the increase, so the step is the difference from
  // the last number. Going from 60 to 75 moves 15 out of the remaining gain and into the pet's
  // share.
  const int step = number - prevPerformanceNumber_;
  targetIntimacy_ -= step;
  currentIncreaseIntimacyToPet_ += step;
  petCurrentIntimacy_ = number;
  gameResultStatementPresenter_->SetIncreaseIntimacy(targetIntimacy_);
  DrawIntimacy_();
  // Worked out from the whole gain counted so far and not from the step, so rounding in the
  // exchange cannot build up from one tick to the next.
  gameResultStatementPresenter_->SetGainYarnAmount(
      gameScoreExchanger_->ExchangeScoreToYarn(currentIncreaseIntimacyToPet_));
  prevPerformanceNumber_ = number;
}

void GameResultStatementHandler::OnSegmentEnd_() {
  if (!canLevelUp_) {
    EndPerformance_();
    return;
  }
  // A segment can level up only with a requirement above 0, which needs a pet model, so petModel_
  // is not null here. The cap keeps the level, and the index taken from it below, within the pet's
  // maximum.
  currentPetLevel_ = std::min(currentPetLevel_ + 1, petModel_->GetPetMaxLevel());
  // The bar restarts empty. The unused gain is still in targetIntimacy_, which OnNumberAddition_
  // has already reduced by what this bar took.
  petCurrentIntimacy_ = 0;
  ++currentPetRoomStar_;
  petUpgradeIntimacyAmount_ = petModel_->GetUpgradeLevelAmountOfSettingIndex(currentPetLevel_ - 1);
  DrawIntimacy_();
  gameResultStatementPresenter_->SetPetLevel(currentPetLevel_);
  gameResultStatementPresenter_->SetGainRoomLevelStarAmount(currentPetRoomStar_);
  isNeedCatJump_ = true;
  // The pause leaves the new level on view before the next fill begins.
  eventInvoker_->Invoke(Action::Of<&GameResultStatementHandler::StartSegment_>(this), levelUpDelayTime_);
}

void GameResultStatementHandler::EndPerformance_() {
  gameResultStatementPresenter_->HideSkipButton();
  gameResultStatementPresenter_->ShowExitButton();
  additionNumberEffectHandler_->Stop();
  // Drops a StartSegment_ still waiting after a level rise; otherwise the count-up would start
  // again behind a skip.
  eventInvoker_->CancelAllInvoke();
  // Moved out and cleared before the call, so the action runs once and may register a new one
  // without having it wiped afterwards.
  auto tutorialEnd = std::move(onTutorialProgressEndEvent_);
  onTutorialProgressEndEvent_ = nullptr;
  if (tutorialEnd) tutorialEnd();
}

void GameResultStatementHandler::DrawIntimacy_() {
  gameResultStatementPresenter_->SetIntimacy(petCurrentIntimacy_, petUpgradeIntimacyAmount_);
}

void GameResultStatementHandler::OnClickSkip_() {
  // The count-up is stopped first, so that no later tick can write over the final figures.
  EndPerformance_();
  skipGameResultStatementSupervisor_->SkipStatement();
}

// Used by the exit click and also called directly when the tutorial leaves, so it plays no sound
// and raises no event.
void GameResultStatementHandler::HideStatement() {
  gameResultStatementPresenter_->Hide();
  displayPetRoomFacade_->ShowPetRoom();
}

void GameResultStatementHandler::OnClickExit_() {
  gameResultStatementPresenter_->PlayYesSound();
  HideStatement();
  // Raised last, so listeners find the statement already hidden and the pet room shown.
  onEndOfStatement_.Invoke();
}

ENGINE_DI_FACTORY(GameResultStatementHandler)

}  // namespace GameLogic::PetSlotSystem
