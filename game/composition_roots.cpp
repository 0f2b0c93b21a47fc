/*
 * Starts and drives the login and main scenes: each root readies the logger and engine settings,
 * takes its procedure from the kernel once the modules are loaded, and passes it the frame time on
 * Update. The main root logs failures of its procedure; the login root lets them reach its caller.
 */
#include "game/composition_roots.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/exceptions.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/game_logger.h"
#include "game/procedures/login_procedure.h"
#include "game/procedures/main_game_loop.h"

namespace GameFramework {
namespace {

// The container's own failures name their type like the game's family does.
std::string GuardedFullText(const std::exception& e) {
  // With this prefix a what() of "no binding" is logged as "ActivationException: no binding".
  if (dynamic_cast<const Engine::DI::ActivationException*>(&e) != nullptr)
    return std::string("ActivationException: ") + e.what();
  return ExceptionFullText(e);
}

// Nothing thrown by the call gets past here, so a failed frame is logged and the next one still
// runs.
template <class F>
void LogFailures(F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, GuardedFullText(e));
  } catch (...) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, "System.Exception: unknown exception");
  }
}

// A root whose start-up failed holds no procedure; using it is a null reference, reported like any other
// failure instead of ending the process.
template <class T>
T& Existing(const std::shared_ptr<T>& procedure) {
  if (!procedure) throw NullReferenceException("Object reference not set to an instance of an object");
  return *procedure;
}

}  // namespace

void LoginCompositionRoot::BeforeModuleLoad_() {
  Logging::GameLogger::Initialize();
  GetRuntime().GetTime().SetNeverSleep(true);
}

void LoginCompositionRoot::OnModuleLoaded_() {
  loginProcedure_ = kernel_->Get<LoginProcedure>();
  // Subscribed before SetUp, so an event raised during SetUp is not missed.
  enteredGameSceneSubscription_ =
      loginProcedure_->RegisterOnEnteredGameSceneEvent([this] { EnteredToGameScene_(); });
  loginProcedure_->SetUp();
}

void LoginCompositionRoot::Start() { Existing(loginProcedure_).LoadGameScene("Main"); }

void LoginCompositionRoot::Update() {
  Existing(loginProcedure_).OnUpdate(GetRuntime().GetTime().DeltaTime());
}

void LoginCompositionRoot::EnteredToGameScene_() {
  GetRuntime().GetConsole().Log("Released");
  kernelInitializer_->InitialKernel();
}

void MainCompositionRoot::BeforeModuleLoad_() {
  Logging::GameLogger::Initialize();
  GetRuntime().GetTime().SetTargetFrameRate(60);
}

void MainCompositionRoot::OnModuleLoaded_() {
  LogFailures([this] {
    // If Get throws, mainGameLoop_ stays null and each Update logs a null reference. If only SetUp
    // throws, the pointer is already set and Update goes on calling the loop.
    mainGameLoop_ = kernel_->Get<MainGameLoop>();
    mainGameLoop_->SetUp();
  });
}

void MainCompositionRoot::Update() {
  LogFailures([this] { Existing(mainGameLoop_).OnUpdate(GetRuntime().GetTime().DeltaTime()); });
}

}  // namespace GameFramework
