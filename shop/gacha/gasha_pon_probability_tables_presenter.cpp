/*
 * Turns a request for one machine's chances into view calls; the four public openers differ only
 * in the view method they hand to a shared helper.
 */
#include "shop/gacha/gasha_pon_probability_tables_presenter.h"

#include "engine/container/factory.h"
#include "shop/views/gasha_pon_probability_tables_view.h"

namespace GameLogic::IAPSystem {

void GaShaPonProbabilityTablesPresenter::SetUp() {
  // The lambda holds a plain this, so the presenter must outlive the view's use of it. The close
  // action is looked up at the click, so it may be registered after SetUp.
  view_->RegisterOnClickCloseProbabilityTableButtonEvent([this] {
    view_->PlayCloseTableSound();
    view_->CloseAllProbabilityTable();
    closeProbabilityTableEvent_();
  });
}

// Closing everything first means that going from one table to another leaves just the last one
// open.
void GaShaPonProbabilityTablesPresenter::Open_(void (IGaShaPonProbabilityTablesView::*open)()) {
  view_->PlayOpenTableSound();
  view_->CloseAllProbabilityTable();
  (view_.get()->*open)();
}

void GaShaPonProbabilityTablesPresenter::OpenDiamondDrawApparelProbabilityTable() {
  Open_(&IGaShaPonProbabilityTablesView::OpenDiamondDrawApparelProbabilityTable);
}
void GaShaPonProbabilityTablesPresenter::OpenDiamondDrawPetProbabilityTable() {
  Open_(&IGaShaPonProbabilityTablesView::OpenDiamondDrawPetProbabilityTable);
}
void GaShaPonProbabilityTablesPresenter::OpenYarnDrawApparelProbabilityTable() {
  Open_(&IGaShaPonProbabilityTablesView::OpenYarnDrawApparelProbabilityTable);
}
void GaShaPonProbabilityTablesPresenter::OpenYarnDrawPetProbabilityTable() {
  Open_(&IGaShaPonProbabilityTablesView::OpenYarnDrawPetProbabilityTable);
}

ENGINE_DI_FACTORY(GaShaPonProbabilityTablesPresenter)

}  // namespace GameLogic::IAPSystem
