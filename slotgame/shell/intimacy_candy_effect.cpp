/*
 * Shows an item's picture as an effect and blocks the feed room meanwhile. ShowEffect sets the
 * sprite, opens the block, starts the animation and schedules the unblocking; CloseEffect only
 * starts the view's exit animation and leaves the block to that delay.
 */
#include "slotgame/shell/intimacy_candy_effect.h"

#include "engine/container/factory.h"
#include "engine/core/console.h"
#include "framework/timer/delay_event_trigger.h"
#include "shop/views/item_effect_views.h"
#include "slotgame/game/feeding_intimacy.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::LittlePirrinGame {

IntimacyCandyEffectPresenter::IntimacyCandyEffectPresenter(
    std::shared_ptr<IAPSystem::IIntimacyCandyEffectView> effectView,
    std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
    std::shared_ptr<GameFramework::Timer::DelayEventTrigger> delayEventTrigger,
    std::shared_ptr<FeedRoomFrontBlockPresenter> feedRoomFrontBlockPresenter,
    std::shared_ptr<Engine::Console> console)
    : effectView_(std::move(effectView)),
      itemSpriteWareHouse_(std::move(itemSpriteWareHouse)),
      delayEventTrigger_(std::move(delayEventTrigger)),
      feedRoomFrontBlockPresenter_(std::move(feedRoomFrontBlockPresenter)),
      console_(std::move(console)) {}

void IntimacyCandyEffectPresenter::ShowEffect(GameNetwork::ItemEnum itemEnum) {
  // The sprite goes first, so the animation does not start with the picture of an earlier item.
  effectView_->SetEffectSprite(itemSpriteWareHouse_->GetSprite(static_cast<int>(itemEnum)));
  console_->Log("show candy");
  feedRoomFrontBlockPresenter_->Open();
  effectView_->PlayShowAnim();
  // The closure holds the block itself, not this, so it stays valid even if the presenter is gone
  // when the delay ends.
  delayEventTrigger_->TriggerPreemptDelayEvent([block = feedRoomFrontBlockPresenter_] { block->Close(); },
                                               effectDuration_);
}

void IntimacyCandyEffectPresenter::CloseEffect() {
  effectView_->CloseAfterPlayedExitAnim();
  console_->Log("exit candy");
}

ENGINE_DI_FACTORY(IntimacyCandyEffectPresenter)

}  // namespace GameLogic::LittlePirrinGame
