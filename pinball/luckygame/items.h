#pragma once
// The lucky game's items: double shoot, multiple shoot and the magic funnel. An item is a count of shots;
// its counter shows while the count is above 0, its effect switches on and off at the cup rebuilds, and the
// rainbow shoot locks them.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/named_invoker.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/kernel/scene_module.h"
#include "pinball/luckygame/lucky_game_award.h"

namespace Engine {
class Animator;
}
namespace GameFramework::Numbers {
class UINumber;
}

namespace GameLogic::PinBall {

class CupGroupPresenter;
class GunAssembler;

// The shots left of one item, never below 0; the one listener hears every change.
class ItemCounter {
 public:
  void Initialize();
  void AddCount(int count);
  void DecCount();
  int GetCurrentCount() const { return currentCount_; }
  Engine::Subscription RegisterOnCountChangedEvent(std::function<void()> action) {
    return onCountChangedEvent_.Register(std::move(action));
  }

 private:
  int currentCount_ = 0;
  Engine::SingleListener<> onCountChangedEvent_;
};
ENGINE_DI_FACTORY_DECL(ItemCounter)

// An item's counter on the screen: the count, shown and hidden by its "Show" and "Hide" states.
class ItemCountViewBase : public GameFramework::ScreenViewBase {
 public:
  static constexpr float kCrossFade = 0.1f;
  static constexpr float kHideDelay = 1.0f;
  void SetParts(GameFramework::Numbers::UINumber* number, Engine::Animator* animator) {
    number_ = number;
    animator_ = animator;
  }
  void SetNumber(int number);
  void PlayShowAnim();
  void PlayHideAnim();

 protected:
  void SetUpHook_() override;
  void Update() override;

 private:
  GameFramework::Numbers::UINumber* number_ = nullptr;
  Engine::Animator* animator_ = nullptr;
  Engine::NamedInvoker invoker_;
};

class DoubleShootItemCountView : public ItemCountViewBase {};
class MultipleShootItemCountView : public ItemCountViewBase {};
class MagicFunnelItemCountView : public ItemCountViewBase {};

Engine::ObjectTemplate DoubleShootItemCountViewTemplate();
Engine::ObjectTemplate MultipleShootItemCountViewTemplate();
Engine::ObjectTemplate MagicFunnelItemCountViewTemplate();

// One item: its counter, its view and the effect it switches.
class ItemCountPresenterBase {
 public:
  virtual ~ItemCountPresenterBase() = default;
  void SetUp();
  // Count 0, effect off, counter hidden; the lock stays.
  void Initialize();
  void AddItem(int count) { itemCounter_->AddCount(count); }
  void DecItem() { itemCounter_->DecCount(); }
  int GetCount() const { return itemCounter_->GetCurrentCount(); }
  // Switches the effect by the count.
  void CheckItemCount();
  // Shows or hides the counter by the count.
  void CheckItemUI();
  void Lock();
  void UnLock();
  bool IsItemEnable() const { return enableItem_; }
  bool IsItemUIEnable() const { return enableItemUI_; }
  bool IsLocked() const { return lock_; }

 protected:
  virtual void OnSetUp_() = 0;
  virtual void OnEnableItem_() = 0;
  virtual void OnDisableItem_() = 0;

  std::shared_ptr<ItemCounter> itemCounter_;
  ItemCountViewBase* itemCountViewBase_ = nullptr;

 private:
  bool enableItem_ = false;
  bool enableItemUI_ = false;
  bool lock_ = false;
  Engine::Subscription countChanged_;

 public:
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&ItemCountPresenterBase::itemCounter_>>;
};

class DoubleShootItemCountPresenter : public ItemCountPresenterBase {
 protected:
  void OnSetUp_() override;
  void OnEnableItem_() override;
  void OnDisableItem_() override;

 private:
  std::shared_ptr<DoubleShootItemCountView> view_;
  std::shared_ptr<GunAssembler> gunAssembler_;

 public:
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&DoubleShootItemCountPresenter::itemCounter_>,
                                             Engine::DI::Prop<&DoubleShootItemCountPresenter::view_>,
                                             Engine::DI::Prop<&DoubleShootItemCountPresenter::gunAssembler_>>;
};
ENGINE_DI_FACTORY_DECL(DoubleShootItemCountPresenter)

class MultipleShootItemCountPresenter : public ItemCountPresenterBase {
 protected:
  void OnSetUp_() override;
  void OnEnableItem_() override;
  void OnDisableItem_() override;

 private:
  std::shared_ptr<MultipleShootItemCountView> view_;
  std::shared_ptr<GunAssembler> gunAssembler_;

 public:
  using InjectProperties =
      Engine::DI::Props<Engine::DI::Prop<&MultipleShootItemCountPresenter::itemCounter_>,
                        Engine::DI::Prop<&MultipleShootItemCountPresenter::view_>,
                        Engine::DI::Prop<&MultipleShootItemCountPresenter::gunAssembler_>>;
};
ENGINE_DI_FACTORY_DECL(MultipleShootItemCountPresenter)

// The edge springs ask it on every kick. The cup row holds its springs' presenter, so the presenter finds
// the cup row when it first switches the funnel rather than when it is made.
class MagicFunnelItemCountPresenter : public ItemCountPresenterBase {
 public:
  virtual bool IsMagicFunnelEnable() const { return IsItemEnable(); }
  void SetCupGroupPresenterSource(std::function<std::shared_ptr<CupGroupPresenter>()> source) {
    cupGroupPresenterSource_ = std::move(source);
  }

 protected:
  void OnSetUp_() override;
  void OnEnableItem_() override;
  void OnDisableItem_() override;

 private:
  CupGroupPresenter& CupGroup_();

  std::shared_ptr<MagicFunnelItemCountView> view_;
  std::function<std::shared_ptr<CupGroupPresenter>()> cupGroupPresenterSource_;
  std::shared_ptr<CupGroupPresenter> cupGroupPresenter_;

 public:
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&MagicFunnelItemCountPresenter::itemCounter_>,
                                             Engine::DI::Prop<&MagicFunnelItemCountPresenter::view_>>;
};
ENGINE_DI_FACTORY_DECL(MagicFunnelItemCountPresenter)

class ItemManager {
 public:
  using Inject = Engine::DI::Deps<MultipleShootItemCountPresenter, DoubleShootItemCountPresenter,
                                  MagicFunnelItemCountPresenter>;
  ItemManager(std::shared_ptr<MultipleShootItemCountPresenter> multipleShoot,
              std::shared_ptr<DoubleShootItemCountPresenter> doubleShoot,
              std::shared_ptr<MagicFunnelItemCountPresenter> funnel);
  void SetUp();
  void Initialize();
  // Only the three items have counts: any other award raises "Can't add <award> ItemCount <count>".
  void AddItem(LuckyGameAward type, int count);
  // Each item whose effect is on loses one shot.
  void DecAllItem();
  void CheckItemCount();
  void CheckItemUI();
  void Lock();
  void UnLock();
  bool IsMultipleShootEnable() const;
  bool IsDoubleShootEnable() const;
  int GetItemCount(LuckyGameAward type) const;

 private:
  template <class F>
  void ForEach_(F f) {
    for (ItemCountPresenterBase* presenter : presenters_) f(*presenter);
  }
  ItemCountPresenterBase* Find_(LuckyGameAward type) const;

  std::shared_ptr<MultipleShootItemCountPresenter> multipleShoot_;
  std::shared_ptr<DoubleShootItemCountPresenter> doubleShoot_;
  std::shared_ptr<MagicFunnelItemCountPresenter> funnel_;
  ItemCountPresenterBase* presenters_[3];
};
ENGINE_DI_FACTORY_DECL(ItemManager)

// The manager as a single instance and a counter for every counter presenter.
class ItemManagerModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

// The counter presenters and their views, which the lucky game owns.
class ItemCountModule : public GameFramework::SceneModule {
 public:
  ItemCountModule();
  void Load() override;

 private:
  Engine::ObjectTemplate doubleShootItemCountView_;
  Engine::ObjectTemplate multipleShootItemCountView_;
  Engine::ObjectTemplate magicFunnelItemCountView_;
};

}  // namespace GameLogic::PinBall
