#pragma once
// The row of nine cups: every cup view the game can show, pooled by kind and made once; on each
// rearrangement the row's animation plays, the cups of the new layout take the slots halfway through, the
// pins between neighbouring cups show or hide, and the golden cups draw a size level.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/kernel/scene_module.h"
#include "framework/timer/action.h"
#include "pinball/cups/cup_data.h"
#include "pinball/cups/cup_views.h"
#include "slotgame/animation/listener_list.h"

namespace Engine {
class Animator;
class GameObject;
class Random;
class Runtime;
class Transform;
}  // namespace Engine
namespace GameFramework::Timer {
class EventInvoker;
}

namespace GameLogic::PinBall {

class GoldenCupSizeTable;
class MagicFunnelItemCountPresenter;
class PinBallGameSoundPlayer;

// The idle cups by kind and the nine cups shown.
class CupRepository {
 public:
  struct Cups {
    std::vector<SpringCup*> emptyCups;
    std::vector<CupView*> scoreCups;
    std::vector<CupView*> noScoreCups;
    std::vector<CupView*> heartCups;
    std::vector<GoldCupView*> goldCups;
    std::vector<CupView*> rainbowCups;
  };
  CupRepository(Cups cups, std::shared_ptr<MagicFunnelItemCountPresenter> magicFunnelItemCountPresenter,
                std::shared_ptr<Engine::Random> random);

  void AttachAllCupViewToParent(Engine::Transform& parent);
  // The cups shown, in slot order; the list stays the same object while the cups change.
  const std::vector<CupView*>& GetSceneCups() const { return usingCups_; }
  // On every cup the row can show; ending the subscription ends them all.
  Engine::Subscription RegisterBallInEventToAllCup(const std::function<void(const CupData&)>& listener);
  // Every shown cup back to its pool, then the layout's cups in its slots. A layout the pools cannot serve
  // is refused before any cup moves.
  void RebuildCupGroupView(const ArrangementData& layout);
  // The same with rainbow cups in every cell but the empty and heart ones.
  void BuildRainbowMode(const ArrangementData& layout);
  // Every spring, shown or not, takes its cup's slot and is switched on.
  void UpdateSpringIndex();
  void EnableFunnel();
  void DisableFunnel();
  void SetGoldenCupLevel(int level);
  int GetGoldenCupIndex() const { return goldenCupIndex_; }
  // Idle cups of a kind (FAIL: the empty cups).
  int GetIdleCount(CupData::Type type) const;
  const std::vector<SpringCup*>& GetSprings() const { return springs_; }
  const std::vector<GoldCupView*>& GetGoldenCups() const { return goldenCups_; }

 private:
  std::vector<CupView*>& IdleList_(CupData::Type type);
  void ReturnAllCups_();
  // Kind FAIL, SCORE, BIG_PRIZE, Heart, NoScore or RAINBOW from its idle list.
  CupView* GetCup_(CupData::Type type);
  CupView* GetNextRainbowCup_();
  void CheckPools_(const std::vector<CupData::Type>& kinds) const;
  void Show_(CupView* cup, const CupData& data);

  std::vector<CupView*> emptyCups_;
  std::vector<CupView*> scoreCups_;
  std::vector<CupView*> noScoreCups_;
  std::vector<CupView*> heartCups_;
  std::vector<CupView*> goldCups_;
  std::vector<CupView*> rainbowCups_;
  std::vector<CupView*> usingCups_;
  std::vector<SpringCup*> springs_;
  std::vector<GoldCupView*> funnels_;
  std::vector<GoldCupView*> goldenCups_;
  std::shared_ptr<MagicFunnelItemCountPresenter> magicFunnelItemCountPresenter_;
  std::shared_ptr<Engine::Random> random_;
  int goldenCupIndex_ = 0;
};

// The cup templates and faces of every kind and colour.
struct CupRepositorySetting {
  CupViewData orangeCupViewData;
  CupViewData greenCupViewData;
  CupViewData blueCupViewData;
  CupViewData indigoViewData;
  CupViewData redCupViewData;
  CupViewData goldenCupViewData;
  CupViewData yellowCupViewData;
  CupViewData noScoreCupViewData;
  CupViewData heartCupViewData;
  CupViewData failCupViewData;
};
// The templates made by code: a score cup per colour, the golden, no-score, heart and empty cups.
CupRepositorySetting DefaultCupRepositorySetting();

// Makes the 49 cups once, when the container first needs the repository.
class CupRepositoryProvider {
 public:
  using Inject = Engine::DI::Deps<CupRepositorySetting, PinBallGameSoundPlayer, MagicFunnelItemCountPresenter,
                                  Engine::Random, Engine::Runtime>;
  CupRepositoryProvider(std::shared_ptr<const CupRepositorySetting> setting,
                        std::shared_ptr<PinBallGameSoundPlayer> soundPlayer,
                        std::shared_ptr<MagicFunnelItemCountPresenter> magicFunnelItemCountPresenter,
                        std::shared_ptr<Engine::Random> random, std::shared_ptr<Engine::Runtime> runtime);
  std::shared_ptr<CupRepository> Create();

 private:
  template <class View>
  View* CreateCup_(const CupViewData& data);
  template <class View>
  std::vector<View*> CreateCupsWithSameMaterial_(const CupViewData& data, int count);

  std::shared_ptr<const CupRepositorySetting> setting_;
  std::shared_ptr<PinBallGameSoundPlayer> soundPlayer_;
  std::shared_ptr<MagicFunnelItemCountPresenter> magicFunnelItemCountPresenter_;
  std::shared_ptr<Engine::Random> random_;
  std::shared_ptr<Engine::Runtime> runtime_;
};
ENGINE_DI_FACTORY_DECL(CupRepositoryProvider)

// The pins between the cups: pin i stands between slot i and slot i + 1.
class HiddenPinGroup : public Engine::Component {
 public:
  void SetHiddenPins(std::vector<Engine::GameObject*> hiddenPins) { hiddenPins_ = std::move(hiddenPins); }
  const std::vector<Engine::GameObject*>& GetHiddenPins() const { return hiddenPins_; }
  // A pin shows where both its cells hold a cup (a no-score cell counts as one).
  void RebuildHiddenPins(const ArrangementData& layout);

 private:
  std::vector<Engine::GameObject*> hiddenPins_;
};

class CupGroupView : public Engine::Component {
 public:
  void SetParts(HiddenPinGroup* hiddenPinGroup, Engine::Animator* animator) {
    hiddenPinGroup_ = hiddenPinGroup;
    animator_ = animator;
  }
  void SetUp();
  // A game starts: what is pending is dropped and the row shows its first state.
  void Initialize();
  Engine::Subscription RegisterBallInEvent(const std::function<void(const CupData&)>& listener);
  Engine::Subscription RegisterAnimationEndEvent(std::function<void()> action) {
    return onAnimationEnd_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnCupMoveToBottomEvent(std::function<void()> action) {
    return onCupMoveToBottom_.Register(std::move(action));
  }
  void PlayRearrangementAnimation(const ArrangementData& layout);
  void BuildRainbowMode(const ArrangementData& layout);
  void EnableFunnel();
  void DisableFunnel();
  void SetGoldenCupLevel(int level);
  Engine::Vector3 GetCupWorldPosition(int slot) const;
  const std::vector<CupView*>& GetSceneCups() const { return cupRepository_->GetSceneCups(); }
  void OnUpdate(float deltaTime);

 private:
  void Schedule_(const GameFramework::Timer::Action& rebuild);
  void PlayRearrange_();
  void ReBuildCups_();
  void ReBuildRainbowCups_();
  void RearrangeCupFinished_();

  HiddenPinGroup* hiddenPinGroup_ = nullptr;
  Engine::Animator* animator_ = nullptr;
  std::shared_ptr<CupRepository> cupRepository_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  const std::vector<CupView*>* sceneCupViews_ = nullptr;
  ArrangementData arrangementData_;
  Engine::SingleListener<> onCupMoveToBottom_;
  AnimationSystem::ListenerList<> onAnimationEnd_;

 public:
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&CupGroupView::cupRepository_>,
                                             Engine::DI::Prop<&CupGroupView::eventInvoker_>>;
};
// "CupGroupView" with its eight pins and the states "Initial" and "Rearrange".
Engine::ObjectTemplate CupGroupViewTemplate();

class CupGroupPresenter {
 public:
  using Inject = Engine::DI::Deps<CupGroupView, GoldenCupSizeTable, PinBallGameSoundPlayer>;
  CupGroupPresenter(std::shared_ptr<CupGroupView> view,
                    std::shared_ptr<GoldenCupSizeTable> goldenCupSizeTable,
                    std::shared_ptr<PinBallGameSoundPlayer> soundPlayer);
  void SetUp();
  void Initialize();
  Engine::Subscription RegisterBallInEvent(const std::function<void(const CupData&)>& listener) {
    return view_->RegisterBallInEvent(listener);
  }
  // Adds a listener of the rearrangement's end.
  Engine::Subscription RegisterCupRearrangedEvent(std::function<void()> action) {
    return onCupRearranged_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnCupMoveToBottomEvent(std::function<void()> action) {
    return view_->RegisterOnCupMoveToBottomEvent(std::move(action));
  }
  void Rearrange(const ArrangementData& layout);
  void BuildRainbowMode(const ArrangementData& layout);
  void SetGoldenCupLevel(int level) { view_->SetGoldenCupLevel(level); }
  bool IsCupRearranging() const { return cupRearranging_; }
  void EnableFunnel() { view_->EnableFunnel(); }
  void DisableFunnel() { view_->DisableFunnel(); }
  Engine::Vector3 GetCupWorldPosition(int slot) const { return view_->GetCupWorldPosition(slot); }
  void OnUpdate(float deltaTime) { view_->OnUpdate(deltaTime); }

 private:
  void AdjustGoldenCupSize_();
  void OnRearrangeAnimationEnd_();

  std::shared_ptr<CupGroupView> view_;
  std::shared_ptr<GoldenCupSizeTable> goldenCupSizeTable_;
  std::shared_ptr<PinBallGameSoundPlayer> soundPlayer_;
  AnimationSystem::ListenerList<> onCupRearranged_;
  bool cupRearranging_ = false;
  Engine::Subscription animationEnd_;
};
ENGINE_DI_FACTORY_DECL(CupGroupPresenter)

class CupGroupModule : public GameFramework::SceneModule {
 public:
  CupGroupModule();
  void Load() override;
  void SetCupRepositorySetting(CupRepositorySetting setting) {
    cupRepositorySetting_ = std::make_shared<CupRepositorySetting>(std::move(setting));
  }

 private:
  Engine::ObjectTemplate cupGroupViewTemplate_;
  std::shared_ptr<CupRepositorySetting> cupRepositorySetting_;
};

}  // namespace GameLogic::PinBall
