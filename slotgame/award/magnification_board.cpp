/*
 * Maps between the one ten-value list that callers use and the three tables that hold the odds,
 * and keeps the display in step. A write through the model spreads the list over the tables and
 * then fires one event; a presenter that has been set up answers it by reading the model again and
 * pushing nine numbers to the view. The module binds all of this around one shared model and view.
 */
#include "slotgame/award/magnification_board.h"

#include <string>

#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "framework/exceptions.h"
#include "slotgame/award/magnification_modifiers.h"

namespace GameLogic::LittlePirrinGame {

// The big list is read backwards because it is stored Seven, Star, Watermelon while the board runs
// Watermelon, Star, Seven. at() makes a table that is too short throw instead of shifting the
// list.
std::vector<int> GameMagnificationModel::GetLeftToRightMagnifications() const {
  const auto& big = contents_->GetBigMags();
  const auto& small = contents_->GetSmallMags();
  const auto& bar = bars_->GetBarMags();
  return {normal_->GetAppleMag(),
          big.at(2),
          big.at(1),
          big.at(0),
          bar.at(1),
          small.at(0),
          small.at(1),
          small.at(2),
          normal_->GetCherryMag(),
          bar.at(0)};
}

void GameMagnificationModel::SetLeftToRightMags(const std::vector<int>& mags) {
  // Checked before the first write, so a list of the wrong length leaves all tables as they were.
  if (mags.size() != 10)
    throw GameFramework::ArgumentException("magnifications: " + std::to_string(mags.size()) +
                                           " values, not 10");
  bars_->SetBarMags({mags[9], mags[4]});
  normal_->SetCherryMag(mags[8]);
  // Exact inverse of the getter: mags[3] is Seven and goes to big[0], mags[1] is Watermelon and
  // goes to big[2]. Change both orders together.
  contents_->SetBigMags({mags[3], mags[2], mags[1]});
  contents_->SetSmallMags({mags[5], mags[6], mags[7]});
  normal_->SetAppleMag(mags[0]);
  // Fired last, so a listener that reads the model back finds all ten new values.
  onMagnificationChangedEvent_.Invoke();
}

void GameMagnificationPresenter::SetUp() {
  // The view comes first because RefreshView_ below already writes to its displays.
  view_->SetUp();
  onChanged_ = model_->RegisterOnMagnificationChangedEvent([this] { RefreshView_(); });
  model_->SetInitMagnificationsLeftToRight(model_->GetLeftToRightMagnifications());
  RefreshView_();
}

void GameMagnificationPresenter::RefreshView_() {
  const auto big = model_->GetBigMags();
  const auto small = model_->GetSmallMags();
  view_->SetNumber(8, model_->GetBarMags().at(1));
  // With i = 1, Star (big[1]) goes to display 6 and Lemon (small[1]) to display 3.
  for (int i = 0; i < 3; ++i) {
    view_->SetNumber(5 + i, big.at(static_cast<std::size_t>(i)));
    view_->SetNumber(2 + i, small.at(static_cast<std::size_t>(i)));
  }
  view_->SetNumber(1, model_->GetAppleMag());
  view_->SetNumber(0, model_->GetCherryMag());
}

MagnificationModule::MagnificationModule() : magnificationView_(GameMagnificationViewTemplate()) {}

void MagnificationModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  ToTemplate(k.Bind<IGameMagnificationView>(), magnificationView_).InSingletonScope();
  k.Bind<GameMagnificationModel>().ToSelf().InSingletonScope();
  k.Bind<GameMagnificationPresenter>().ToSelf().InSingletonScope();
  // A presenter of its own behind the interface; both are over the one model and view.
  k.Bind<IMagnificationPresenter>().To<GameMagnificationPresenter>().InSingletonScope();
  k.Bind<ActionSchedule>().ToSelf();
  k.Bind<MagnificationPercentageParser>().ToSelf().InSingletonScope();
  k.Bind<MagnificationModifiedHandler>().ToSelf().InSingletonScope();
}

ENGINE_DI_FACTORY(GameMagnificationModel)
ENGINE_DI_FACTORY(GameMagnificationPresenter)
ENGINE_DI_FACTORY(MockMagnificationPresenter)

}  // namespace GameLogic::LittlePirrinGame
