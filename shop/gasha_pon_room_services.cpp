#include "shop/gasha_pon_room_services.h"

#include "engine/container/factory.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "shop/gacha/draw_goods_panel_handler.h"
#include "shop/gacha/gasha_pon_animator.h"
#include "slotgame/currency/game_currency_displayer.h"

namespace GameLogic::IAPSystem {

void GaShaPonFacade::SetUp() { drawApparelResultPresenter_->SetUp(); }

void GaShaPonFacade::OnUpdate(float deltaTime) { drawGoodsPanelHandler_->OnUpdate(deltaTime); }

void GaShaPonSetter::SetUp() {
  gaShaPonFacade_->SetUp();
  gaShaPonFacade_->RegisterExitGaShaPonRoomEvent([this] { OnExitGaShaPonRoom_(); });
}

void GaShaPonSetter::OnUpdate(float deltaTime) { gaShaPonFacade_->OnUpdate(deltaTime); }

void GaShaPonSetter::OnExitGaShaPonRoom_() {
  gameCurrencyDisplayer_->EnterPetRoom();
  touchScreenSwitcher_->OpenTouch();
}

ENGINE_DI_FACTORY(GaShaPonSetter)
ENGINE_DI_FACTORY(GaShaPonFacade)

}  // namespace GameLogic::IAPSystem
