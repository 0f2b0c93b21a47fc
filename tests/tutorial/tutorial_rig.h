#pragma once
// The teaching module loaded on a headless runtime, its guide views set up on a canvas, what the steps drive
// faked on the test's call log.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/timer/time_event.h"
#include "petroom/widgets/new_pet_presenter.h"
#include "support/call_recorder.h"
#include "tutorial/cat_guide_view.h"
#include "tutorial/step_fakes.h"
#include "tutorial/steps/step_data.h"
#include "tutorial/teaching_module.h"
#include "tutorial/views/teaching_views.h"

namespace TestSupport {

class TutorialRig {
 public:
  TutorialRig() {
    auto& k = *kernel;
    k.Bind<TestSupport::CallRecorder>().ToConstant(recorder);
    k.Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    k.Bind<GameFramework::Timer::EventInvoker>().ToSelf();
    k.Bind<GameLogic::PetRoomSystem::NewPetPresenter>().ToSelf().InSingletonScope();
    TutorialStepFakes::BindStepFakes(k, recorder);
    auto* module = runtime.CreateObject("Modules").AddComponent<GameLogic::TutorialSystem::TeachingModule>();
    module->SetKernel(kernel);
    module->Load();
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::UI::Canvas>();
    Place<GameLogic::TutorialSystem::TeachingBlockView>();
    Place<GameLogic::TutorialSystem::ISpotLightHintView>();
    Place<GameLogic::TutorialSystem::IntroducedUIView>();
    Place<GameLogic::TutorialSystem::ITouchUIView>();
    Place<GameLogic::TutorialSystem::CatGuideView>();
    Place<GameLogic::TutorialSystem::CatConversationView>();
  }

  template <class T>
  std::shared_ptr<T> Get() {
    return kernel->Get<T>();
  }
  // The calls so far, then a clean log.
  std::vector<std::string> Calls() {
    auto calls = recorder->Calls();
    recorder->Clear();
    return calls;
  }
  // A press the way a touch would: false when the object is hidden or covered.
  bool Click(const std::string& path) {
    return runtime.Extension<Engine::UI::EventSystem>().Click(path) == Engine::UI::ClickResult::Clicked;
  }
  // Whether the scene object at the path is shown.
  bool Shown(const std::string& path) {
    auto* object = runtime.FindAny(path);
    return object != nullptr && object->ActiveInHierarchy();
  }

  Engine::Runtime runtime;
  std::shared_ptr<Engine::DI::Kernel> kernel = std::make_shared<Engine::DI::Kernel>();
  std::shared_ptr<TestSupport::CallRecorder> recorder = std::make_shared<TestSupport::CallRecorder>();
  Engine::GameObject& canvas = runtime.CreateObject("Canvas");

 private:
  template <class View>
  void Place() {
    auto view = kernel->Get<View>();
    auto* screenView = dynamic_cast<GameFramework::ScreenViewBase*>(view.get());
    screenView->SetParentKeepLocalPosition(canvas.GetTransform());
    screenView->SetUp();
  }
};

// A step of the name that shows the given guides.
inline GameLogic::TutorialSystem::StepData Step(const std::string& name, bool spotlight = false,
                                                bool touch = false) {
  GameLogic::TutorialSystem::StepData data;
  data.stepName = name;
  data.spotLightUiData.isShow = spotlight;
  data.touchUiData.isShow = touch;
  return data;
}

// A container of one package per list.
inline GameLogic::TutorialSystem::TeachingStepsContainer Section(
    std::vector<std::vector<GameLogic::TutorialSystem::StepData>> packages) {
  std::vector<GameLogic::TutorialSystem::TeachingStepPackage> made;
  for (auto& steps : packages) made.emplace_back(std::move(steps));
  return GameLogic::TutorialSystem::TeachingStepsContainer(std::move(made));
}

}  // namespace TestSupport
