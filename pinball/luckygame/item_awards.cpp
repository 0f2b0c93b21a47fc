/*
 * Builds the item pop-ups, runs their show-and-grant sequence and binds the lucky game's objects
 * in the container. Showing a pop-up restarts its scheduler and turns shooting off; the
 * scheduler's two events then start the hide animation and finally hand the item to ItemManager
 * and turn shooting on again. The module connects the parts: when the procedure runs its set-up
 * callback, it receives one presenter for each registered award.
 */
#include "pinball/luckygame/item_awards.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/numbers/ui_number.h"
#include "pinball/core/pin_ball_sound.h"
#include "pinball/core/player_control.h"
#include "pinball/luckygame/items.h"
#include "pinball/luckygame/rainbow_shoot.h"
#include "pinball/luckygame/treasure_awards.h"

namespace GameLogic::PinBall {

namespace {

// The three item views differ only in their type and object name. The number gets a single digit
// image, which is enough because the three presenters all show 1.
template <class View>
Engine::ObjectTemplate ItemViewTemplate(const char* name) {
  return Engine::ObjectTemplate(name, [](Engine::GameObject& object) {
    auto* view = object.AddComponent<View>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::GameObject& number = object.CreateChild("number_");
    number.AddComponent<Engine::RectTransform>();
    number.CreateChild("NumberImage0").AddComponent<Engine::UI::Image>();
    view->SetParts(number.AddComponent<GameFramework::Numbers::UINumber>());
    Engine::AnimatorSettings animation;
    animation.layers = {{"Base Layer", {{"Idle", 1.0f, "", true}, {"Show", 0.5f}, {"Fly", 1.0f}}}};
    object.AddComponent<Engine::Animator>(std::move(animation));
  });
}

}  // namespace

Engine::ObjectTemplate GetDoubleShootItemViewTemplate() {
  return ItemViewTemplate<GetDoubleShootItemView>("GetDoubleShootItemView");
}
Engine::ObjectTemplate GetFunnelItemViewTemplate() {
  return ItemViewTemplate<GetFunnelItemView>("GetFunnelItemView");
}
Engine::ObjectTemplate GetMultipleShootItemViewTemplate() {
  return ItemViewTemplate<GetMultipleShootItemView>("GetMultipleShootItemView");
}

// view_ is only a reference: each derived presenter keeps the owning pointer in its own view_.
// Dereferencing that pointer in the base initializer is sound because bases are initialized before
// the derived member moves from it.
GetItemAwardPresenter::GetItemAwardPresenter(LittlePirrinGame::GetItemViewBase& view,
                                             std::shared_ptr<ItemManager> itemManager,
                                             std::shared_ptr<PlayerControlPresenter> playerControlPresenter,
                                             LuckyGameAward item, int shownNumber, int grantedCount)
    : view_(view),
      playerControlPresenter_(std::move(playerControlPresenter)),
      item_(item),
      shownNumber_(shownNumber),
      grantedCount_(grantedCount) {
  // itemManager_ is inherited, so it can't stand in the initializer list.
  itemManager_ = std::move(itemManager);
  // The scheduler rests until OnShowGetItemUI starts it, since OnUpdate may pass time to a pop-up
  // that isn't shown.
  scheduler_.Stop();
}

// The second event comes 2.5 - 1.5 = 1 s after the first, the length the template gives the "Fly"
// state. Changing one of these times means checking the others, or the view is hidden in
// mid-flight.
void GetItemAwardPresenter::SetUp() {
  scheduler_.AddTimeEvent(
      std::make_shared<GameFramework::Timer::TimerEvent>(waitShowTime_, [this] { view_.PlayHideAnim(); }));
  scheduler_.AddTimeEvent(
      std::make_shared<GameFramework::Timer::TimerEvent>(waitFlyTime_, [this] { OnGetUIShowOver_(); }));
  view_.SetUp();
}

void GetItemAwardPresenter::OnShowGetItemUI() {
  isEnd_ = false;
  // The presenter is a singleton and is shown again for later awards, so its events are reset
  // before the clock starts.
  scheduler_.Initial();
  scheduler_.Start();
  view_.Show();
  view_.SetNumber(shownNumber_);
  view_.PlayShowAnim();
  view_.PlayGetProbsVoice();
  playerControlPresenter_->EnableShoot(false);
}

// The item is granted here and not when the pop-up appears. AddItem throws for an award without a
// count, which would leave shooting off, so item_ has to be one of the three counted items. The
// new shots only show in the counter at this point; their effect waits for
// ItemManager::CheckItemCount.
void GetItemAwardPresenter::OnGetUIShowOver_() {
  isEnd_ = true;
  scheduler_.Stop();
  view_.Hide();
  itemManager_->AddItem(item_, grantedCount_);
  playerControlPresenter_->EnableShoot(true);
}

LuckyGameModule::LuckyGameModule()
    : luckyGameView_(LuckyGameViewTemplate()),
      getDoubleShootItemView_(GetDoubleShootItemViewTemplate()),
      getFunnelItemView_(GetFunnelItemViewTemplate()),
      getMultipleShootItemView_(GetMultipleShootItemViewTemplate()),
      getBlueTreasureItemView_(GetBlueTreasureItemViewTemplate()),
      getRedTreasureItemView_(GetRedTreasureItemViewTemplate()),
      getBonusAwardView_(GetBonusAwardViewTemplate()) {}

// Views and presenters are singletons, so the presenter registered with the procedure drives the
// same view as every other user of it. ItemManager and PlayerControlPresenter, which the item
// pop-ups need, are not bound here and must come from other modules.
void LuckyGameModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  ToTemplate(k.Bind<LuckyGameView>(), luckyGameView_).InSingletonScope();
  ToTemplate(k.Bind<GetDoubleShootItemView>(), getDoubleShootItemView_).InSingletonScope();
  ToTemplate(k.Bind<GetFunnelItemView>(), getFunnelItemView_).InSingletonScope();
  ToTemplate(k.Bind<GetMultipleShootItemView>(), getMultipleShootItemView_).InSingletonScope();
  ToTemplate(k.Bind<GetBlueTreasureItemView>(), getBlueTreasureItemView_).InSingletonScope();
  ToTemplate(k.Bind<GetRedTreasureItemView>(), getRedTreasureItemView_).InSingletonScope();
  k.Bind<LuckyGamePresenter>().ToSelf().InSingletonScope();
  k.Bind<LuckyGameAwardQueue>().ToSelf().InSingletonScope();
  k.Bind<GetDoubleShootItemPresenter>().ToSelf().InSingletonScope();
  k.Bind<GetFunnelItemPresenter>().ToSelf().InSingletonScope();
  k.Bind<GetMultipleShootItemPresenter>().ToSelf().InSingletonScope();
  k.Bind<GetBlueTreasureItemPresenter>().ToSelf().InSingletonScope();
  k.Bind<GetRedTreasureItemPresenter>().ToSelf().InSingletonScope();
  k.Bind<GetBonusAwardPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<GetBonusAwardView>(), getBonusAwardView_).InSingletonScope();
  Engine::DI::Kernel* kernel = &k;
  // Activation only stores the callback; the award presenters are resolved when the procedure runs
  // it. The callback holds a plain kernel pointer and a reference to the procedure, so both must
  // still exist then. LuckyGameAward::CupSpring gets no presenter here.
  k.Bind<LuckyGameProcedure>().ToSelf().InSingletonScope().OnActivation([kernel](
                                                                            LuckyGameProcedure& procedure) {
    procedure.RegisterAwardsOnSetUp([kernel, &procedure] {
      procedure.RegisterAward(LuckyGameAward::DoubleShoot, kernel->Get<GetDoubleShootItemPresenter>());
      procedure.RegisterAward(LuckyGameAward::Funnel, kernel->Get<GetFunnelItemPresenter>());
      procedure.RegisterAward(LuckyGameAward::MultipleShoot, kernel->Get<GetMultipleShootItemPresenter>());
      procedure.RegisterAward(LuckyGameAward::RedTreasure, kernel->Get<GetRedTreasureItemPresenter>());
      procedure.RegisterAward(LuckyGameAward::BlueTreasure, kernel->Get<GetBlueTreasureItemPresenter>());
      procedure.RegisterAward(LuckyGameAward::Bonus, kernel->Get<GetBonusAwardPresenter>());
    });
  });
}

ENGINE_DI_FACTORY(GetDoubleShootItemPresenter)
ENGINE_DI_FACTORY(GetFunnelItemPresenter)
ENGINE_DI_FACTORY(GetMultipleShootItemPresenter)

}  // namespace GameLogic::PinBall
