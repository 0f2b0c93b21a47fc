#pragma once
// The tutorial's runner: plays one section's steps one after another behind the blocking panel.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "tutorial/steps/step_data.h"

namespace GameLogic::TutorialSystem {

class BaseTeachingStep;
class StepParser;
class TeachingBlockView;

class TutorialBlockPresenter {
 public:
  using Inject = Engine::DI::Deps<TeachingBlockView>;
  explicit TutorialBlockPresenter(std::shared_ptr<TeachingBlockView> view) : view_(std::move(view)) {}
  virtual ~TutorialBlockPresenter() = default;
  virtual void Show();
  virtual void Hide();

 private:
  std::shared_ptr<TeachingBlockView> view_;
};
ENGINE_DI_FACTORY_DECL(TutorialBlockPresenter)

class TutorialPresenter {
 public:
  using Inject = Engine::DI::Deps<StepParser, TutorialBlockPresenter>;
  TutorialPresenter(std::shared_ptr<StepParser> stepParser,
                    std::shared_ptr<TutorialBlockPresenter> tutorialBlockPresenter)
      : stepParser_(std::move(stepParser)), tutorialBlockPresenter_(std::move(tutorialBlockPresenter)) {}
  virtual ~TutorialPresenter() = default;
  // Replaces the listener of the last step's end.
  virtual void RegisterOnSectionFinishedEvent(std::function<void()> action) {
    onTutorialSectionFinished_ = std::move(action);
  }
  // Shows the blocking panel and runs the container's first step.
  virtual void StartTutorialSection(const TeachingStepsContainer& container);
  // Reaches the running step once it has been started.
  virtual void OnUpdate(float deltaTime);

 private:
  void RunStep_(int index);
  void OnStepEnd_();

  std::shared_ptr<StepParser> stepParser_;
  std::shared_ptr<TutorialBlockPresenter> tutorialBlockPresenter_;
  TeachingStepsContainer teachingStepPackage_;
  int currentStepIndex_ = 0;
  std::function<void()> onTutorialSectionFinished_ = [] {};
  bool isStepActive_ = false;
  std::shared_ptr<BaseTeachingStep> currentRunningStep_;
};
ENGINE_DI_FACTORY_DECL(TutorialPresenter)

}  // namespace GameLogic::TutorialSystem
