/*
 * Drives the ads feature from the main loop: one set-up call, then a tick for each moving part per
 * frame. The key A draw is compiled in only with the developer hotkeys option and still needs the
 * developer setting.
 */
#include "ads/ads_system_procedure.h"

#include "ads/addition_number_effect_handler.h"
#include "ads/ads_initializers.h"
#include "ads/ads_settings.h"
#include "ads/ads_ui_presenter.h"
#include "ads/ads_ui_setter.h"
#include "ads/prizewheel/ads_prize_wheel_handler.h"
#include "engine/container/factory.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace GameLogic::AdsSystem {

void AdsSystemProcedure::SetUpHook_() { setter_->SetUp(); }

// The button's timer is ticked last, so it sees what the wheel, the count-up and the presenter
// changed in the same frame.
void AdsSystemProcedure::UpdateHook_(float deltaTime) {
  wheel_->OnUpdate(deltaTime);
  countUp_->OnUpdate(deltaTime);
  presenter_->OnUpdate(deltaTime);
  buttonTimer_->OnUpdate(deltaTime);
#ifdef CATGAME_DEVELOPER_HOTKEYS
  // Draws with whatever listeners the last ad left.
  if (developerSetting_->drawPrizeWithKeyA && runtime_->GetInput().GetKeyDown(Engine::KeyCode::A))
    wheel_->DrawAward();
#endif
}

ENGINE_DI_FACTORY(AdsSystemProcedure)

}  // namespace GameLogic::AdsSystem
