/*
 * Runs a section as a chain of callbacks: RunStep_ activates a step, and the step's end calls
 * OnStepEnd_, which runs the next or finishes the section. OnUpdate feeds time to the current step
 * between these calls.
 */
#include "tutorial/tutorial_presenter.h"

#include <string>

#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "tutorial/steps/base_teaching_step.h"
#include "tutorial/steps/step_parser.h"
#include "tutorial/views/teaching_views.h"

namespace GameLogic::TutorialSystem {

void TutorialBlockPresenter::Show() { view_->Show(); }
void TutorialBlockPresenter::Hide() { view_->Hide(); }

void TutorialPresenter::StartTutorialSection(const TeachingStepsContainer& container) {
  tutorialBlockPresenter_->Show();
  currentStepIndex_ = 0;
  // The list is copied, so later steps do not depend on the caller's container. It needs at least
  // one step, as index 0 is read without a length check.
  teachingStepPackage_ = container;
  RunStep_(0);
}

void TutorialPresenter::RunStep_(int index) {
  isStepActive_ = false;
  Logging::GameLogger::Log(Logging::LogLevelEnum::Info, "Run tutorial step: " + std::to_string(index));
  const StepData data = teachingStepPackage_.Get(index);
  std::shared_ptr<BaseTeachingStep> step = stepParser_->GetStep(data);
  currentRunningStep_ = step;
  step->SetStepData(data);
  // Registered before Active, so an end reported during activation is not lost.
  step->RegisterOnExecuteEnd([this] { OnStepEnd_(); });
  step->Active();
  isStepActive_ = true;
}

void TutorialPresenter::OnStepEnd_() {
  ++currentStepIndex_;
  if (currentStepIndex_ < teachingStepPackage_.GetTotalLength()) {
    RunStep_(currentStepIndex_);
    return;
  }
  currentStepIndex_ = 0;
  // The listener runs while the panel is still shown.
  const std::function<void()> finished = onTutorialSectionFinished_;
  // Called through a copy, since the listener may register a new one and would otherwise replace
  // itself while running.
  finished();
  tutorialBlockPresenter_->Hide();
}

void TutorialPresenter::OnUpdate(float deltaTime) {
  if (isStepActive_) currentRunningStep_->OnUpdate(deltaTime);
}

ENGINE_DI_FACTORY(TutorialBlockPresenter)
ENGINE_DI_FACTORY(TutorialPresenter)

}  // namespace GameLogic::TutorialSystem
