/*
 * Handles the check-out's exit and skip clicks. A skip goes from StatementSetter's subscription to
 * SkipStatementFacade, which stops the running opening and then lets SkipTreasureBoxHandler count
 * and unlock the boxes. An exit is handled in the setter's own callback.
 */
#include "slotgame/shell/statement_setter.h"

#include "engine/container/factory.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "rewards/before_statement_pet_state_holder.h"
#include "rewards/reward_room_setters.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "rewards/views/reward_stand_ins.h"
#include "slotgame/game/leave_game.h"

namespace GameLogic::LittlePirrinGame {

void SkipTreasureBoxHandler::OpenTreasureBoxImmediately() {
  const int gained = beforeStatementPetStateHolder_->GetIncreasePetIntimacy();
  const auto boxes = treasureBoxGetter_->GetLevelOfTreasureBox(beforeStatementPetStateHolder_->GetPetLevel());
  int count = 0;
  // With 50 gained and thresholds 20, 50, 80 the count ends at 2; an empty list leaves it at 0.
  while (count < static_cast<int>(boxes.size()) &&
         boxes[static_cast<std::size_t>(count)]->consumedIntimacy <= gained) {
    ++count;
  }
  treasureBoxPanelPresenter_->SetIntimacyViewData(gained);
  // With no box to unlock, the end of the progress is reported straight away.
  if (count == 0) {
    treasureBoxPanelPresenter_->OnProgressEndEvent();
    return;
  }
  treasureBoxPanelPresenter_->OpenFreeBtnFromFront(count);
  for (int index = 0; index < count; ++index) treasureBoxPanelPresenter_->UnlockTreasureBox(index);
}

void SkipTreasureBoxHandler::PlayOpenBoxSound() {
  // Stop has to come first, or it would cut off the sound started here.
  gameSoundPlayer_->Stop();
  gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::GetMedal);
}

void SkipStatementFacade::SkipOpenTreasureBoxProcess() {
  // The timer and the running process are cancelled before the boxes open, so the two ways of
  // opening do not overlap.
  statementPresenter_->CancelTimer();
  statementPresenter_->CloseSkipButton();
  openAwardBoxHandler_->CancelOpenTreasureBoxProcess();
  skipTreasureBoxHandler_->OpenTreasureBoxImmediately();
  skipTreasureBoxHandler_->PlayOpenBoxSound();
}

void StatementSetter::SetUp() {
  exitSubscription_ = openAwardBoxHandler_->RegisterOnExitButtonClick([this] {
    openAwardBoxHandler_->PlayClickExitButtonSound();
    openAwardBoxHandler_->CloseCheckOut();
    resetLittlePirrinGameFacade_->ExecuteExitLittlePirrinGameFlow();
  });
  skipSubscription_ = treasureBoxPanelPresenter_->RegisterOnClickSkipButtonEvent(
      [this] { skipStatementFacade_->SkipOpenTreasureBoxProcess(); });
}

ENGINE_DI_FACTORY(SkipTreasureBoxHandler)
ENGINE_DI_FACTORY(SkipStatementFacade)
ENGINE_DI_FACTORY(StatementSetter)

}  // namespace GameLogic::LittlePirrinGame
