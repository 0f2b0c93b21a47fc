#pragma once
// The entrance of a cat that has just joined a room slot: the room's interface goes away, the cat shows up
// at the entrance spot facing the camera and plays its joining animations, and after 4 s it walks off and
// the interface comes back with that cat selected.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/timer/time_event.h"

namespace GameUI {
class CameraSwitcher;
class IPetRoomBlock;
class MainPetRoomEscapeObserver;
class PetCamera;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class ActivityButtonPresenter;
class CompositePetViewContainer;
class FunctionButtonPresenter;
class NewPetPresenter;
class PetPresenter;
class PetRoomUISwitcher;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {

class ChangePetSlotEffectView;
class ChangePetSlotParentView;
class RollingPetPresenter;
class SelectPetHandler;
class SelectPetPresenter;

// The interface side of the entrance.
class IChangePetSlotEffectHandler {
 public:
  virtual ~IChangePetSlotEffectHandler() = default;
  // Selects the slot, blocks the room, shows the slot's page and closes the room's panels.
  virtual void ClosePetRoomUI(int slot) = 0;
  // Opens the room's panels again and lifts the block.
  virtual void ShowPetRoomUIInformation() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
};

class ChangePetSlotEffectHandler : public IChangePetSlotEffectHandler {
 public:
  using Inject =
      Engine::DI::Deps<PetRoomSystem::NewPetPresenter, SelectPetHandler, SelectPetPresenter,
                       PetRoomSystem::FunctionButtonPresenter, PetRoomSystem::ActivityButtonPresenter,
                       GameUI::IPetRoomBlock, RollingPetPresenter>;
  ChangePetSlotEffectHandler(std::shared_ptr<PetRoomSystem::NewPetPresenter> newPetPresenter,
                             std::shared_ptr<SelectPetHandler> selectPetHandler,
                             std::shared_ptr<SelectPetPresenter> selectPetPresenter,
                             std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter,
                             std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
                             std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                             std::shared_ptr<RollingPetPresenter> rollingPetPresenter);
  void ClosePetRoomUI(int slot) override;
  void ShowPetRoomUIInformation() override;
  // No timed steps of its own.
  void OnUpdate(float) override {}

 private:
  std::shared_ptr<PetRoomSystem::NewPetPresenter> newPetPresenter_;
  std::shared_ptr<SelectPetHandler> selectPetHandler_;
  std::shared_ptr<SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter_;
  std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<RollingPetPresenter> rollingPetPresenter_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotEffectHandler)

class IChangePetSlotEffectFacade {
 public:
  virtual ~IChangePetSlotEffectFacade() = default;
  // Hangs the effect at the entrance spot, hidden.
  virtual void SetUp() = 0;
  // The entrance of the cat in the slot; a second call re-arms the pending steps.
  virtual void PerformanceChangePetSlotFlow(int slot) = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  // Run when the cat shows up (0.1 s in) and when it walks off (4 s in).
  virtual Engine::Subscription RegisterOnPerformanceStartEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnPerformanceEndEvent(std::function<void()> action) = 0;
};

class ChangePetSlotEffectFacade : public IChangePetSlotEffectFacade {
 public:
  static constexpr float kPrepareTime = 0.1f;
  static constexpr float kShowTime = 3.9f;

  using Inject =
      Engine::DI::Deps<ChangePetSlotParentView, ChangePetSlotEffectView,
                       PetRoomSystem::CompositePetViewContainer, PetRoomSystem::TouchScreenSwitcher,
                       IChangePetSlotEffectHandler, GameUI::PetCamera, GameUI::CameraSwitcher,
                       GameUI::MainPetRoomEscapeObserver>;
  ChangePetSlotEffectFacade(std::shared_ptr<ChangePetSlotParentView> parentView,
                            std::shared_ptr<ChangePetSlotEffectView> effectView,
                            std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets,
                            std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
                            std::shared_ptr<IChangePetSlotEffectHandler> handler,
                            std::shared_ptr<GameUI::PetCamera> petCamera,
                            std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
                            std::shared_ptr<GameUI::MainPetRoomEscapeObserver> escapeObserver);

  void SetUp() override;
  void PerformanceChangePetSlotFlow(int slot) override;
  void OnUpdate(float deltaTime) override;
  Engine::Subscription RegisterOnPerformanceStartEvent(std::function<void()> action) override {
    return onPerformanceStartEvent_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnPerformanceEndEvent(std::function<void()> action) override {
    return onPerformanceEndEvent_.Register(std::move(action));
  }

 private:
  void ShowPet_();
  void EndPerformance_();

  std::shared_ptr<ChangePetSlotParentView> parentView_;
  std::shared_ptr<ChangePetSlotEffectView> effectView_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> pets_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<IChangePetSlotEffectHandler> handler_;
  std::shared_ptr<GameUI::PetCamera> petCamera_;
  std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher_;
  std::shared_ptr<GameUI::MainPetRoomEscapeObserver> escapeObserver_;
  int petSlotIndex_ = 0;
  bool letPetFaceToCamera_ = false;
  std::shared_ptr<PetRoomSystem::PetPresenter> changeSlotPetPresenter_;
  Engine::SingleListener<> onPerformanceStartEvent_;
  Engine::SingleListener<> onPerformanceEndEvent_;
  GameFramework::Timer::EventInvoker eventInvoker_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotEffectFacade)

class IChangePetSlotEffectSetter {
 public:
  virtual ~IChangePetSlotEffectSetter() = default;
  // The room's interface closes when the cat shows up and opens when it walks off.
  virtual void SetUp() = 0;
};

class ChangePetSlotEffectSetter : public IChangePetSlotEffectSetter {
 public:
  using Inject = Engine::DI::Deps<IChangePetSlotEffectFacade, PetRoomSystem::PetRoomUISwitcher>;
  ChangePetSlotEffectSetter(std::shared_ptr<IChangePetSlotEffectFacade> facade,
                            std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher)
      : facade_(std::move(facade)), petRoomUISwitcher_(std::move(petRoomUISwitcher)) {}
  void SetUp() override;

 private:
  std::shared_ptr<IChangePetSlotEffectFacade> facade_;
  std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUISwitcher_;
  Engine::Subscription startSubscription_;
  Engine::Subscription endSubscription_;
};
ENGINE_DI_FACTORY_DECL(ChangePetSlotEffectSetter)

}  // namespace GameLogic::PetSlotSystem
