/*
 * Plays a game's intimacy gain as a bar that fills, pauses when full for a level-up, shows that
 * level's awards and then resumes or ends the run. The steps hand over by callbacks:
 * PetLevelProgressCountDownAnimator reports a full bar to PetLevelUpPanelPresenter,
 * LevelUpCatAnimator moves the level, and LevelAwardHandler counts the star and coins. The timed
 * steps advance through the presenter's OnUpdate. SetUp must run before Start, since it joins the
 * callbacks and hands over the panel view. SkipPetLevelUpgradeHandler works the totals out at
 * once, without these steps.
 */
#include "rewards/levelup/pet_level_up_panel.h"

#include <algorithm>
#include <vector>

#include "engine/container/factory.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "petroom/awards/treasure_handlers.h"
#include "petroom/levels/pet_level_calculators.h"
#include "petroom/levels/pet_level_up_panel_view.h"
#include "petroom/models/pet_model.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_room_model.h"
#include "petroom/progress/progress_bars.h"
#include "petslots/select_pet_content.h"
#include "petslots/selecting/select_pet_control.h"
#include "rewards/views/pet_level_progress_bar_view.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "slotgame/game/feeding_intimacy.h"
#include "slotgame/shell/little_game_cat.h"
#include "tutorial/tutorial_services.h"
#include "ui/currency/add_currency_handler.h"
#include "ui/widgets/count_models.h"

namespace GameLogic::RewardSystem {

using GameFramework::Audio::SoundClip;
using GameFramework::Timer::Action;

namespace {
constexpr int kProgressBarLength = 353;

// The intimacy the cat needs at a level, from the current cat's level table.
int NeedAt(const PetRoomSystem::IPetRoomModel& room, int level) {
  // Levels count from 1 and the table from 0, so level 1 reads index 0. Without a current cat the
  // need is 0.
  const auto model = room.GetCurrentPetModel();
  return model ? model->GetUpgradeLevelAmountOfSettingIndex(level - 1) : 0;
}
}  // namespace

PetLevelProgressCountDownAnimator::PetLevelProgressCountDownAnimator(
    std::shared_ptr<PetLevelProgressBarView> view)
    : view_(std::move(view)),
      animator_(std::make_shared<PetRoomSystem::CountDownProgressBarAnimator>(
          std::make_shared<PetRoomSystem::CycleProgressBarPresenter>(
              std::make_shared<PetRoomSystem::SimpleProgressBarPresenter>(
                  std::make_shared<GameUI::ProgressModel>())))) {}

// The bar gets a raw pointer to the view, which stays valid because this object holds the view
// too. The callbacks look up the registered listeners when they fire, so a listener set after
// SetUp still takes effect. Each slot holds one listener, and a later registration replaces it.
void PetLevelProgressCountDownAnimator::SetUp() {
  view_->SetUp();
  animator_->SetView(view_.get(), kProgressBarLength);
  animator_->SetUp();
  animator_->RegisterOnIncreaseEvent([this] {
    // The text is brought up to date before the listener runs, so the listener sees bar and text
    // in step.
    view_->SetCurrentIntimacyAmount(animator_->GetCurrentProgress());
    onIncreasedEvent_();
  });
  animator_->RegisterOnFullEvent([this] {
    view_->PlayShinningAnimation();
    onFull_();
  });
  animator_->RegisterOnEndEvent([this] { onEnd_(); });
}

// The interval is also kept here as the slice size of AddTime. It must be above 0: a slice of 0
// would never use up the frame time and the loop there would not end.
void PetLevelProgressCountDownAnimator::SetIntervalTime(float seconds) {
  increaseInterval_ = seconds;
  animator_->SetIncreaseInterval(seconds);
}

void PetLevelProgressCountDownAnimator::SetMaxAnimationDuration(float seconds) {
  animator_->SetMaxAnimationDuration(seconds);
}

void PetLevelProgressCountDownAnimator::SetCurrentLevel(int level) { view_->SetCurrentLevel(level); }

void PetLevelProgressCountDownAnimator::SetMaxAmount(int amount) {
  animator_->SetMaxAmount(amount);
  view_->SetMaxAmountTxt(amount);
}

// Sets text and bar together; SetCurrentAmount moves the bar alone.
void PetLevelProgressCountDownAnimator::SetCurrentIntimacy(int amount) {
  view_->SetCurrentIntimacyAmount(amount);
  animator_->SetCurrentAmount(amount);
}

void PetLevelProgressCountDownAnimator::SetTotalIncreasedAmount(int amount) {
  animator_->SetTotalIncreasedAmount(amount);
}

int PetLevelProgressCountDownAnimator::GetRemain() const { return animator_->GetRemainAmount(); }

void PetLevelProgressCountDownAnimator::Start() { animator_->Start(); }

void PetLevelProgressCountDownAnimator::Stop() { animator_->Stop(); }

// With an interval of 0.01 a frame of 0.025 s is fed as 0.01, 0.01 and 0.005. If the first slice
// fills the bar and the full listener stops it, the other 0.015 s are dropped and the level-up
// plays before any further gain is counted.
void PetLevelProgressCountDownAnimator::AddTime(float deltaTime) {
  // The bar's timer would run every step a long frame holds, also past a step that paused it.
  while (deltaTime > 0 && animator_->IsStart()) {
    const float slice = std::min(deltaTime, increaseInterval_);
    animator_->AddTime(slice);
    deltaTime -= slice;
  }
}

void PetLevelProgressCountDownAnimator::CloseShinningRotate() { view_->CloseShinningRotateAnim(); }

// Replaces the bar view given in SetUp. The caller owns the pointer and must keep it alive while
// the bar uses it; the level and intimacy texts still go to the injected view.
void PetLevelProgressCountDownAnimator::SetView(PetRoomSystem::IProgressBarView* view, int length) {
  animator_->SetView(view, length);
}

void PetLevelProgressCountDownAnimator::SetIncreaseOffsetAmount(int amount) {
  animator_->SetIncreaseOffsetAmount(amount);
}

void PetLevelProgressCountDownAnimator::SetCurrentAmount(int amount) { animator_->SetCurrentAmount(amount); }

LevelUpCatAnimator::LevelUpCatAnimator(
    std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter,
    std::shared_ptr<PetLevelProgressCountDownAnimator> animator,
    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
    std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer,
    std::shared_ptr<PetSlotSystem::SelectPetControl> selectPetControl)
    : littleGameCatPresenter_(std::move(littleGameCatPresenter)),
      animator_(std::move(animator)),
      petRoomModel_(std::move(petRoomModel)),
      gameSoundPlayer_(std::move(gameSoundPlayer)),
      selectPetControl_(std::move(selectPetControl)) {}

// Moves the displayed level and records where it came from, which GainLevelAward reads later. With
// a maximum of 10, a cat at 9 gets previous 9 and displayed 10; a cat at 10 gets 10 and 10, which
// marks a full bar without a new level.
void LevelUpCatAnimator::PlayLevelUp() {
  const auto model = petRoomModel_->GetCurrentPetModel();
  const int maxLevel = model ? model->GetPetMaxLevel() : 0;
  prevLevel_ = currentDisplayLevel_;
  if (currentDisplayLevel_ < maxLevel) {
    ++currentDisplayLevel_;
  } else {
    prevLevel_ = maxLevel;
  }
  // The bar takes the need of the new level at once, although the level text follows only after
  // its delay.
  animator_->SetMaxAmount(NeedAt(*petRoomModel_, currentDisplayLevel_));
  littleGameCatPresenter_->PlayUpgradeHappyAnim();
  // Both delays count from this call, so the end listener follows the level text by 0.6 s. They
  // advance through AddTime even while the bar is stopped.
  eventInvoker_.Invoke(Action::Of<&LevelUpCatAnimator::ShowLevel_>(this), delayDurationOfLevelTxt_);
  eventInvoker_.Invoke(Action::Of<&LevelUpCatAnimator::EndOfCatAnimation_>(this), delayDurationOfLevelUp_);
  selectPetControl_->SetCurrentPetExp();
}

void LevelUpCatAnimator::ShowLevel_() {
  gameSoundPlayer_->Play(SoundClip::GetMedal);
  animator_->SetCurrentLevel(currentDisplayLevel_);
}

// Needed before each level's texts: the delay adds up from text to text, so without the reset the
// second level's texts would start from the first level's total.
void LevelAwardAnimator::Initialize() {
  eventInvoker_.CancelAllInvoke();
  currentDelayDuration_ = 0;
  isTimerStart_ = false;
}

// The count is kept in a field because the timed action carries only the method; ShowStar_ reads
// it when it fires. The timer stands still until Start, so the order of texts is settled before
// any time passes.
void LevelAwardAnimator::ShowStarCount(int count) {
  starCount_ = count;
  currentDelayDuration_ += interval_;
  eventInvoker_.Invoke(Action::Of<&LevelAwardAnimator::ShowStar_>(this), currentDelayDuration_);
}

void LevelAwardAnimator::ShowCoinCount(int count) {
  coinCount_ = count;
  currentDelayDuration_ += interval_;
  eventInvoker_.Invoke(Action::Of<&LevelAwardAnimator::ShowCoin_>(this), currentDelayDuration_);
}

// The end shares the delay of the last text. With star and coins the texts come at 0.2 s and 0.4 s
// and the end at 0.4 s; with coins alone both come at 0.2 s.
void LevelAwardAnimator::Start() {
  eventInvoker_.Invoke(Action::Of<&LevelAwardAnimator::End_>(this), currentDelayDuration_);
  isTimerStart_ = true;
}

void LevelAwardAnimator::AddTime(float deltaTime) {
  if (isTimerStart_) eventInvoker_.OnUpdate(deltaTime);
}

void LevelAwardAnimator::ShowStar_() { petLevelUpPanel_->SetStarCount(starCount_); }

void LevelAwardAnimator::ShowCoin_() { petLevelUpPanel_->SetCoinCounts(coinCount_); }

LevelAwardHandler::LevelAwardHandler(
    std::shared_ptr<LevelAwardAnimator> levelAwardAnimator,
    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
    std::shared_ptr<LevelUpCatAnimator> levelUpCatAnimator,
    std::shared_ptr<LittlePirrinGame::GameCurrencyPresenter> coinCurrencyPresenter)
    : levelAwardAnimator_(std::move(levelAwardAnimator)),
      startCounts_(std::make_shared<GameUI::CountModel>()),
      coinCounts_(std::make_shared<GameUI::CountModel>()),
      petRoomModel_(std::move(petRoomModel)),
      levelUpCatAnimator_(std::move(levelUpCatAnimator)),
      coinCurrencyPresenter_(std::move(coinCurrencyPresenter)) {}

void LevelAwardHandler::ResetStartCountAndCoinCount() {
  startCounts_->Reset();
  coinCounts_->Reset();
}

void LevelAwardHandler::Initialize() { levelAwardAnimator_->Initialize(); }

// Drops the pending texts and the end call, but keeps the star and coin counts.
void LevelAwardHandler::CancelInvoke() { levelAwardAnimator_->Initialize(); }

void LevelAwardHandler::SetLevelUpPanelView(std::shared_ptr<LittlePirrinGame::IPetLevelUpPanelView> view) {
  levelAwardAnimator_->SetLevelUpPanelView(std::move(view));
}

// Must follow PlayLevelUp, whose previous and displayed levels decide the awards. The panel shows
// running totals while the currency presenter gets this level's coins alone: after awards of 100
// and 150 the panel shows 250 and the presenter was last given 150.
void LevelAwardHandler::GainLevelAward() {
  levelAwardAnimator_->Initialize();
  const auto model = petRoomModel_->GetCurrentPetModel();
  const int maxLevel = model ? model->GetPetMaxLevel() : 0;
  // A previous level equal to the maximum means that the cat did not rise, so no star is counted
  // and the coin text takes the first delay.
  if (levelUpCatAnimator_->GetPrevLevel() < maxLevel) {
    startCounts_->IncreaseBy(1);
    levelAwardAnimator_->ShowStarCount(startCounts_->GetCurrentCounts());
  }
  const int coins = model ? model->GetUpgradeCoinAwardAmount(levelUpCatAnimator_->GetDisplayLevel() - 1) : 0;
  coinCounts_->IncreaseBy(coins);
  coinCurrencyPresenter_->IncreaseNumber(coins);
  levelAwardAnimator_->ShowCoinCount(coinCounts_->GetCurrentCounts());
  levelAwardAnimator_->Start();
}

void LevelAwardHandler::AddTime(float deltaTime) { levelAwardAnimator_->AddTime(deltaTime); }

// There is one listener, so each call replaces the one before; the presenter uses this to change
// what follows the awards.
void LevelAwardHandler::RegisterOnEndEvent(std::function<void()> action) {
  levelAwardAnimator_->RegisterOnPerformanceEndEvent(std::move(action));
}

int LevelAwardHandler::GetCoinAmount() const { return coinCounts_->GetCurrentCounts(); }

int LevelAwardHandler::GetStarAmount() const { return startCounts_->GetCurrentCounts(); }

SkipPetLevelUpgradeHandler::SkipPetLevelUpgradeHandler(
    std::shared_ptr<PetRoomSystem::PetLevelUpCalculator> petLevelUpCalculator,
    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
    std::shared_ptr<LittlePirrinGame::IPetLevelUpPanelView> petLevelUpPanelView,
    std::shared_ptr<PetLevelProgressBarView> petLevelProgressBarView,
    std::shared_ptr<PetRoomSystem::IncreaseTreasureHandler> increaseTreasureHandler,
    std::shared_ptr<LittlePirrinGame::FeedRoomFrontBlockPresenter> feedRoomFrontBlockPresenter,
    std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer)
    : petLevelUpCalculator_(std::move(petLevelUpCalculator)),
      petRoomModel_(std::move(petRoomModel)),
      petLevelUpPanelView_(std::move(petLevelUpPanelView)),
      petLevelProgressBarView_(std::move(petLevelProgressBarView)),
      increaseTreasureHandler_(std::move(increaseTreasureHandler)),
      feedRoomFrontBlockPresenter_(std::move(feedRoomFrontBlockPresenter)),
      gameSoundPlayer_(std::move(gameSoundPlayer)) {}

// Recounts from zero and does not read the counts of LevelAwardHandler. It stops neither the bar
// nor the pending timers; PetLevelUpPanelPresenter::Stop and CancelInvoke do that. This path and
// EndOfRun_ each send a coin grant, so a skipped run must not go on to EndOfRun_.
void SkipPetLevelUpgradeHandler::SkipLevelAwardPerformance() {
  upgradePetRoomStarAmount_ = 0;
  upgradeGainCoinAmount_ = 0;
  const PetRoomSystem::PetLevelUpInfo info = petLevelUpCalculator_->GetPetLevelUpInfo();
  const auto model = petRoomModel_->GetCurrentPetModel();
  const int maxLevel = model ? model->GetPetMaxLevel() : 0;
  // With a maximum of 10, recorded levels 8, 9 and 10 give two stars and three coin awards, read
  // at indexes 7, 8 and 9.
  for (int level : info.upgradeLevelRecord) {
    if (level < maxLevel) ++upgradePetRoomStarAmount_;
    if (model) upgradeGainCoinAmount_ += model->GetUpgradeCoinAwardAmount(level - 1);
  }
  // Without a star the star text is left as it was, while the coin text is set even for 0.
  if (upgradePetRoomStarAmount_ > 0) petLevelUpPanelView_->SetStarCount(upgradePetRoomStarAmount_);
  petLevelUpPanelView_->SetCoinCounts(upgradeGainCoinAmount_);
  petLevelUpPanelView_->SetScore(0);

  // The share is divided as float: 30 of 120 fills the bar to 0.25, where an integer division
  // would give 0.
  const int need = info.nextPetLevelUpIntimacy;
  petLevelProgressBarView_->SetCurrentLevel(info.petLevel);
  petLevelProgressBarView_->SetMaxAmountTxt(need);
  petLevelProgressBarView_->SetCurrentIntimacyAmount(info.petIntimacy);
  // A table that ran out has no need to measure against: the bar stays full.
  petLevelProgressBarView_->SetPercentageOfLevelBar(
      need > 0 ? static_cast<float>(info.petIntimacy) / static_cast<float>(need) : 1.0f);

  // The block opens and its closing is registered before the request goes out, so even an
  // immediate finish finds both in place. The callback holds its own reference to the block and
  // does not depend on this handler's lifetime.
  feedRoomFrontBlockPresenter_->Open();
  increaseTreasureHandler_->RegisterIncreasedFinishedEvent(
      [block = feedRoomFrontBlockPresenter_] { block->Close(); });
  increaseTreasureHandler_->SendIncreaseCreditRequest(upgradeGainCoinAmount_);
  // Stop comes first, as it would otherwise cut off the medal sound too.
  gameSoundPlayer_->Stop();
  gameSoundPlayer_->Play(SoundClip::GetMedal);
}

PetLevelUpPanelPresenter::PetLevelUpPanelPresenter(
    std::shared_ptr<LittlePirrinGame::IPetLevelUpPanelView> petLevelUpPanelView,
    std::shared_ptr<PetLevelProgressCountDownAnimator> progressAnimator,
    std::shared_ptr<GameUI::AddCurrencyHandler> addCurrencyHandler,
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
    std::shared_ptr<LevelUpCatAnimator> levelUpCatAnimator,
    std::shared_ptr<GameFramework::Audio::GameSoundPlayer> audioPlayer,
    std::shared_ptr<LevelAwardHandler> levelAwardHandler,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder,
    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel)
    : petLevelUpPanelView_(std::move(petLevelUpPanelView)),
      progressAnimator_(std::move(progressAnimator)),
      addCurrencyHandler_(std::move(addCurrencyHandler)),
      selectPetContent_(std::move(selectPetContent)),
      levelUpCatAnimator_(std::move(levelUpCatAnimator)),
      audioPlayer_(std::move(audioPlayer)),
      levelAwardHandler_(std::move(levelAwardHandler)),
      petInfoFinder_(std::move(petInfoFinder)),
      tutorialProgressRecorder_(std::move(tutorialProgressRecorder)),
      petRoomModel_(std::move(petRoomModel)) {}

// The callbacks capture this presenter by raw pointer, so it must outlive any use of the animator
// that can fire them.
void PetLevelUpPanelPresenter::SetUp() {
  progressAnimator_->SetUp();
  progressAnimator_->SetIntervalTime(increaseInterval_);
  progressAnimator_->SetMaxAnimationDuration(maxDuration_);
  progressAnimator_->RegisterOnFullEvent([this] { OnLevelUp_(); });
  progressAnimator_->RegisterOnEndEvent([this] { OnProgressBarAnimatorEnd_(); });
  progressAnimator_->RegisterOnIncreasedEvent([this] { OnIncreasedEvent_(); });
  // LevelAwardAnimator gets no view by injection; without this call its texts would have no panel
  // to go to.
  levelAwardHandler_->SetLevelUpPanelView(petLevelUpPanelView_);
}

// The displayed level is also the starting point of the next PlayLevelUp, so it must match the
// level whose need the bar shows.
void PetLevelUpPanelPresenter::SetFromLevel(int level) {
  levelUpCatAnimator_->SetDisplayLevel(level);
  progressAnimator_->SetCurrentLevel(level);
  progressAnimator_->SetMaxAmount(NeedAt(*petRoomModel_, level));
}

void PetLevelUpPanelPresenter::SetFromIntimacy(int getCurrentIntimacy) {
  progressAnimator_->SetCurrentIntimacy(getCurrentIntimacy);
}

void PetLevelUpPanelPresenter::InitLevelUpPanel() {
  // The tutorial counts its awards over its own steps and resets them itself.
  if (!tutorialProgressRecorder_->IsTeaching()) levelAwardHandler_->ResetStartCountAndCoinCount();
  // EndOfRun_ grants the whole coin count, so outside the tutorial a count carried over from an
  // earlier game would be granted again.
  petLevelUpPanelView_->ResetLevelUpAward();
  petLevelUpPanelView_->SetCatName(petInfoFinder_->FindName(selectPetContent_->GetSelectPetID()));
}

void PetLevelUpPanelPresenter::Close() { petLevelUpPanelView_->Hide(); }

void PetLevelUpPanelPresenter::Initialize() { petLevelUpPanelView_->Initialize(); }

// The amount is kept here as well because Start decides by it whether the bar runs; it must be set
// before Start.
void PetLevelUpPanelPresenter::SetTotalIncreasedIntimacy(int amount) {
  totalIncreasedIntimacyScore_ = amount;
  progressAnimator_->SetTotalIncreasedAmount(amount);
}

void PetLevelUpPanelPresenter::SetScore(int score) { petLevelUpPanelView_->SetScore(score); }

void PetLevelUpPanelPresenter::Open() { petLevelUpPanelView_->OpenPanel(); }

void PetLevelUpPanelPresenter::Start() {
  isLevelingUp_ = false;
  isRunEndPending_ = false;
  // Replaces the listener that the last level-up of an earlier run left behind. EndOfLevelUp_ sets
  // its own once a bar has filled.
  levelAwardHandler_->RegisterOnEndEvent([this] { CheckAndNextProgress_(); });
  if (totalIncreasedIntimacyScore_ == 0) {
    petLevelUpPanelView_->SetPetLevelUpSkipButtonActive(false);
    petLevelUpPanelView_->OpenExitBtn();
  }
  if (totalIncreasedIntimacyScore_ > 0)
    eventInvoker_.Invoke(Action::Of<&PetLevelUpPanelPresenter::StartAnimator_>(this), 1.0f);
  petLevelUpPanelView_->SetPetLevelUpSkipButtonActive(true);
}

// Serves the first start and each resume; the sound is played again because Stop silenced it at
// the level-up.
void PetLevelUpPanelPresenter::StartAnimator_() {
  audioPlayer_->Play(SoundClip::CatExp);
  progressAnimator_->Start();
}

// The score shows the intimacy still to be added, so it counts down while the bar fills.
void PetLevelUpPanelPresenter::OnIncreasedEvent_() {
  petLevelUpPanelView_->SetScore(progressAnimator_->GetRemain());
}

// The flag is set first, because the step that fills the bar can also be the run's last and report
// the end while the level-up is under way. Stop halts the bar and its sound but not the timers, so
// the cat's animation goes on to EndOfLevelUp_.
void PetLevelUpPanelPresenter::OnLevelUp_() {
  isLevelingUp_ = true;
  levelUpCatAnimator_->RegisterOnEndOfCatAnimation([this] { EndOfLevelUp_(); });
  levelUpCatAnimator_->PlayLevelUp();
  Stop();
}

void PetLevelUpPanelPresenter::EndOfLevelUp_() {
  // Registered before GainLevelAward, which starts the award timer that runs this listener.
  levelAwardHandler_->RegisterOnEndEvent([this] { StartDelayResume_(); });
  levelAwardHandler_->GainLevelAward();
}

void PetLevelUpPanelPresenter::StartDelayResume_() {
  // Queued on the presenter's own timer, so CancelInvoke can still prevent the resume.
  eventInvoker_.Invoke(Action::Of<&PetLevelUpPanelPresenter::CheckAndNextProgress_>(this), delayResume_);
}

// A gain of 50 on a bar that needs 30 fills it with 20 left, so the bar starts again. A gain of
// exactly 30 ends the run in the same step that fills the bar; that end was held back and is
// carried out here.
void PetLevelUpPanelPresenter::CheckAndNextProgress_() {
  isLevelingUp_ = false;
  if (isRunEndPending_) {
    // Cleared before EndOfRun_, so the held-back end and its coin grant happen once.
    isRunEndPending_ = false;
    EndOfRun_();
    return;
  }
  if (progressAnimator_->GetRemain() > 0) StartAnimator_();
}

// Ending at once during a level-up would read the coin count before GainLevelAward has added the
// last level's coins, and the grant would miss them.
void PetLevelUpPanelPresenter::OnProgressBarAnimatorEnd_() {
  if (isLevelingUp_) {
    isRunEndPending_ = true;
    return;
  }
  EndOfRun_();
}

// While the tutorial teaches, the coins stay counted but are not sent from here; a run without
// coins sends nothing either. The exit button opens without waiting for the grant to finish, and
// the end listener runs last, when the panel is already in its final state.
void PetLevelUpPanelPresenter::EndOfRun_() {
  audioPlayer_->Stop();
  const int coins = levelAwardHandler_->GetCoinAmount();
  if (!tutorialProgressRecorder_->IsTeaching() && coins > 0) {
    auto data = std::make_shared<GameUI::AddCurrencyAmountData>();
    data->Coin = coins;
    // Its own finish: the grant must not run what an earlier caller of the handler left registered.
    addCurrencyHandler_->RegisterOnIncreasedFinished([] {});
    addCurrencyHandler_->SendIncreaseCurrencyProtocol(data);
  }
  petLevelUpPanelView_->SetPetLevelUpSkipButtonActive(false);
  petLevelUpPanelView_->OpenExitBtn();
  onProgressEndEvent_.Invoke();
}

// The order decides which frame time a new step gets. A level-up begun by the bar already receives
// this frame's time from the last call, while awards begun by the cat's end listener start
// counting in the next frame, because their timer was advanced before it.
void PetLevelUpPanelPresenter::OnUpdate(float deltaTime) {
  progressAnimator_->AddTime(deltaTime);
  eventInvoker_.OnUpdate(deltaTime);
  levelAwardHandler_->AddTime(deltaTime);
  levelUpCatAnimator_->AddTime(deltaTime);
}

// Leaves the timers running, which OnLevelUp_ relies on; CancelInvoke is the call that ends them.
void PetLevelUpPanelPresenter::Stop() {
  audioPlayer_->Stop();
  progressAnimator_->Stop();
}

// Clears the timers of all three stages but does not stop the bar, which needs Stop. Both flags
// are reset because the callbacks that would have cleared them no longer come, and a leftover
// level-up flag would hold back the end of a run.
void PetLevelUpPanelPresenter::CancelInvoke() {
  eventInvoker_.CancelAllInvoke();
  levelUpCatAnimator_->CancelInvoke();
  levelAwardHandler_->CancelInvoke();
  isLevelingUp_ = false;
  isRunEndPending_ = false;
}

void PetLevelUpPanelPresenter::OpenExitBtn() { petLevelUpPanelView_->OpenExitBtn(); }

void PetLevelUpPanelPresenter::SetPetLevelUpSkipButtonActive(bool active) {
  petLevelUpPanelView_->SetPetLevelUpSkipButtonActive(active);
}

Engine::Subscription PetLevelUpPanelPresenter::RegisterOnExitButtonClick(std::function<void()> action) {
  return petLevelUpPanelView_->RegisterOnExitButtonClick(std::move(action));
}

Engine::Subscription PetLevelUpPanelPresenter::RegisterOnSkipProcessButtonClickEvent(
    std::function<void()> action) {
  return petLevelUpPanelView_->RegisterOnSkipProcessButtonClickEvent(std::move(action));
}

void PetLevelUpPanelPresenter::PlayClickExitButtonSound() {
  petLevelUpPanelView_->PlayClickExitButtonSound();
}

void PetLevelUpPanelPresenter::CloseShinningRotate() { progressAnimator_->CloseShinningRotate(); }

ENGINE_DI_FACTORY(PetLevelProgressCountDownAnimator)
ENGINE_DI_FACTORY(LevelUpCatAnimator)
ENGINE_DI_FACTORY(LevelAwardAnimator)
ENGINE_DI_FACTORY(LevelAwardHandler)
ENGINE_DI_FACTORY(SkipPetLevelUpgradeHandler)
ENGINE_DI_FACTORY(PetLevelUpPanelPresenter)

}  // namespace GameLogic::RewardSystem
