#pragma once
// One step played by the runner as a section of its own, over the teaching rig's guides and fakes.
#include <memory>
#include <string>
#include <vector>

#include "tutorial/steps/step_data.h"
#include "tutorial/tutorial_presenter.h"
#include "tutorial/tutorial_rig.h"
#include "tutorial/tutorial_room_setters.h"

namespace TestSupport {

struct StepTestRig {
  static constexpr const char* kMask = "Canvas/SpotLightHintView/fullScreenButton_";
  static constexpr const char* kTouch = "Canvas/TouchUIView/touchBtn";

  StepTestRig() {
    rig.Get<GameLogic::TutorialSystem::SpotLightHintPresenter>()->SetUp();
    rig.Get<GameLogic::TutorialSystem::TouchUIPresenter>()->SetUp();
    runner->RegisterOnSectionFinishedEvent([this] { ++ended; });
  }
  // Starts the step with both guides (the touch button only when asked), a clean call log and no end yet.
  void Play(const std::string& name, bool touch = false) {
    ended = 0;
    rig.Calls();
    runner->StartTutorialSection(Section({{Step(name, true, touch)}}));
  }
  void Update(float deltaTime) { runner->OnUpdate(deltaTime); }
  bool PressMask() { return rig.Click(kMask); }
  bool PressTouch() { return rig.Click(kTouch); }
  // The container's fake of T.
  template <class T, class Fake>
  std::shared_ptr<Fake> Faked() {
    return std::static_pointer_cast<Fake>(rig.Get<T>());
  }

  TutorialRig rig;
  std::shared_ptr<GameLogic::TutorialSystem::TutorialPresenter> runner =
      rig.Get<GameLogic::TutorialSystem::TutorialPresenter>();
  int ended = 0;
};

}  // namespace TestSupport
