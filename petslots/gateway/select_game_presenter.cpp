/*
 * Connects the select-game view with two independent ratio models, one per game. SetUp has to come
 * first, because Show and the coin checks read the current ratio, which throws while a model has
 * no rows. An arrow click moves one model and then rewrites that game's ratio and lock from the
 * new row. The lock depends on the room level alone and the coin check on the credits alone.
 */
#include "petslots/gateway/select_game_presenter.h"

#include <string>

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "network/account/account_info.h"
#include "petroom/holders/get_pet_room_info_protocol_holder.h"
#include "petroom/texts/remain_time_former.h"
#include "petslots/gateway/select_game_view.h"

namespace GameLogic::PetSlotSystem {

SelectGamePresenter::SelectGamePresenter(
    std::shared_ptr<ISelectGameView> selectGameView,
    std::shared_ptr<EnterLittlePirrinGameSettings> enterLittlePirrinGameSettings,
    std::shared_ptr<EnterPingBallGameSettings> enterPingBallGameSettings,
    std::shared_ptr<GameScoreRatioModel> pingBallGameScoreRatioModel,
    std::shared_ptr<GameScoreRatioModel> littlePirrinGameScoreRatioModel,
    std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> getPetRoomInfoProtocolHolder,
    std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo)
    : selectGameView_(std::move(selectGameView)),
      enterLittlePirrinGameSettings_(std::move(enterLittlePirrinGameSettings)),
      enterPingBallGameSettings_(std::move(enterPingBallGameSettings)),
      pingBallGameScoreRatioModel_(std::move(pingBallGameScoreRatioModel)),
      littlePirrinGameScoreRatioModel_(std::move(littlePirrinGameScoreRatioModel)),
      getPetRoomInfoProtocolHolder_(std::move(getPetRoomInfoProtocolHolder)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      accountInfo_(std::move(accountInfo)) {}

// Meant to run once: a second call would register the arrows again and append the same rows to
// both models.
void SelectGamePresenter::SetUp() {
  arrowClicks_.push_back(
      selectGameView_->RegisterOnClickPingBallLeftButtonEvent([this] { SwitchPingBallRatio_(false); }));
  arrowClicks_.push_back(
      selectGameView_->RegisterOnClickPingBallRightButtonEvent([this] { SwitchPingBallRatio_(true); }));
  arrowClicks_.push_back(selectGameView_->RegisterOnClickLittlePirrinLeftButtonEvent(
      [this] { SwitchLittlePirrinRatio_(false); }));
  arrowClicks_.push_back(selectGameView_->RegisterOnClickLittlePirrinRightButtonEvent(
      [this] { SwitchLittlePirrinRatio_(true); }));
  pingBallGameScoreRatioModel_->SetLittleGameEnterSettings(enterPingBallGameSettings_->Settings);
  littlePirrinGameScoreRatioModel_->SetLittleGameEnterSettings(enterLittlePirrinGameSettings_->Settings);
}

// The ratios chosen last time are kept, as nothing here resets the models. The locks are worked
// out again, since the room level may have changed while the panel was hidden.
void SelectGamePresenter::Show() {
  selectGameView_->PlayShowSound();
  selectGameView_->SetPingBallScoreRatio(pingBallGameScoreRatioModel_->GetCurrentRatio());
  selectGameView_->SetLittlePirrinScoreRatio(littlePirrinGameScoreRatioModel_->GetCurrentRatio());
  RefreshPingBallLock_();
  RefreshLittlePirrinLock_();
  // Comes last, so the panel appears with its ratios and locks already written.
  selectGameView_->Show();
}

// Also runs when a game is entered, because the facade's TryEnter_ calls it, so the sound is not
// limited to the exit button.
void SelectGamePresenter::Hide() {
  selectGameView_->PlayNoSound();
  selectGameView_->Hide();
}

bool SelectGamePresenter::HasEnoughCoin_(const GameScoreRatioModel& model) const {
  // The ratio doubles as the entry price, and an exact match is enough: 10 credits cover a ratio
  // of 10, 9 do not. The cast undoes the model's int to float conversion, which is exact for
  // values up to 16777216.
  return accountInfo_->CurrentCredits >= static_cast<int>(model.GetCurrentRatio());
}
bool SelectGamePresenter::HasEnoughCoinForLittlePirrinGame() const {
  return HasEnoughCoin_(*littlePirrinGameScoreRatioModel_);
}
bool SelectGamePresenter::HasEnoughCoinForPinBallGame() const {
  return HasEnoughCoin_(*pingBallGameScoreRatioModel_);
}

// The click passes straight from the view to the caller; the coin check is left to whoever handles
// it.
Engine::Subscription SelectGamePresenter::RegisterOnClickLittlePirrinGameButtonEvent(Action action) {
  return selectGameView_->RegisterOnClickLittlePirrinGameButtonEvent(std::move(action));
}
Engine::Subscription SelectGamePresenter::RegisterOnClickPinBallGameButtonEvent(Action action) {
  return selectGameView_->RegisterOnClickPinBallGameButtonEvent(std::move(action));
}
Engine::Subscription SelectGamePresenter::RegisterOnClickExitButtonEvent(Action action) {
  return selectGameView_->RegisterOnClickExitButtonEvent(std::move(action));
}

// With the ratios 1, 5 and 10, next from 10 wraps to 1 and previous from 1 gives 10. The model
// must move before the ratio and lock are read, or the view would show the old row.
void SelectGamePresenter::SwitchPingBallRatio_(bool next) {
  selectGameView_->PlayBetSound();
  next ? pingBallGameScoreRatioModel_->SwitchToNextRatio()
       : pingBallGameScoreRatioModel_->SwitchToPrevRatio();
  selectGameView_->SetPingBallScoreRatio(pingBallGameScoreRatioModel_->GetCurrentRatio());
  RefreshPingBallLock_();
}

// With the rows (1, 1), (2, 10), (3, 50) and (5, 100) at room level 3, stepping from 50 to 100
// locks the button, as that row needs level 5. One more step wraps to ratio 1 and unlocks it.
void SelectGamePresenter::SwitchLittlePirrinRatio_(bool next) {
  selectGameView_->PlayBetSound();
  next ? littlePirrinGameScoreRatioModel_->SwitchToNextRatio()
       : littlePirrinGameScoreRatioModel_->SwitchToPrevRatio();
  selectGameView_->SetLittlePirrinScoreRatio(littlePirrinGameScoreRatioModel_->GetCurrentRatio());
  RefreshLittlePirrinLock_();
}

// For a row that needs level 5, room level 4 gives false and a text filled with 5, while level 5
// gives true and an empty text.
bool SelectGamePresenter::IsUnlocked_(const GameScoreRatioModel& model, std::string& conditionText) const {
  const int condition = model.GetCurrentPetRoomLevelCondition();
  if (getPetRoomInfoProtocolHolder_->GetPetRoomLevel() >= condition) {
    // Makes the result independent of whatever string the caller passed in.
    conditionText.clear();
    return true;
  }
  conditionText = PetRoomSystem::FillNumberedPlaceholders(
      localizationTextHandler_->GetTextByKey("UnlockLittleGameCondition_1"), {std::to_string(condition)});
  return false;
}

void SelectGamePresenter::RefreshPingBallLock_() {
  std::string text;
  if (IsUnlocked_(*pingBallGameScoreRatioModel_, text))
    selectGameView_->UnlockPingBallEnterButton();
  else
    selectGameView_->LockPingBallEnterButton();
  // Sent in both cases: the empty text of an unlocked ratio replaces the condition left by a
  // locked one.
  selectGameView_->ShowPingBallUnlockConditionText(text);
}

// Same steps as the pin-ball version but on the other model and the other button, so keep the two
// alike.
void SelectGamePresenter::RefreshLittlePirrinLock_() {
  std::string text;
  if (IsUnlocked_(*littlePirrinGameScoreRatioModel_, text))
    selectGameView_->UnlockLittlePirrinEnterButton();
  else
    selectGameView_->LockLittlePirrinEnterButton();
  selectGameView_->ShowLittlePirrinUnlockConditionText(text);
}

ENGINE_DI_FACTORY(SelectGamePresenter)

}  // namespace GameLogic::PetSlotSystem
