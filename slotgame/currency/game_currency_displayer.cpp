/*
 * Each screen entry picks its own layout and hands it to Apply_, which walks the four presenters
 * and lets ApplyState turn each counter's state into visibility, position and button calls.
 * Nothing here remembers the current screen, so an entry does not depend on the one before it: it
 * rewrites all three properties of all four counters. HideAllCurrency bypasses the layouts and
 * changes visibility alone.
 */
#include "slotgame/currency/game_currency_displayer.h"

#include "engine/container/factory.h"
#include "slotgame/currency/game_currency_presenter.h"
#include "ui/currency/currency_view_position.h"

namespace GameLogic::LittlePirrinGame {

namespace {

// Position and button state are written even when the counter is inactive, so no setting from the
// previous screen lingers on it. The presenter drops these calls while it has no view and does not
// replay them, so views must be attached before a layout is applied.
void ApplyState(GameCurrencyPresenter& presenter, const GameUI::CurrencyViewState& state) {
  if (state.IsActive)
    presenter.Show();
  else
    presenter.Hide();
  presenter.SetRectPosition(state.CoinPosition);
  if (state.IsEnableClick)
    presenter.EnableButtonEvent();
  else
    presenter.DisableButtonEvent();
}

}  // namespace

// The four presenters share one type and the eight layouts another, so the compiler accepts
// swapped arguments. Keep this order equal to that of Inject, or a counter or screen silently gets
// another one's object.
GameCurrencyDisplayer::GameCurrencyDisplayer(PresenterPtr coin, PresenterPtr diamond, PresenterPtr yarn,
                                             PresenterPtr silverVine, PositionPtr petRoom,
                                             PositionPtr enterGaShaPonRoom, PositionPtr enterFeedRoom,
                                             PositionPtr enterFacilityMode, PositionPtr enterStorePage,
                                             PositionPtr enterGameSystemStore, PositionPtr enterAchievement,
                                             PositionPtr enterSeasonPass)
    : coinCurrencyPresenter_(std::move(coin)),
      diamondCurrencyPresenter_(std::move(diamond)),
      yarnCurrencyPresenter_(std::move(yarn)),
      silverVineCurrencyPresenter_(std::move(silverVine)),
      petRoomCurrencyViewPosition_(std::move(petRoom)),
      enterGaShaPonRoomCurrencyViewPosition_(std::move(enterGaShaPonRoom)),
      enterFeedRoomCurrencyViewPosition_(std::move(enterFeedRoom)),
      enterFacilityModeCurrencyViewPosition_(std::move(enterFacilityMode)),
      enterStorePageCurrencyPosition_(std::move(enterStorePage)),
      enterGameSystemStoreCurrencyPosition_(std::move(enterGameSystemStore)),
      enterAchievementCurrencyPosition_(std::move(enterAchievement)),
      enterSeasonPassCurrencyPosition_(std::move(enterSeasonPass)) {}

void GameCurrencyDisplayer::EnterPetRoom() { Apply_(*petRoomCurrencyViewPosition_); }
void GameCurrencyDisplayer::EnterGaShaPonRoom() { Apply_(*enterGaShaPonRoomCurrencyViewPosition_); }
void GameCurrencyDisplayer::EnterFeedRoom() { Apply_(*enterFeedRoomCurrencyViewPosition_); }
void GameCurrencyDisplayer::EnterFacilityMode() { Apply_(*enterFacilityModeCurrencyViewPosition_); }
void GameCurrencyDisplayer::EnterStorePage() { Apply_(*enterStorePageCurrencyPosition_); }
void GameCurrencyDisplayer::EnterGameSystemStore() { Apply_(*enterGameSystemStoreCurrencyPosition_); }
void GameCurrencyDisplayer::EnterAchievement() { Apply_(*enterAchievementCurrencyPosition_); }
void GameCurrencyDisplayer::EnterSeasonPass() { Apply_(*enterSeasonPassCurrencyPosition_); }

// Leaves position and button state as they were; the next Enter call decides again which counters
// show.
void GameCurrencyDisplayer::HideAllCurrency() {
  coinCurrencyPresenter_->Hide();
  diamondCurrencyPresenter_->Hide();
  yarnCurrencyPresenter_->Hide();
  silverVineCurrencyPresenter_->Hide();
}

void GameCurrencyDisplayer::Apply_(const GameUI::CurrencyViewPosition& layout) {
  ApplyState(*coinCurrencyPresenter_, layout.CoinState);
  ApplyState(*diamondCurrencyPresenter_, layout.DiamondState);
  ApplyState(*yarnCurrencyPresenter_, layout.YarnState);
  ApplyState(*silverVineCurrencyPresenter_, layout.SilverVineState);
}

ENGINE_DI_FACTORY(GameCurrencyDisplayer)

}  // namespace GameLogic::LittlePirrinGame
