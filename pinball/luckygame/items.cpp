/*
 * Counts the shots left of each item and derives two separate states from the count: whether the
 * item's effect is on and whether its counter is on screen. ItemManager forwards each call to the
 * three presenters, which switch the gun or the cup row and animate their views. Adding or using
 * shots updates the counters at once, while the effects change only in CheckItemCount, UnLock or
 * Initialize. SetUp has to run first, because it connects the counter to the view and registers
 * the delayed hide.
 */
#include "pinball/luckygame/items.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number.h"
#include "pinball/core/guns.h"
#include "pinball/cups/cup_group.h"

namespace GameLogic::PinBall {

namespace {

// The key under which SetUpHook_ registers the hide and the two animation methods schedule or
// cancel it.
constexpr const char* kHideView = "HideView";
// Two digit images, enough for counts up to 99.
constexpr int kCountDigits = 2;

// Gives AddItem a readable name for its error. The switch has no default, so a compiler that
// checks enum switches can point out an award added later.
const char* AwardName(LuckyGameAward award) {
  switch (award) {
    case LuckyGameAward::Bonus:
      return "Bonus";
    case LuckyGameAward::DoubleShoot:
      return "DoubleShoot";
    case LuckyGameAward::CupSpring:
      return "CupSpring";
    case LuckyGameAward::Funnel:
      return "Funnel";
    case LuckyGameAward::RedTreasure:
      return "RedTreasure";
    case LuckyGameAward::MultipleShoot:
      return "MultipleShoot";
    case LuckyGameAward::BlueTreasure:
      return "BlueTreasure";
  }
  return "Unknown";
}

template <class View>
Engine::ObjectTemplate CountViewTemplate(const char* name) {
  return Engine::ObjectTemplate(name, [](Engine::GameObject& object) {
    auto* view = object.AddComponent<View>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::GameObject& number = object.CreateChild("number_");
    number.AddComponent<Engine::RectTransform>();
    for (int digit = 0; digit < kCountDigits; ++digit)
      number.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    Engine::AnimatorSettings animation;
    // The state names must match those that PlayShowAnim and PlayHideAnim pass to CrossFade.
    animation.layers = {{"Base Layer", {{"Hide", 0.3f}, {"Show", 0.3f}}}};
    view->SetParts(number.AddComponent<GameFramework::Numbers::UINumber>(),
                   object.AddComponent<Engine::Animator>(std::move(animation)));
  });
}

}  // namespace

void ItemCounter::Initialize() {
  currentCount_ = 0;
  onCountChangedEvent_.Invoke();
}

// Nothing is clamped here, unlike in DecCount, so count should be positive; the pop-ups pass 1 or
// 2.
void ItemCounter::AddCount(int count) {
  currentCount_ += count;
  onCountChangedEvent_.Invoke();
}

// 2 becomes 1, 1 becomes 0 and 0 stays 0; the listener is called even when the value stays the
// same.
void ItemCounter::DecCount() {
  currentCount_ = currentCount_ - 1 > 0 ? currentCount_ - 1 : 0;
  onCountChangedEvent_.Invoke();
}

void ItemCountViewBase::SetUpHook_() {
  if (number_ != nullptr) {
    number_->SetUp();
    number_->SetNumber(0);
  }
  invoker_.Register(kHideView, [this] { Hide(); });
  Hide();
}

void ItemCountViewBase::SetNumber(int number) {
  if (number_ != nullptr) number_->SetNumber(number);
}

void ItemCountViewBase::PlayShowAnim() {
  // A hide may still be pending from less than a second ago. If it were left, a counter hidden at
  // 0 s and shown again at 0.4 s would vanish at 1 s.
  invoker_.CancelInvoke(kHideView);
  Show();
  if (animator_ != nullptr) animator_->CrossFade("Show", kCrossFade);
}

void ItemCountViewBase::PlayHideAnim() {
  if (animator_ != nullptr) animator_->CrossFade("Hide", kCrossFade);
  // Cancelling first makes repeated calls restart the delay, so the view goes 1 s after the last
  // one. That leaves the 0.3 s "Hide" state time to play out.
  invoker_.CancelInvoke(kHideView);
  invoker_.Invoke(kHideView, kHideDelay);
}

// The pending hide advances only through this call, in frame time.
void ItemCountViewBase::Update() { invoker_.OnUpdate(GetRuntime().GetTime().DeltaTime()); }

Engine::ObjectTemplate DoubleShootItemCountViewTemplate() {
  return CountViewTemplate<DoubleShootItemCountView>("DoubleShootItemCountView");
}
Engine::ObjectTemplate MultipleShootItemCountViewTemplate() {
  return CountViewTemplate<MultipleShootItemCountView>("MultipleShootItemCountView");
}
Engine::ObjectTemplate MagicFunnelItemCountViewTemplate() {
  return CountViewTemplate<MagicFunnelItemCountView>("MagicFunnelItemCountView");
}

// The listener looks up the view on each change because OnSetUp_ sets the pointer only afterwards.
// The subscription is kept in a member so that it lasts as long as the presenter.
void ItemCountPresenterBase::SetUp() {
  countChanged_ = itemCounter_->RegisterOnCountChangedEvent([this] {
    if (itemCountViewBase_ != nullptr) itemCountViewBase_->SetNumber(itemCounter_->GetCurrentCount());
  });
  OnSetUp_();
}

void ItemCountPresenterBase::Initialize() {
  itemCounter_->Initialize();
  // The effect is switched off only if it was on, so a first Initialize touches neither the gun
  // nor the cup row.
  if (enableItem_) {
    enableItem_ = false;
    OnDisableItem_();
  }
  if (enableItemUI_) {
    enableItemUI_ = false;
    if (itemCountViewBase_ != nullptr) itemCountViewBase_->PlayHideAnim();
  }
}

// Acts only on a change, so repeated calls don't switch the effect again. The lock blocks
// switching on but not off: a locked item whose count has reached 0 still loses its effect here.
void ItemCountPresenterBase::CheckItemCount() {
  if (itemCounter_->GetCurrentCount() > 0) {
    if (!lock_ && !enableItem_) {
      enableItem_ = true;
      OnEnableItem_();
    }
  } else if (enableItem_) {
    enableItem_ = false;
    OnDisableItem_();
  }
}

// The lock isn't consulted: an item that goes from 0 to 1 while locked brings its counter up.
void ItemCountPresenterBase::CheckItemUI() {
  const bool any = itemCounter_->GetCurrentCount() > 0;
  if (any && !enableItemUI_) {
    enableItemUI_ = true;
    if (itemCountViewBase_ != nullptr) itemCountViewBase_->PlayShowAnim();
  } else if (!any && enableItemUI_) {
    enableItemUI_ = false;
    if (itemCountViewBase_ != nullptr) itemCountViewBase_->PlayHideAnim();
  }
}

// enableItemUI_ keeps its value, so a CheckItemUI during the lock doesn't bring back a counter
// that was already showing. An effect that is on stays on.
void ItemCountPresenterBase::Lock() {
  lock_ = true;
  if (itemCountViewBase_ != nullptr) itemCountViewBase_->PlayHideAnim();
}

// lock_ is cleared before CheckItemCount reads it, so shots gained during the lock take effect
// right away.
void ItemCountPresenterBase::UnLock() {
  lock_ = false;
  if (itemCounter_->GetCurrentCount() > 0 && itemCountViewBase_ != nullptr)
    itemCountViewBase_->PlayShowAnim();
  CheckItemCount();
}

// Gives the base a plain pointer to the view this class owns; until then the base skips its view
// calls.
void DoubleShootItemCountPresenter::OnSetUp_() {
  itemCountViewBase_ = view_.get();
  view_->SetUp();
}
void DoubleShootItemCountPresenter::OnEnableItem_() { gunAssembler_->EnableDoubleShoot(); }
void DoubleShootItemCountPresenter::OnDisableItem_() { gunAssembler_->DisableDoubleShoot(); }

void MultipleShootItemCountPresenter::OnSetUp_() {
  itemCountViewBase_ = view_.get();
  view_->SetUp();
}
void MultipleShootItemCountPresenter::OnEnableItem_() { gunAssembler_->SetShotGunBarrel(); }
void MultipleShootItemCountPresenter::OnDisableItem_() { gunAssembler_->SetNormalGunBarrel(); }

void MagicFunnelItemCountPresenter::OnSetUp_() {
  itemCountViewBase_ = view_.get();
  view_->SetUp();
}

// The cup row is fetched on first use and then kept. Without a source, or if the source returns
// null, this throws, and since nothing was stored the next call asks again.
CupGroupPresenter& MagicFunnelItemCountPresenter::CupGroup_() {
  if (cupGroupPresenter_ == nullptr && cupGroupPresenterSource_)
    cupGroupPresenter_ = cupGroupPresenterSource_();
  if (cupGroupPresenter_ == nullptr)
    throw GameFramework::NullReferenceException(
        "MagicFunnelItemCountPresenter: no cup row to switch the funnel of");
  return *cupGroupPresenter_;
}

void MagicFunnelItemCountPresenter::OnEnableItem_() { CupGroup_().EnableFunnel(); }
void MagicFunnelItemCountPresenter::OnDisableItem_() { CupGroup_().DisableFunnel(); }

// presenters_ is declared after the three owning pointers, so it reads them once they are filled.
// Its order, multiple shoot, double shoot, funnel, is the order ForEach_ visits.
ItemManager::ItemManager(std::shared_ptr<MultipleShootItemCountPresenter> multipleShoot,
                         std::shared_ptr<DoubleShootItemCountPresenter> doubleShoot,
                         std::shared_ptr<MagicFunnelItemCountPresenter> funnel)
    : multipleShoot_(std::move(multipleShoot)),
      doubleShoot_(std::move(doubleShoot)),
      funnel_(std::move(funnel)),
      presenters_{multipleShoot_.get(), doubleShoot_.get(), funnel_.get()} {}

void ItemManager::SetUp() {
  ForEach_([](ItemCountPresenterBase& p) { p.SetUp(); });
}

void ItemManager::Initialize() {
  ForEach_([](ItemCountPresenterBase& p) { p.Initialize(); });
}

// Null stands for an award without a count: AddItem turns it into an exception, GetItemCount into
// 0.
ItemCountPresenterBase* ItemManager::Find_(LuckyGameAward type) const {
  switch (type) {
    case LuckyGameAward::DoubleShoot:
      return doubleShoot_.get();
    case LuckyGameAward::Funnel:
      return funnel_.get();
    case LuckyGameAward::MultipleShoot:
      return multipleShoot_.get();
    default:
      return nullptr;
  }
}

void ItemManager::AddItem(LuckyGameAward type, int count) {
  ItemCountPresenterBase* presenter = Find_(type);
  if (presenter == nullptr)
    throw GameFramework::ArgumentException(std::string("Can't add ") + AwardName(type) + " ItemCount " +
                                           std::to_string(count));
  presenter->AddItem(count);
  CheckItemUI();
}

// The test is on the effect and not on the count. Two double shots just granted stay at 2 until
// CheckItemCount switches the effect on; two calls then bring them to 0. The counter hides at
// once, but the effect stays on until the next CheckItemCount.
void ItemManager::DecAllItem() {
  ForEach_([](ItemCountPresenterBase& p) {
    if (p.IsItemEnable()) p.DecItem();
  });
  CheckItemUI();
}

void ItemManager::CheckItemCount() {
  ForEach_([](ItemCountPresenterBase& p) { p.CheckItemCount(); });
}

void ItemManager::CheckItemUI() {
  ForEach_([](ItemCountPresenterBase& p) { p.CheckItemUI(); });
}

void ItemManager::Lock() {
  ForEach_([](ItemCountPresenterBase& p) { p.Lock(); });
}

void ItemManager::UnLock() {
  ForEach_([](ItemCountPresenterBase& p) { p.UnLock(); });
}

bool ItemManager::IsMultipleShootEnable() const { return multipleShoot_->IsItemEnable(); }

bool ItemManager::IsDoubleShootEnable() const { return doubleShoot_->IsItemEnable(); }

int ItemManager::GetItemCount(LuckyGameAward type) const {
  const ItemCountPresenterBase* presenter = Find_(type);
  return presenter == nullptr ? 0 : presenter->GetCount();
}

void ItemManagerModule::Load() {
  kernel_->Bind<ItemManager>().ToSelf().InSingletonScope();
  // No singleton scope here: the presenters would otherwise share one counter, and adding one item
  // would add to all three.
  kernel_->Bind<ItemCounter>().ToSelf();
}

ItemCountModule::ItemCountModule()
    : doubleShootItemCountView_(DoubleShootItemCountViewTemplate()),
      multipleShootItemCountView_(MultipleShootItemCountViewTemplate()),
      magicFunnelItemCountView_(MagicFunnelItemCountViewTemplate()) {}

// The presenters are singletons because their flags are the item's state: ItemManager and anyone
// else who asks must see the same instance.
void ItemCountModule::Load() {
  Engine::DI::Kernel& k = *kernel_;
  ToTemplate(k.Bind<DoubleShootItemCountView>(), doubleShootItemCountView_).InSingletonScope();
  ToTemplate(k.Bind<MultipleShootItemCountView>(), multipleShootItemCountView_).InSingletonScope();
  ToTemplate(k.Bind<MagicFunnelItemCountView>(), magicFunnelItemCountView_).InSingletonScope();
  k.Bind<DoubleShootItemCountPresenter>().ToSelf().InSingletonScope();
  k.Bind<MultipleShootItemCountPresenter>().ToSelf().InSingletonScope();
  Engine::DI::Kernel* kernel = &k;
  k.Bind<MagicFunnelItemCountPresenter>().ToSelf().InSingletonScope().OnActivation(
      [kernel](MagicFunnelItemCountPresenter& presenter) {
        // Only the lookup is stored here; CupGroup_ runs it later through the plain kernel
        // pointer, so the kernel must outlive the presenter's use of it.
        presenter.SetCupGroupPresenterSource([kernel] { return kernel->Get<CupGroupPresenter>(); });
      });
}

ENGINE_DI_FACTORY(ItemCounter)
ENGINE_DI_FACTORY(DoubleShootItemCountPresenter)
ENGINE_DI_FACTORY(MultipleShootItemCountPresenter)
ENGINE_DI_FACTORY(MagicFunnelItemCountPresenter)
ENGINE_DI_FACTORY(ItemManager)

}  // namespace GameLogic::PinBall
