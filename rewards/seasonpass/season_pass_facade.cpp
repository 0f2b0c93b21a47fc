/*
 * Wires the season-pass panel, its confirm dialog and the purchase flow together, so those classes
 * need not call one another. SetUp has to run before the panel opens: from then on a purchase
 * click shows the dialog, a confirm starts the store purchase, and the purchase event reloads the
 * panel. The exit button and a confirmed season end both leave through Exit_.
 */
#include "rewards/seasonpass/season_pass_facade.h"

#include "engine/container/factory.h"
#include "rewards/seasonpass/season_pass_panel.h"
#include "ui/backkey/escape_observers.h"

namespace GameLogic::RewardSystem {

SeasonPassFacade::SeasonPassFacade(std::shared_ptr<SeasonPassPanelHandler> panelHandler,
                                   std::shared_ptr<SeasonPassPurchaseHandler> purchaseHandler,
                                   std::shared_ptr<SeasonPassPresenter> presenter,
                                   std::shared_ptr<SeasonPassConfirmDialogPresenter> confirmDialogPresenter,
                                   std::shared_ptr<GameUI::SeasonPassEscapeObserver> escapeObserver,
                                   std::shared_ptr<SeasonPassPropertyDisplayer> propertyDisplayer)
    : panelHandler_(std::move(panelHandler)),
      purchaseHandler_(std::move(purchaseHandler)),
      presenter_(std::move(presenter)),
      confirmDialogPresenter_(std::move(confirmDialogPresenter)),
      escapeObserver_(std::move(escapeObserver)),
      propertyDisplayer_(std::move(propertyDisplayer)) {}

void SeasonPassFacade::SetUp() {
  panelHandler_->SetUp();
  subscriptions_.push_back(
      presenter_->RegisterOnClickPurchaseButtonEvent([this] { confirmDialogPresenter_->Show(); }));
  subscriptions_.push_back(presenter_->RegisterOnClickExitButtonEvent([this] { Exit_(); }));
  confirmDialogPresenter_->RegisterOnClickCancelButtonEvent([this] { confirmDialogPresenter_->Hide(); });
  confirmDialogPresenter_->RegisterOnClickConfirmButtonEvent(
      [this] { purchaseHandler_->OnClickPurchaseButtonEvent(); });
  // Reloads the panel instead of patching it, so the ticket track's cells are rebuilt from newly
  // fetched pass data. This path leaves escapeObserver_ alone, as the panel is already open.
  subscriptions_.push_back(purchaseHandler_->RegisterOnPurchaseSuccessEvent([this] {
    confirmDialogPresenter_->Hide();
    panelHandler_->ShowPanelWithClearContent();
  }));
  subscriptions_.push_back(propertyDisplayer_->RegisterOnSeasonEndConfirmedEvent([this] { Exit_(); }));
}

void SeasonPassFacade::ShowPanelWithFunctionButton() {
  panelHandler_->ShowPanelWithFunctionButton();
  // Told at once, although the panel itself appears later, when the pass info and the definitions
  // have been updated.
  escapeObserver_->OpenSeasonPassUI();
}

void SeasonPassFacade::Exit_() {
  panelHandler_->HidePanel();
  escapeObserver_->CloseSeasonPassUI();
}

void SeasonPassFacade::InitializeSeasonPassInfoHint() { panelHandler_->InitializeSeasonPassInfoHint(); }

// Both run timed actions: without this tick the touch block would stay up after an animation and
// the countdown would stand still.
void SeasonPassFacade::OnUpdate(float deltaTime) {
  presenter_->OnUpdate(deltaTime);
  propertyDisplayer_->OnUpdate(deltaTime);
}

ENGINE_DI_FACTORY(SeasonPassFacade)

}  // namespace GameLogic::RewardSystem
