/*
 * Drives the number animator from the frame loop: Start checks and prepares it, then Update
 * advances it by the frame's time before looking at the keys.
 */
#include "facilities/facility/test_scene_controller.h"

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "framework/toolkit/object_checker.h"
#include "rewards/views/treasure_box_panel_number_animator.h"

namespace GameLogic::FacilitySystem {

void TestSceneController::Start() {
  GameFramework::ObjectChecker::CheckNull(animator_);
  animator_->SetUp();
}

void TestSceneController::Update() {
  Engine::Runtime& runtime = GetRuntime();
  animator_->AddTime(runtime.GetTime().DeltaTime());
  const Engine::Input& input = runtime.GetInput();
  if (input.GetKeyDown(Engine::KeyCode::A)) {
    // The callbacks below use the positions 0 to 2 of these three numbers, and are in place before
    // the play starts.
    animator_->SetDisplayedNumbers({10, 20, 30});
    Engine::Console& console = runtime.GetConsole();
    // The callback holds a reference to the console, which has to outlive it.
    animator_->RegisterOnDisplayOf(0, [&console] { console.Log("first"); });
    animator_->RegisterOnDisplayOf(1, [&console] { console.Log("second"); });
    animator_->RegisterOnDisplayOf(2, [&console] { console.Log("third"); });
    animator_->PlayCurrentDisplayNumber();
  }
  if (input.GetKeyDown(Engine::KeyCode::R)) animator_->Init();
}

}  // namespace GameLogic::FacilitySystem
