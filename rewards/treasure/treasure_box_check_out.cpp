/*
 * Runs the after-game treasure panel, from a delayed opening through the filling intimacy bar to
 * the box buttons and the level-up panel. StatementPresenter waits, then has OpenAwardBoxHandler
 * load the boxes and drawn awards, which that class spreads over the panel presenter, the buyer
 * and the level-up panel. BoxProgressPresenter fills the bar threshold by threshold and unlocks
 * boxes on the way; its end callback returns through OpenAwardBoxHandler to the panel, which then
 * shows free or paid buttons. The boxes must be set before the panel opens, since the thresholds,
 * the free count and the gain all come from that step. Timers move only while the matching
 * OnUpdate is called.
 */
#include "rewards/treasure/treasure_box_check_out.h"

#include <string>

#include "ads/addition_number_effect_handler.h"
#include "engine/container/factory.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petslots/views/game_check_out_view.h"
#include "rewards/levelup/pet_level_up_panel.h"
#include "rewards/treasure/store_item_lookups.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "rewards/views/treasure_box_panel_view.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/shell/little_game_cat.h"
#include "tutorial/tutorial_services.h"
#include "ui/widgets/count_models.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::RewardSystem {

using GameFramework::Audio::SoundClip;
using GameFramework::Timer::Action;

namespace {
// Pause between opening the panel and StartProgress_, on the panel presenter's own timer.
constexpr float kStartProgressDelay = 1.0f;
}

BoxProgressPresenter::BoxProgressPresenter(
    std::shared_ptr<GameFramework::Audio::GameSoundPlayer> audioPlayer,
    std::shared_ptr<AdsSystem::AdditionNumberEffectHandler> additionNumberEffectHandler)
    : audioPlayer_(std::move(audioPlayer)),
      additionNumberEffectHandler_(std::move(additionNumberEffectHandler)) {}

// Stores the action for reaching threshold number index. The range is tested while the index is
// still signed, so a negative one throws instead of wrapping round.
void BoxProgressPresenter::RegisterOnOpenBoxEvent(int index, std::function<void()> action) {
  if (index < 0 || index >= static_cast<int>(onOpenBoxEvent_.size())) {
    throw GameFramework::IndexOutOfRangeException("box event " + std::to_string(index) + " of " +
                                                  std::to_string(onOpenBoxEvent_.size()));
  }
  onOpenBoxEvent_[static_cast<std::size_t>(index)] = std::move(action);
}

// Drops a step still waiting on the timer and rewinds to the first threshold. A number effect
// already running is not stopped here; CancelOpenTreasureBoxProcess does that.
void BoxProgressPresenter::Init() {
  eventInvoker_.CancelAllInvoke();
  currentOpenBoxStep_ = 0;
}

void BoxProgressPresenter::Play() {
  // With nothing gained there is no bar to fill: the skip button closes, but the end-of-process
  // action does not run. OpenTreasureBoxPanel therefore opens the buttons itself for a gain of 0.
  if (gainIntimacyAmount_ <= 0) {
    onCloseSkipButtonEvent_();
    return;
  }
  eventInvoker_.Invoke(Action::Of<&BoxProgressPresenter::PlayFirstStep_>(this), progressDelayTime_);
}

void BoxProgressPresenter::PlayFirstStep_() {
  currentOpenBoxStep_ = 0;
  additionNumberEffectHandler_->RegisterOnNumberAddition([this](int number) { onNumberAddEvent_(number); });
  // The first fill starts at 0 and aims at the first threshold; at() throws if no thresholds have
  // been set.
  PlayStep_(0, maxAmount_.at(0));
}

// Runs after OnArrived_ has advanced the step, so the step is at least 1 and step - 1 names the
// threshold just passed. Past the last threshold the target is the gain itself. With thresholds
// 10, 30, 60 and a gain of 75, the fills are 0 to 10, 10 to 30, 30 to 60 and 60 to 75. Thresholds
// must ascend, because a fill adds target minus from.
void BoxProgressPresenter::PlayNextStep_() {
  const int count = static_cast<int>(maxAmount_.size());
  const int from = maxAmount_.at(static_cast<std::size_t>(currentOpenBoxStep_ - 1));
  const int target = currentOpenBoxStep_ < count ? maxAmount_[static_cast<std::size_t>(currentOpenBoxStep_)]
                                                 : gainIntimacyAmount_;
  PlayStep_(from, target);
}

// Plays one fill and leaves what follows to OnArrived_. A target the gain reaches gets the full
// increaseIntimacyTime_ whatever the distance; a target beyond the gain gets a shorter fill that
// stops at the gain.
void BoxProgressPresenter::PlayStep_(int from, int target) {
  audioPlayer_->Play(SoundClip::TreasureExp);
  const int gain = gainIntimacyAmount_;
  if (gain < target) {
    // The last, partial fill: the time of the share of this step's full bar the gain reaches.
    const int previous =
        currentOpenBoxStep_ > 0 ? maxAmount_.at(static_cast<std::size_t>(currentOpenBoxStep_ - 1)) : 0;
    // For thresholds 10, 30, 60 and a gain of 45, the third fill starts at 30, adds 45 - 30 = 15
    // and lasts 45 / 60 = 0.75 of the full time. The target is not zero here, since it exceeds a
    // gain that Play required to be positive.
    const float duration = increaseIntimacyTime_ * static_cast<float>(gain) / static_cast<float>(target);
    additionNumberEffectHandler_->PlayAdditionEffect(from, gain - previous, duration,
                                                     increaseIntimacyCoolDownTime_, [this] { OnArrived_(); });
    return;
  }
  additionNumberEffectHandler_->PlayAdditionEffect(from, target - from, increaseIntimacyTime_,
                                                   increaseIntimacyCoolDownTime_, [this] { OnArrived_(); });
}

// Decides what follows a finished fill by comparing the gain with the threshold of the current
// step. The fill sound is stopped first, then the arrival sound plays on the same player.
void BoxProgressPresenter::OnArrived_() {
  audioPlayer_->Stop();
  audioPlayer_->Play(SoundClip::GetMedal);
  const int count = static_cast<int>(maxAmount_.size());
  // The surplus beyond the last threshold has been filled. This test must precede the lookup
  // below, because the step is now one past the last index.
  if (currentOpenBoxStep_ >= count) {
    CloseSkipAndEnd_();
    return;
  }
  const int threshold = maxAmount_[static_cast<std::size_t>(currentOpenBoxStep_)];
  // More gain is left: unlock this box, advance, and fill towards the next target after a pause.
  // The increment has to come before PlayNextStep_ runs, as that method looks back at step - 1.
  if (gainIntimacyAmount_ > threshold) {
    onOpenBoxEvent_[static_cast<std::size_t>(currentOpenBoxStep_)]();
    ++currentOpenBoxStep_;
    // An equal gain, handled below, unlocks the box too but has nothing left to fill, so it goes
    // to the end after the same pause.
    eventInvoker_.Invoke(Action::Of<&BoxProgressPresenter::PlayNextStep_>(this), progressDelayTime_);
  } else if (gainIntimacyAmount_ == threshold) {
    onOpenBoxEvent_[static_cast<std::size_t>(currentOpenBoxStep_)]();
    eventInvoker_.Invoke(Action::Of<&BoxProgressPresenter::End_>(this), progressDelayTime_);
  } else {
    // The partial fill stopped short of the threshold, so no box is unlocked and the process ends
    // without a pause.
    CloseSkipAndEnd_();
  }
}

void BoxProgressPresenter::End_() { onEndOfProcess_(); }

void BoxProgressPresenter::CloseSkipAndEnd_() {
  onCloseSkipButtonEvent_();
  onEndOfProcess_();
}

// Ends the process on request from outside, with the same two actions in the same order as a
// natural end. Timers and a running effect are left alone; CancelOpenTreasureBoxProcess is the
// call that stops them.
void BoxProgressPresenter::OnProgressEndEvent() { CloseSkipAndEnd_(); }

// Both stops are needed: between fills a timer is pending, during a fill the number effect is
// running. No end action is run from here.
void BoxProgressPresenter::CancelOpenTreasureBoxProcess() {
  eventInvoker_.CancelAllInvoke();
  additionNumberEffectHandler_->Stop();
}

// The free-box count model is created here rather than injected, so it belongs to this presenter.
TreasureBoxPanelPresenter::TreasureBoxPanelPresenter(
    std::shared_ptr<BoxProgressPresenter> boxProgressPresenter,
    std::shared_ptr<ITreasureBoxPanelView> treasureBoxPanelView,
    std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter,
    std::shared_ptr<StoreItemSpriteParser> storeItemSpriteParser,
    std::shared_ptr<TreasureBoxBuyer> treasureBoxBuyer,
    std::shared_ptr<TreasureBoxSelectContent> treasureBoxSelectContent,
    std::shared_ptr<GameUI::SpriteWareHouse> storePaymentSpriteWareHouse)
    : boxProgressPresenter_(std::move(boxProgressPresenter)),
      treasureBoxPanelView_(std::move(treasureBoxPanelView)),
      littleGameCatPresenter_(std::move(littleGameCatPresenter)),
      storeItemSpriteParser_(std::move(storeItemSpriteParser)),
      treasureBoxBuyer_(std::move(treasureBoxBuyer)),
      treasureBoxSelectContent_(std::move(treasureBoxSelectContent)),
      storePaymentSpriteWareHouse_(std::move(storePaymentSpriteWareHouse)),
      freeBoxCountModel_(std::make_shared<GameUI::CountModel>()) {}

void TreasureBoxPanelPresenter::SetUp() {
  boxProgressPresenter_->RegisterOnCloseSkipButtonEvent([this] { treasureBoxPanelView_->CloseSkipButton(); });
  boxProgressPresenter_->RegisterOnNumberAddEvent(
      [this](int number) { treasureBoxPanelView_->SetNumber(number); });
}

void TreasureBoxPanelPresenter::Initialize() {
  treasureBoxPanelView_->Show();
  treasureBoxPanelView_->InitTreasureBox();
  treasureBoxPanelView_->CloseNextBtn();
  treasureBoxPanelView_->PlayInitBoxAnimation();
  treasureBoxPanelView_->CloseScoreShinning();
  // The buyer holds one success action, and this replaces the one before. It runs when the award
  // has been granted, not when the button is clicked.
  treasureBoxBuyer_->RegisterOnBuySuccess([this](int index) { OpenBoxAward_(index); });
}

// Wires the buttons and collects prices and thresholds in box order, so position i means box i in
// every list. GetOpenAwardAmount and TryOpenBox read maxAmounts_, so this must come before them.
void TreasureBoxPanelPresenter::SetTreasureBoxDefinition(TreasureBoxes boxes) {
  treasureBoxDefine_ = std::move(boxes);
  std::vector<int> prices;
  // Cleared because this method can run for a new set of boxes, whose thresholds would otherwise
  // be appended to the old ones.
  maxAmounts_.clear();
  for (int i = 0; i < static_cast<int>(treasureBoxDefine_.size()); ++i) {
    const TreasureBoxDefinition& box = *treasureBoxDefine_[static_cast<std::size_t>(i)];
    treasureBoxPanelView_->RegisterOnClickPaymentActionOf(i, [this, i] { OnClickPaymentButton_(i); });
    treasureBoxPanelView_->RegisterOnClickFreeBtnEvent(i, [this, i] { OpenByFree_(i); });
    // The numeric value of the currency type is the sprite's index in the warehouse, so the enum
    // order and the sprite order must agree.
    treasureBoxPanelView_->SetPaymentSprite(
        i, storePaymentSpriteWareHouse_->GetSprite(static_cast<int>(box.consumedType)));
    prices.push_back(box.consumedAmounts);
    maxAmounts_.push_back(box.consumedIntimacy);
  }
  treasureBoxPanelView_->SetCreditAmount(prices);
  boxProgressPresenter_->SetMaxAmounts(maxAmounts_);
  treasureBoxPanelView_->SetUnlockScore(maxAmounts_);
}

// Builds the pictures and amounts in award order, which must match the box order because the buyer
// grants award i for box i.
void TreasureBoxPanelPresenter::SetTreasures(const TreasureAwards& awards) {
  std::vector<Engine::Sprite> sprites;
  std::vector<int> amounts;
  for (const auto& award : awards) {
    sprites.push_back(storeItemSpriteParser_->Parse(*award));
    amounts.push_back(award->amount);
  }
  treasureBoxPanelView_->SetAwardSprite(sprites);
  treasureBoxPanelView_->SetAwardAmounts(amounts);
}

// Keeps the count twice: the model goes down as free boxes are opened, while freeButtonsAmount_
// keeps the starting number for OnOpenAllFreeButtons.
void TreasureBoxPanelPresenter::SetFreeButtonCounts(int count) {
  freeBoxCountModel_->SetAmount(count);
  freeButtonsAmount_ = count;
}

void TreasureBoxPanelPresenter::SetOpenFreeButtonAmount(int count) {
  treasureBoxPanelView_->OpenAllPaymentBtns();
  treasureBoxPanelView_->OpenFreesBtns(count);
}

// The gain is held here for TryOpenBox and in the progress presenter for the fills; setting both
// together keeps them equal.
void TreasureBoxPanelPresenter::SetGainIntimacyAmount(int gain) {
  gainIntimacyScore_ = gain;
  boxProgressPresenter_->SetIntimacyAmount(gain);
}

void TreasureBoxPanelPresenter::SetIntimacyViewData(int intimacy) {
  treasureBoxPanelView_->SetNumber(intimacy);
}

// Counts the thresholds the gain reaches, an exact match included: with 10, 30 and 60, a gain of
// 30 gives 2 and a gain of 9 gives 0. OnArrived_ also unlocks on equality, so the free buttons and
// the unlocked boxes agree.
int TreasureBoxPanelPresenter::GetOpenAwardAmount(int gain) const {
  int count = 0;
  for (int threshold : maxAmounts_)
    if (threshold <= gain) ++count;
  return count;
}

void TreasureBoxPanelPresenter::OpenTreasureBoxPanel() {
  treasureBoxPanelView_->Show();
  // Cancels a step left over from an earlier opening before the new one is scheduled.
  boxProgressPresenter_->Init();
  for (int i = 0; i < ITreasureBoxPanelView::kBoxCount; ++i)
    boxProgressPresenter_->RegisterOnOpenBoxEvent(i, [this, i] { treasureBoxPanelView_->Unlock(i); });
  // Play does not report an end for a zero gain, so OnEndOfProgress would not open these buttons.
  if (gainIntimacyScore_ == 0) OpenSectionOneButton_();
  eventInvoker_.Invoke(Action::Of<&TreasureBoxPanelPresenter::StartProgress_>(this), kStartProgressDelay);
}

// The cat is hidden before the bar starts; OnClickTreasurePanelNextButtonEvent shows it again on
// the way to the level-up panel.
void TreasureBoxPanelPresenter::StartProgress_() {
  littleGameCatPresenter_->PlayUpgradeIdleAnim();
  littleGameCatPresenter_->Hide();
  boxProgressPresenter_->Play();
}

// Opens the next button at once along with the payment buttons, for a panel where no free box has
// to be opened first.
void TreasureBoxPanelPresenter::OpenSectionOneButton_() {
  treasureBoxPanelView_->OpenNoFree();
  treasureBoxPanelView_->OpenNextBtn();
  treasureBoxPanelView_->OpenAllTreasureBtn();
  treasureBoxPanelView_->OpenAllPaymentBtns();
  treasureBoxPanelView_->OpenFreesBtns(freeBoxCountModel_->GetCurrentCounts());
}

// With no free box the next button opens here. Otherwise it waits for OnOpenAllFreeButtons, which
// is registered on the count model's empty event.
void TreasureBoxPanelPresenter::OnEndOfProgress() {
  if (freeBoxCountModel_->GetCurrentCounts() == 0) OpenSectionOneButton_();
  treasureBoxPanelView_->PlayProgressBarEndAnimation();
  treasureBoxPanelView_->OpenFreeBtnFromFront(freeBoxCountModel_->GetCurrentCounts());
}

void TreasureBoxPanelPresenter::OnProgressEndEvent() { boxProgressPresenter_->OnProgressEndEvent(); }

void TreasureBoxPanelPresenter::OnOpenAllFreeButtons() {
  // Uses the starting free count, since the model has run down by now. With three boxes of which
  // two were free, one payment button is opened, counted from the last box.
  treasureBoxPanelView_->OpenPayBtnFromLast(static_cast<int>(treasureBoxDefine_.size()) - freeButtonsAmount_);
  treasureBoxPanelView_->OpenNextBtn();
}

// Applies the same rule as GetOpenAwardAmount: for a threshold of 30, a gain of 30 opens the box
// free and 29 leads to the payment dialog. An index without a threshold makes at() throw.
void TreasureBoxPanelPresenter::TryOpenBox(int index) {
  if (gainIntimacyScore_ >= maxAmounts_.at(static_cast<std::size_t>(index))) {
    OpenByFree_(index);
  } else {
    OnClickPaymentButton_(index);
  }
}

// The count goes down after the buyer accepts the box, so an index the buyer rejects with an
// exception uses up no free box. Paid openings leave the count unchanged.
void TreasureBoxPanelPresenter::OpenByFree_(int index) {
  treasureBoxBuyer_->AcquiredBox(index);
  freeBoxCountModel_->DecreaseBy(1);
}

void TreasureBoxPanelPresenter::OnClickPaymentButton_(int index) {
  treasureBoxBuyer_->PopUpPaymentInquireWindow(index);
}

// Runs from the buyer's ShowBox_, whose index is itself read from the selection, so both lines
// refer to the same box when the two share one TreasureBoxSelectContent.
void TreasureBoxPanelPresenter::OpenBoxAward_(int index) {
  treasureBoxPanelView_->OpenBoxAward(index);
  treasureBoxPanelView_->CloseTreasureBtn(treasureBoxSelectContent_->GetSelectIndex());
}

void TreasureBoxPanelPresenter::OpenFreeBtnFromFront(int count) {
  treasureBoxPanelView_->OpenFreeBtnFromFront(count);
}

void TreasureBoxPanelPresenter::UnlockTreasureBox(int index) { treasureBoxPanelView_->Unlock(index); }

// The start may still be waiting on this presenter's timer or already be running in the progress
// presenter, so both are cancelled.
void TreasureBoxPanelPresenter::CancelOpenTreasureBoxProcess() {
  eventInvoker_.CancelAllInvoke();
  boxProgressPresenter_->CancelOpenTreasureBoxProcess();
}

void TreasureBoxPanelPresenter::OpenSkipButton() { treasureBoxPanelView_->OpenSkipButton(); }

void TreasureBoxPanelPresenter::CloseSkipButton() { treasureBoxPanelView_->CloseSkipButton(); }

void TreasureBoxPanelPresenter::PlayOnClickNextButtonSound() {
  treasureBoxPanelView_->PlayOnClickNextButtonSound();
}

void TreasureBoxPanelPresenter::ActiveEffects(bool active) { treasureBoxPanelView_->ActiveEffects(active); }

void TreasureBoxPanelPresenter::Close() { treasureBoxPanelView_->Hide(); }

float TreasureBoxPanelPresenter::GetDelayOpenBoxTime() const {
  return treasureBoxPanelView_->GetDelayOpenBoxTime();
}

// The progress presenter is advanced first, so a fill scheduled by StartProgress_ during this
// update starts counting its delay from the next one.
void TreasureBoxPanelPresenter::OnUpdate(float deltaTime) {
  boxProgressPresenter_->OnUpdate(deltaTime);
  eventInvoker_.OnUpdate(deltaTime);
}

void TreasureBoxPanelPresenter::RegisterOnStopOfProgress(std::function<void()> action) {
  boxProgressPresenter_->RegisterOnStopOfProgress(std::move(action));
}

// The subscription goes to the caller, whereas RegisterOnEmptyEvent and RegisterClickNextBtn keep
// theirs in a member that a second registration overwrites.
Engine::Subscription TreasureBoxPanelPresenter::RegisterOnClickSkipButtonEvent(std::function<void()> action) {
  return treasureBoxPanelView_->RegisterOnClickSkipButtonEvent(std::move(action));
}

void TreasureBoxPanelPresenter::RegisterOnEmptyEvent(std::function<void()> action) {
  emptySubscription_ = freeBoxCountModel_->RegisterOnEmptyEvent(std::move(action));
}

void TreasureBoxPanelPresenter::RegisterBoxButtonClick(std::function<void()> action) {
  treasureBoxPanelView_->RegisterBoxButtonClick(std::move(action));
}

void TreasureBoxPanelPresenter::RegisterClickNextBtn(std::function<void()> action) {
  nextSubscription_ = treasureBoxPanelView_->RegisterClickNextBtn(std::move(action));
}

int TreasureBoxPanelPresenter::GetFreeBoxCount() const { return freeBoxCountModel_->GetCurrentCounts(); }

OpenAwardBoxHandler::OpenAwardBoxHandler(
    std::shared_ptr<LittlePirrinGame::GameCheckOutPresenter> gameCheckOutPresenter,
    std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
    std::shared_ptr<TreasureBoxBuyer> treasureBoxBuyer,
    std::shared_ptr<PetLevelUpPanelPresenter> petLevelProgressBarPresenter,
    std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter,
    std::shared_ptr<TreasureBoxPanelPresenter> treasureBoxPanelPresenter,
    std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder,
    std::shared_ptr<LittlePirrinGame::GameCurrencyDisplayer> gameCurrencyDisplayer)
    : gameCheckOutPresenter_(std::move(gameCheckOutPresenter)),
      increasePetIntimacyHolder_(std::move(increasePetIntimacyHolder)),
      treasureBoxBuyer_(std::move(treasureBoxBuyer)),
      petLevelProgressBarPresenter_(std::move(petLevelProgressBarPresenter)),
      littleGameCatPresenter_(std::move(littleGameCatPresenter)),
      treasureBoxPanelPresenter_(std::move(treasureBoxPanelPresenter)),
      tutorialProgressRecorder_(std::move(tutorialProgressRecorder)),
      gameCurrencyDisplayer_(std::move(gameCurrencyDisplayer)) {}

// Connects the two callbacks that move the panel on: the last free box used up, and the progress
// finished.
void OpenAwardBoxHandler::SetUp() {
  treasureBoxPanelPresenter_->RegisterOnEmptyEvent(
      [this] { treasureBoxPanelPresenter_->OnOpenAllFreeButtons(); });
  treasureBoxPanelPresenter_->RegisterOnStopOfProgress([this] { OnEndOfProgress_(); });
}

// Prepares both panels but leaves the level-up panel closed; it opens when the next button is
// clicked.
void OpenAwardBoxHandler::Initialize() {
  gameCheckOutPresenter_->Show();
  petLevelProgressBarPresenter_->InitLevelUpPanel();
  treasureBoxPanelPresenter_->RegisterClickNextBtn([this] { OnClickTreasurePanelNextButtonEvent(); });
  treasureBoxPanelPresenter_->Initialize();
  petLevelProgressBarPresenter_->Close();
  petLevelProgressBarPresenter_->Initialize();
}

void OpenAwardBoxHandler::SetTreasureBox(TreasureBoxes boxes) {
  // The count must match exactly, because OpenTreasureBoxPanel registers one unlock action for
  // each of kBoxCount boxes and the progress steps use the threshold index to pick one.
  if (static_cast<int>(boxes.size()) != ITreasureBoxPanelView::kBoxCount) {
    throw GameFramework::ArgumentException("the treasure-box panel takes " +
                                           std::to_string(ITreasureBoxPanelView::kBoxCount) + " boxes, got " +
                                           std::to_string(boxes.size()));
  }
  // The buyer receives a copy of the list, so this line must come before the move into the panel
  // presenter. The box definitions themselves are shared.
  treasureBoxBuyer_->SetTreasureBox(boxes);
  treasureBoxPanelPresenter_->SetTreasureBoxDefinition(std::move(boxes));
  gainIntimacyScore_ = increasePetIntimacyHolder_->GetIncreaseIntimacyAmount();
  // Needs the thresholds stored by SetTreasureBoxDefinition just above; called earlier it would
  // count against the previous boxes or none.
  const int freeCount = treasureBoxPanelPresenter_->GetOpenAwardAmount(gainIntimacyScore_);
  treasureBoxPanelPresenter_->SetFreeButtonCounts(freeCount);
  treasureBoxPanelPresenter_->SetOpenFreeButtonAmount(freeCount);
  treasureBoxPanelPresenter_->SetGainIntimacyAmount(gainIntimacyScore_);
  // The shown number starts at 0 because the first fill counts up from there.
  treasureBoxPanelPresenter_->SetIntimacyViewData(0);
  petLevelProgressBarPresenter_->SetTotalIncreasedIntimacy(gainIntimacyScore_);
  petLevelProgressBarPresenter_->SetScore(gainIntimacyScore_);
}

void OpenAwardBoxHandler::SetTreasures(TreasureAwards awards) {
  // The panel reads the awards before they are moved into the buyer; in the other order it would
  // be handed a moved-from list.
  treasureBoxPanelPresenter_->SetTreasures(awards);
  treasureBoxBuyer_->SetAwardItem(std::move(awards));
}

void OpenAwardBoxHandler::OpenTreasureBoxPanel() {
  gameCurrencyDisplayer_->EnterFeedRoom();
  treasureBoxPanelPresenter_->OpenTreasureBoxPanel();
  gameCheckOutPresenter_->PlayAppearingAnim();
}

// The panel's buttons are updated before the listeners are told, so they find the panel in its
// final state.
void OpenAwardBoxHandler::OnEndOfProgress_() {
  treasureBoxPanelPresenter_->OnEndOfProgress();
  onAddIntimacyPerformanceEnd_.Invoke();
}

// Hands over from the treasure panel to the level-up panel, and brings back the cat hidden by
// StartProgress_ at its result position before the level-up run starts.
void OpenAwardBoxHandler::OnClickTreasurePanelNextButtonEvent() {
  treasureBoxPanelPresenter_->PlayOnClickNextButtonSound();
  treasureBoxPanelPresenter_->Close();
  petLevelProgressBarPresenter_->Open();
  littleGameCatPresenter_->SetCatObjectInformation(LittlePirrinGame::LittleGameCatPosition::GameResult);
  littleGameCatPresenter_->Show();
  petLevelProgressBarPresenter_->Start();
  // While the tutorial is teaching, the level-up run gets no skip button.
  if (tutorialProgressRecorder_->IsTeaching()) petLevelProgressBarPresenter_->ClosePetLevelUpSkipButton();
}

void OpenAwardBoxHandler::OpenSkipButton() { treasureBoxPanelPresenter_->OpenSkipButton(); }

void OpenAwardBoxHandler::CloseSkipButton() { treasureBoxPanelPresenter_->CloseSkipButton(); }

void OpenAwardBoxHandler::CancelOpenTreasureBoxProcess() {
  treasureBoxPanelPresenter_->CancelOpenTreasureBoxProcess();
}

void OpenAwardBoxHandler::CancelShowBuyingBox() { treasureBoxBuyer_->CancelShowBuyingBox(); }

float OpenAwardBoxHandler::GetDelayOpenBoxTime() const {
  return treasureBoxPanelPresenter_->GetDelayOpenBoxTime();
}

int OpenAwardBoxHandler::GetOpenAwardAmount(int gain) const {
  return treasureBoxPanelPresenter_->GetOpenAwardAmount(gain);
}

void OpenAwardBoxHandler::SetActive(bool active) {
  if (active) {
    gameCheckOutPresenter_->Show();
  } else {
    gameCheckOutPresenter_->Hide();
  }
}

// Stops the rotating shine of the level-up panel and hides nothing; SetActive(false) is what hides
// the check-out view.
void OpenAwardBoxHandler::CloseCheckOut() { petLevelProgressBarPresenter_->CloseShinningRotate(); }

void OpenAwardBoxHandler::PlayClickExitButtonSound() {
  petLevelProgressBarPresenter_->PlayClickExitButtonSound();
}

Engine::Subscription OpenAwardBoxHandler::RegisterOnExitButtonClick(std::function<void()> action) {
  return petLevelProgressBarPresenter_->RegisterOnExitButtonClick(std::move(action));
}

void OpenAwardBoxHandler::RegisterBoxButtonClick(std::function<void()> action) {
  treasureBoxPanelPresenter_->RegisterBoxButtonClick(std::move(action));
}

void OpenAwardBoxHandler::ActiveEffects(bool active) { treasureBoxPanelPresenter_->ActiveEffects(active); }

// Advances the buyer's sound timer alone. The panel presenter has an OnUpdate of its own, which is
// not called from here.
void OpenAwardBoxHandler::OnUpdate(float deltaTime) { treasureBoxBuyer_->OnUpdate(deltaTime); }

StatementPresenter::StatementPresenter(std::shared_ptr<OpenAwardBoxHandler> openAwardBoxHandler,
                                       std::shared_ptr<TreasureBoxAwardDrawer> treasureBoxAwardDrawer)
    : openAwardBoxHandler_(std::move(openAwardBoxHandler)),
      treasureBoxAwardDrawer_(std::move(treasureBoxAwardDrawer)) {}

void StatementPresenter::SetUp() {
  openAwardBoxHandler_->SetUp();
  openAwardBoxHandler_->RegisterBoxButtonClick([this] { OpenBoxAward_(); });
  Init();
}

// The skip button appears at once, while the panel itself waits for the delay the view supplies.
// CancelTimer within that delay prevents the opening.
void StatementPresenter::OpenAndPlayLuckDraw() {
  openAwardBoxHandler_->OpenSkipButton();
  eventInvoker_.Invoke(Action::Of<&StatementPresenter::Open_>(this),
                       openAwardBoxHandler_->GetDelayOpenBoxTime());
}

// The order matters: Initialize resets the view, SetTreasureBox fills in thresholds and gain,
// SetTreasures adds the awards, and the opening then reads the gain. The awards are drawn here,
// before a box can be clicked, so a click reveals a result already fixed.
void StatementPresenter::Open_() {
  TreasureBoxes boxes = treasureBoxAwardDrawer_->GetTreasureBox();
  openAwardBoxHandler_->Initialize();
  openAwardBoxHandler_->SetTreasureBox(std::move(boxes));
  openAwardBoxHandler_->SetTreasures(treasureBoxAwardDrawer_->DrawCurrentLevelTreasureBox());
  openAwardBoxHandler_->OpenTreasureBoxPanel();
}

void StatementPresenter::OpenBoxAward_() { openAwardBoxHandler_->ActiveEffects(true); }

// Cancels a pending opening and a pending treasure sound. Progress already running on the panel is
// stopped by OpenAwardBoxHandler::CancelOpenTreasureBoxProcess instead.
void StatementPresenter::CancelTimer() {
  eventInvoker_.CancelAllInvoke();
  openAwardBoxHandler_->CancelShowBuyingBox();
}

void StatementPresenter::CloseSkipButton() { openAwardBoxHandler_->CloseSkipButton(); }

void StatementPresenter::SetActive(bool active) { openAwardBoxHandler_->SetActive(active); }

void StatementPresenter::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  openAwardBoxHandler_->OnUpdate(deltaTime);
}

ENGINE_DI_FACTORY(BoxProgressPresenter)
ENGINE_DI_FACTORY(TreasureBoxPanelPresenter)
ENGINE_DI_FACTORY(OpenAwardBoxHandler)
ENGINE_DI_FACTORY(StatementPresenter)

}  // namespace GameLogic::RewardSystem
