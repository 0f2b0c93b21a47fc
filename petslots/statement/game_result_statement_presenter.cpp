#include "petslots/statement/game_result_statement_presenter.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {

void GameResultStatementPresenter::SetUp() {
  viewExit_ = view_->RegisterOnClickExitButtonEvent([this] { onClickExit_.Invoke(); });
}

void GameResultStatementPresenter::SetIntimacy(int current, int needed) {
  view_->SetCurrentIntimacyMessage(current, needed);
  // An empty requirement draws an empty bar rather than dividing by zero.
  view_->SetProgressBar(needed > 0 ? static_cast<float>(current) / static_cast<float>(needed) : 0.0f);
}

ENGINE_DI_FACTORY(GameResultStatementPresenter)

}  // namespace GameLogic::PetSlotSystem
