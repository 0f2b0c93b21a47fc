#pragma once
// The tutorial parts the pet room sets up and ticks: the spotlight mask, the touch hand and the facade.
#include <functional>
#include <memory>

#include "engine/container/deps.h"

namespace Engine {
class Sprite;
}
namespace GameLogic::RewardSystem {
class MileStoneFacade;
class MileStoneAwardWithdrawal;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::TutorialSystem {

class ISpotLightHintView;
class ITouchUIView;
class TutorialChecker;
class TutorialPresenter;
struct SpotLightUIData;
struct StepData;

class SpotLightHintPresenter {
 public:
  using Inject = Engine::DI::Deps<ISpotLightHintView>;
  explicit SpotLightHintPresenter(std::shared_ptr<ISpotLightHintView> view) : view_(std::move(view)) {}
  virtual ~SpotLightHintPresenter() = default;
  // A press on the mask runs the current listener.
  virtual void SetUp();
  void InvokeOnClickFullScreen() { onClickFullScreenEvent_(); }
  void RegisterOnClickFullScreen(std::function<void()> action) {
    onClickFullScreenEvent_ = std::move(action);
  }
  void UnRegisterPreviousClickEvent() {
    onClickFullScreenEvent_ = [] {};
  }
  void ShowSpotLightAndMask(const SpotLightUIData& data);
  void SetSpotLightSprite(const Engine::Sprite& sprite);
  void CloseSpotLightAndMask();

 private:
  std::shared_ptr<ISpotLightHintView> view_;
  std::function<void()> onClickFullScreenEvent_ = [] {};
};
ENGINE_DI_FACTORY_DECL(SpotLightHintPresenter)

class TouchUIPresenter {
 public:
  using Inject = Engine::DI::Deps<ITouchUIView>;
  explicit TouchUIPresenter(std::shared_ptr<ITouchUIView> view) : view_(std::move(view)) {}
  virtual ~TouchUIPresenter() = default;
  // A press on the touch button runs the current listener.
  virtual void SetUp();
  void RegisterOnTouchEvent(std::function<void()> action) { onTouchEvent_ = std::move(action); }
  void UnRegisterClickEvent() {
    onTouchEvent_ = [] {};
  }
  // The hand and text by the touch record, the button over the spotlight's hole.
  void DisplayByData(const StepData& data);
  void Close();

 private:
  void InvokeOnTouchEvent_() { onTouchEvent_(); }

  std::shared_ptr<ITouchUIView> view_;
  std::function<void()> onTouchEvent_ = [] {};
};
ENGINE_DI_FACTORY_DECL(TouchUIPresenter)

// The tutorial's entry for the pet room.
class TutorialFacade {
 public:
  using Inject = Engine::DI::Deps<TutorialPresenter, TutorialChecker, RewardSystem::MileStoneFacade,
                                  RewardSystem::MileStoneAwardWithdrawal>;
  TutorialFacade(std::shared_ptr<TutorialPresenter> tutorialPresenter,
                 std::shared_ptr<TutorialChecker> tutorialChecker,
                 std::shared_ptr<RewardSystem::MileStoneFacade> mileStoneFacade,
                 std::shared_ptr<RewardSystem::MileStoneAwardWithdrawal> mileStoneAwardWithdrawal)
      : tutorialPresenter_(std::move(tutorialPresenter)),
        tutorialChecker_(std::move(tutorialChecker)),
        mileStoneFacade_(std::move(mileStoneFacade)),
        mileStoneAwardWithdrawal_(std::move(mileStoneAwardWithdrawal)) {}
  virtual ~TutorialFacade() = default;
  // Takes the milestone window's close button and facility-award click; both do nothing.
  virtual void SetUp();
  virtual void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<TutorialPresenter> tutorialPresenter_;
  std::shared_ptr<TutorialChecker> tutorialChecker_;
  std::shared_ptr<RewardSystem::MileStoneFacade> mileStoneFacade_;
  std::shared_ptr<RewardSystem::MileStoneAwardWithdrawal> mileStoneAwardWithdrawal_;
};
ENGINE_DI_FACTORY_DECL(TutorialFacade)

}  // namespace GameLogic::TutorialSystem
