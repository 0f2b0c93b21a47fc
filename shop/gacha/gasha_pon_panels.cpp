/*
 * Connects the buttons of the machine panels to stored actions: each click plays the draw sound
 * and then runs the action for one draw, ten draws or the chances window. The cat panels register
 * no ten-draw button.
 */
#include "shop/gacha/gasha_pon_panels.h"

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"

namespace GameLogic::IAPSystem {

void DrawApparelPanelPresenter::SetUp() {
  // Read at the click: an action registered later is the one run.
  view_->RegisterOnClickDrawOnceButton([this] {
    view_->PlayOnClickDrawSound();
    onDrawOnce_();
  });
  view_->RegisterOnClickDrawTenTimesButton([this] {
    view_->PlayOnClickDrawSound();
    onDrawTenTimes_();
  });
  view_->RegisterOnClickOpenProbabilityTableButton([this] {
    view_->PlayOnClickDrawSound();
    onOpenProbabilityTable_();
  });
}

// The base call registers the three buttons; without it this override would leave them without
// actions. The guarantee text is looked up once, when SetUp runs.
void DiamondDrawApparelPanelPresenter::SetUp() {
  DrawApparelPanelPresenter::SetUp();
  view_->SetGuaranteedText(texts_->GetTextByKey("DiamondDrawApparelGuaranteed"));
}

void DrawPetPanelPresenter::SetUp() {
  view_->RegisterOnClickDrawOnceButton([this] {
    view_->PlayOnClickDrawSound();
    onDrawOnce_();
  });
  view_->RegisterOnClickOpenProbabilityTableButton([this] {
    view_->PlayOnClickDrawSound();
    onOpenProbabilityTable_();
  });
}

ENGINE_DI_FACTORY(DiamondDrawApparelPanelPresenter)
ENGINE_DI_FACTORY(YarnDrawApparelPanelPresenter)
ENGINE_DI_FACTORY(DiamondDrawPetPanelPresenter)
ENGINE_DI_FACTORY(YarnDrawPetPanelPresenter)

}  // namespace GameLogic::IAPSystem
