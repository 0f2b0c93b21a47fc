/*
 * Carries the selected pet from the pet room into one of two mini-games. The slot game is entered
 * in two calls, LeavePetRoomToEnterFeedRoom and then EnterFeedRoom, while the pin-ball game needs
 * only LeavePetRoomToPinBallRoom. Each of them looks up the pet's state afresh and hands its
 * values to the presenters and holders, so nothing about the pet is stored in this class. Both
 * games share the same cat presenter and camera, and the private helpers hold the steps the routes
 * have in common.
 */
#include "slotgame/menu/switch_room_handler.h"

#include "achievements/records/lamp_recorders.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "engine/container/factory.h"
#include "network/records/pet_records.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/increase_pet_intimacy_holder.h"
#include "petroom/increase_pet_room_level_holders.h"
#include "petroom/login/pet_login_initializers.h"
#include "petroom/pet_info_finder.h"
#include "petroom/pet_room_display.h"
#include "petroom/statemachine/pet_room_status.h"
#include "petslots/select_pet_content.h"
#include "petslots/select_pet_presenter.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/levelup/pet_level_up_panel.h"
#include "slotgame/animation/bonus_lamp_effect.h"
#include "slotgame/animation/love_award_presenter.h"
#include "slotgame/animation/once_more_award.h"
#include "slotgame/award/train_award_show.h"
#include "slotgame/currency/game_currency_displayer.h"
#include "slotgame/game/game_setters.h"
#include "slotgame/game_system_builder.h"
#include "slotgame/shell/little_game_cat.h"
#include "ui/canvases/canvas_tags.h"
#include "ui/canvases/game_canvas.h"

namespace GameLogic::LittlePirrinGame {

SwitchRoomHandler::SwitchRoomHandler(
    std::shared_ptr<GameUI::GameCanvas> petRoomCanvas,
    std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
    std::shared_ptr<PetRoomSystem::PetRoomStatusModel> petRoomStatusModel,
    std::shared_ptr<RewardSystem::PetLevelUpPanelPresenter> petLevelProgressBarPresenter,
    std::shared_ptr<PetRoomSystem::PetRoomRootHandler> petRoomRootHandler,
    std::shared_ptr<LittleGameCatPresenter> littleGameCatPresenter,
    std::shared_ptr<ApparelSystem::PetCustomizeApparelUpdater> petCustomizeApparelUpdater,
    std::shared_ptr<LittlePirrinGameInformationLoadEndObserver> loadEndObserver,
    std::shared_ptr<PetRoomSystem::PetModelUpdater> petModelUpdater,
    std::shared_ptr<PetRoomSystem::IncreasePetLevelHolder> increasePetLevelHolder,
    std::shared_ptr<AchievementSystem::FeedAwardCountRecorder> feedAwardCountRecorder,
    std::shared_ptr<AchievementSystem::FeedAwardScoreRecorder> feedAwardScoreRecorder,
    std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
    std::shared_ptr<PetRoomSystem::PetInfoTable> petInfoTable,
    std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> increasePetIntimacyHolder,
    std::shared_ptr<RewardSystem::BeforeStatementPetStateHolder> beforeStatementPetStateHolder,
    std::shared_ptr<GameCurrencyDisplayer> gameCurrencyDisplayer,
    std::shared_ptr<AnimationSystem::OnceMoreAwardPresenter> onceMoreAwardPresenter,
    std::shared_ptr<TrainAwardPresenter> trainAwardPresenter,
    std::shared_ptr<LoveAwardPresenter> loveAwardPresenter,
    std::shared_ptr<BonusAwardEffectPresenter> bonusAwardEffectPresenter,
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> getPlayerPetListProtocolHolder,
    std::shared_ptr<PetSlotSystem::SelectPetContent> selectPetContent,
    std::shared_ptr<GameUI::GameCamera> littleGameCamera)
    : petRoomCanvas_(std::move(petRoomCanvas)),
      selectPetPresenter_(std::move(selectPetPresenter)),
      petRoomStatusModel_(std::move(petRoomStatusModel)),
      petLevelProgressBarPresenter_(std::move(petLevelProgressBarPresenter)),
      petRoomRootHandler_(std::move(petRoomRootHandler)),
      littleGameCatPresenter_(std::move(littleGameCatPresenter)),
      petCustomizeApparelUpdater_(std::move(petCustomizeApparelUpdater)),
      littlePirrinGameInformationLoadEndObserver_(std::move(loadEndObserver)),
      petModelUpdater_(std::move(petModelUpdater)),
      increasePetLevelHolder_(std::move(increasePetLevelHolder)),
      feedAwardCountRecorder_(std::move(feedAwardCountRecorder)),
      feedAwardScoreRecorder_(std::move(feedAwardScoreRecorder)),
      petInfoFinder_(std::move(petInfoFinder)),
      petInfoTable_(std::move(petInfoTable)),
      increasePetIntimacyHolder_(std::move(increasePetIntimacyHolder)),
      beforeStatementPetStateHolder_(std::move(beforeStatementPetStateHolder)),
      gameCurrencyDisplayer_(std::move(gameCurrencyDisplayer)),
      onceMoreAwardPresenter_(std::move(onceMoreAwardPresenter)),
      trainAwardPresenter_(std::move(trainAwardPresenter)),
      loveAwardPresenter_(std::move(loveAwardPresenter)),
      bonusAwardEffectPresenter_(std::move(bonusAwardEffectPresenter)),
      getPlayerPetListProtocolHolder_(std::move(getPlayerPetListProtocolHolder)),
      selectPetContent_(std::move(selectPetContent)),
      littleGameCamera_(std::move(littleGameCamera)) {}

// The action runs inside LeavePetRoomToEnterFeedRoom, after the pet room is hidden and before the
// level panel gets its starting values. The pin-ball route does not run it.
Engine::Subscription SwitchRoomHandler::RegisterOnEnterFeedingMode(std::function<void()> action) {
  return onEnterFeedingMode_.Register(std::move(action));
}

void SwitchRoomHandler::LeavePetRoomToEnterFeedRoom() {
  HidePetRoom_();
  onEnterFeedingMode_.Invoke();
  // Read after the room is hidden and the listener has run, so the panel gets the values as they
  // stand at that point.
  const GameNetwork::PetState state = SelectedPetState_();
  // These are the values the panel starts from: a pet at level 4 with intimacy 30 passes 4 here
  // and 30 on the next line.
  petLevelProgressBarPresenter_->SetFromLevel(state.Level);
  petLevelProgressBarPresenter_->SetFromIntimacy(state.CurrentIntimacy);
}

// The second half of entering the slot game; leaving the pet room does not call it. It looks the
// pet up again instead of reusing the earlier state, so a change made between the two calls is
// picked up.
void SwitchRoomHandler::EnterFeedRoom() {
  const GameNetwork::PetState state = SelectedPetState_();
  RememberBeforeGame_(state);
  PrepareGameCat_(state, LittleGameCatPosition::LittlePirrinGame);
  petModelUpdater_->SetPetUpgradeDefinition();
  // The signal comes after the cat is prepared and the upgrade definition is set; moved higher, it
  // would announce the end of loading before that work was done.
  littlePirrinGameInformationLoadEndObserver_->LoadComplete();
  feedAwardCountRecorder_->RefreshAwardAmount();
  feedAwardScoreRecorder_->RefreshAwardScores();
  increasePetIntimacyHolder_->ResetIntimacyAmount();
  // The award displays and the currency are hidden before the camera is shown, so that nothing
  // left over from an earlier game is in view when the room appears.
  loveAwardPresenter_->Hide();
  onceMoreAwardPresenter_->Hide();
  trainAwardPresenter_->Hide();
  bonusAwardEffectPresenter_->Hide();
  gameCurrencyDisplayer_->HideAllCurrency();
  littleGameCamera_->Show();
}

// Does in one call what the slot game splits in two. It leaves the feeding listener, the level
// panel, the load-end signal, the two recorders and the award displays alone.
void SwitchRoomHandler::LeavePetRoomToPinBallRoom() {
  // The state is read, and the cat prepared from it, before HidePetRoom_ opens the pet selector,
  // so this route works from the selection as it was in the pet room.
  const GameNetwork::PetState state = SelectedPetState_();
  RememberBeforeGame_(state);
  PrepareGameCat_(state, LittleGameCatPosition::PinBallGame);
  increasePetIntimacyHolder_->ResetIntimacyAmount();
  HidePetRoom_();
  gameCurrencyDisplayer_->HideAllCurrency();
  littleGameCamera_->Show();
}

// Shared by both ways out of the pet room. Besides hiding the canvas and closing the room's root
// it clears the room's statuses and opens the pet selector, so a caller that wants the state from
// before that has to read it first.
void SwitchRoomHandler::HidePetRoom_() {
  petRoomStatusModel_->RemoveAllStatus();
  petRoomCanvas_->Hide();
  selectPetPresenter_->Open();
  petRoomRootHandler_->Close();
}

// Joins the selected id with the player's pet list on each call. The result is returned by value,
// so a caller's copy does not follow later changes and has to be fetched again to see them.
GameNetwork::PetState SwitchRoomHandler::SelectedPetState_() const {
  return getPlayerPetListProtocolHolder_->GetPetStateByPetId(selectPetContent_->GetSelectPetID());
}

// Records the values from before the game in two holders. For level 4 and intimacy 30 the first
// gets 4 and the second gets 4 and 30, so this has to run on entry, before play can change the
// pet.
void SwitchRoomHandler::RememberBeforeGame_(const GameNetwork::PetState& state) {
  increasePetLevelHolder_->SetBeforePetLevel(state.Level);
  beforeStatementPetStateHolder_->SetPetState(state.Level, state.CurrentIntimacy);
}

// Sets up the one cat both games use; only the position differs between them. Rarity and textures
// are looked up by PetID but the apparel by RoomSlot, so both fields must come from the same pet's
// state.
void SwitchRoomHandler::PrepareGameCat_(const GameNetwork::PetState& state, LittleGameCatPosition position) {
  // A cat missing from the definitions plays as the lowest rarity rather than stopping the room switch.
  const auto info = petInfoTable_->Get(state.PetID);
  littleGameCatPresenter_->SetCurrentPetRarity(info ? info->Rarity : PetRoomSystem::PetRarity::Star1);
  littleGameCatPresenter_->SetCatEmotionTexture(petInfoFinder_->FindEmotionSettingTable(state.PetID));
  littleGameCatPresenter_->SetCatSkinTexture(petInfoFinder_->FindTexture(state.PetID));
  littleGameCatPresenter_->PlayLittlePirrinIdleAnim();
  littleGameCatPresenter_->SetCatObjectInformation(position);
  littleGameCatPresenter_->Show();
  // The apparel goes on last, onto the customize object the presenter returns once the skin and
  // position for this pet have been set.
  petCustomizeApparelUpdater_->InitializePetCustomizeFromClient(
      littleGameCatPresenter_->GetCurrentCustomize(), state.RoomSlot);
}

ENGINE_DI_FACTORY(SwitchRoomHandler)

}  // namespace GameLogic::LittlePirrinGame
