/*
 * Starts and ends the shows of three used items. An opening picks the icon by the item's number,
 * opens the feed room's front block, switches the item buttons off and registers an
 * end-of-animation callback that undoes the last two. The change to the game runs apart from the
 * animation: the cheese and the coin leave it to a delay trigger, while the firework changes only
 * views here. Show and Close are a pair for the cheese and the firework; the coin has no Close,
 * since its credit is a single grant.
 */
#include "shop/item_effect_presenters.h"

#include "engine/container/factory.h"
#include "framework/timer/delay_event_trigger.h"
#include "shop/items_status_handler.h"
#include "shop/views/item_effect_views.h"
#include "slotgame/award/magnification_modifiers.h"
#include "slotgame/credit/little_pirrin_game_credit.h"
#include "slotgame/game/feeding_intimacy.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::IAPSystem {

namespace {
// The sprite warehouse is asked by the enum's number, so the pictures must be stored under the
// same numbers as ItemEnum.
int PictureOf(GameNetwork::ItemEnum item) { return static_cast<int>(item); }
}  // namespace

HotCheeseEffectPresenter::HotCheeseEffectPresenter(
    std::shared_ptr<IHotCheeseEffectView> effectView, std::shared_ptr<ItemsStatusHandler> itemsStatusHandler,
    std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
    std::shared_ptr<LittlePirrinGame::MagnificationModifiedHandler> magnifications,
    std::shared_ptr<GameFramework::Timer::DelayEventTrigger> startDelay,
    std::shared_ptr<LittlePirrinGame::FeedRoomFrontBlockPresenter> frontBlock)
    : effectView_(std::move(effectView)),
      itmItemsStatusHandler_(std::move(itemsStatusHandler)),
      itemSpriteWareHouse_(std::move(itemSpriteWareHouse)),
      magnificationModifiedHandler_(std::move(magnifications)),
      hotCheeseStartDelayTrigger_(std::move(startDelay)),
      feedRoomFrontBlockPresenter_(std::move(frontBlock)) {}

// Two clocks start here: the delay applies the raise, and the end of the icon animation gives the
// controls back. Neither waits for the other, so the touches may return before or after the raise.
void HotCheeseEffectPresenter::Show(GameNetwork::ItemEnum item) {
  effectView_->PlayUseItemSound();
  effectView_->ShowUseItem();
  effectView_->SetCheeseIcon(itemSpriteWareHouse_->GetSprite(PictureOf(item)));
  feedRoomFrontBlockPresenter_->Open();
  itmItemsStatusHandler_->DisableAllBtnsAction();
  // The callback holds a plain this, so the presenter has to live until the delay fires or Close
  // drops it.
  hotCheeseStartDelayTrigger_->TriggerPreemptDelayEvent([this] { ApplyEffectOnMagnification(); },
                                                        startDelayDurationOfNumberAnimation_);
  effectView_->RegisterOnEndOfIconAnim([this] { EndOfAnimation(); });
}

void HotCheeseEffectPresenter::ApplyEffectOnMagnification() {
  magnificationModifiedHandler_->ApplyPercentage();
}

// Undoes only the block and the buttons; the raise stays until Close.
void HotCheeseEffectPresenter::EndOfAnimation() {
  feedRoomFrontBlockPresenter_->Close();
  itmItemsStatusHandler_->EnableAllBtnsAction();
}

void HotCheeseEffectPresenter::Close() {
  // Rounds that end inside the first second would otherwise see the raise applied after its revert.
  hotCheeseStartDelayTrigger_->Dispose();
  effectView_->Close();
  // Runs whether or not the delayed raise was applied: a Close 0.4 s after Show drops the raise
  // and still reverts.
  magnificationModifiedHandler_->RevertPercentage();
}

ShinningFireworkEffectPresenter::ShinningFireworkEffectPresenter(
    std::shared_ptr<IShinningFireworkEffectView> effectView,
    std::shared_ptr<IItemEffectBgView> itemEffectBgView,
    std::shared_ptr<ItemsStatusHandler> itemsStatusHandler,
    std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
    std::shared_ptr<LittlePirrinGame::FeedRoomFrontBlockPresenter> frontBlock)
    : shinningFireworkEffectView_(std::move(effectView)),
      itemEffectBgView_(std::move(itemEffectBgView)),
      itemsStatusHandler_(std::move(itemsStatusHandler)),
      itemSpriteWareHouse_(std::move(itemSpriteWareHouse)),
      feedRoomFrontBlockPresenter_(std::move(frontBlock)) {}

void ShinningFireworkEffectPresenter::Show(GameNetwork::ItemEnum item) {
  shinningFireworkEffectView_->SetIconImg(itemSpriteWareHouse_->GetSprite(PictureOf(item)));
  shinningFireworkEffectView_->PlayShinningEffect();
  itemEffectBgView_->PlayShinningFireworkBg();
  feedRoomFrontBlockPresenter_->Open();
  itemsStatusHandler_->DisableAllBtnsAction();
  shinningFireworkEffectView_->RegisterOnEndOfIconAnim([this] { EndOfEffectAnimation_(); });
}

// Gives the touches and the buttons back while the background show goes on.
void ShinningFireworkEffectPresenter::EndOfEffectAnimation_() {
  itemsStatusHandler_->EnableAllBtnsAction();
  feedRoomFrontBlockPresenter_->Close();
}

// Leaves the front block and the buttons alone; they come back through the end-of-animation
// callback.
void ShinningFireworkEffectPresenter::Close() {
  shinningFireworkEffectView_->CloseShinningEffect();
  itemEffectBgView_->CloseShinningEffect();
}

LuckCoinEffectPresenter::LuckCoinEffectPresenter(
    std::shared_ptr<LittlePirrinGame::LittlePirrinGameCreditPresenter> credit,
    std::shared_ptr<ILuckyCoinEffectView> effectView,
    std::shared_ptr<GameFramework::Timer::DelayEventTrigger> delayEventTrigger,
    std::shared_ptr<ItemsStatusHandler> itemsStatusHandler,
    std::shared_ptr<GameUI::SpriteWareHouse> itemSpriteWareHouse,
    std::shared_ptr<LittlePirrinGame::FeedRoomFrontBlockPresenter> frontBlock)
    : littlePirrinGameCreditPresenter_(std::move(credit)),
      luckyCoinEffectView_(std::move(effectView)),
      delayEventTrigger_(std::move(delayEventTrigger)),
      itemsStatusHandler_(std::move(itemsStatusHandler)),
      itemSpriteWareHouse_(std::move(itemSpriteWareHouse)),
      feedRoomFrontBlockPresenter_(std::move(frontBlock)) {}

// The credit delay starts before the animation calls, and its length does not depend on how long
// the animation lasts.
void LuckCoinEffectPresenter::ShowEffect(GameNetwork::ItemEnum item, int increasedCredit) {
  feedRoomFrontBlockPresenter_->Open();
  PlayDelayOfAddingCredits(increasedCredit);
  luckyCoinEffectView_->PlayShowingSound();
  luckyCoinEffectView_->SetLuckyCoinIcon(itemSpriteWareHouse_->GetSprite(PictureOf(item)));
  // Registered before the call that ties the view's closing to its animation, so the callback is
  // in place when the end comes.
  luckyCoinEffectView_->RegisterAnimationEnd([this] { EndOfEffectAnimation_(); });
  luckyCoinEffectView_->CloseEffectAfterPlayedShowAnim();
  itemsStatusHandler_->DisableAllBtnsAction();
}

void LuckCoinEffectPresenter::PlayDelayOfAddingCredits(int increasedCredit) {
  // The lambda copies the shared pointer and the amount instead of this, so a waiting grant keeps
  // the credit presenter alive and needs nothing from the effect presenter.
  delayEventTrigger_->TriggerPreemptDelayEvent(
      [credit = littlePirrinGameCreditPresenter_, increasedCredit] {
        credit->IncreaseCreditByLuckCoinItem(increasedCredit);
      },
      kCreditDelaySeconds);
}

void LuckCoinEffectPresenter::EndOfEffectAnimation_() {
  itemsStatusHandler_->EnableAllBtnsAction();
  feedRoomFrontBlockPresenter_->Close();
}

ENGINE_DI_FACTORY(HotCheeseEffectPresenter)
ENGINE_DI_FACTORY(ShinningFireworkEffectPresenter)
ENGINE_DI_FACTORY(LuckCoinEffectPresenter)

}  // namespace GameLogic::IAPSystem
