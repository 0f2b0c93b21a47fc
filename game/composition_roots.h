#pragma once
// The login and main scenes' roots: each resolves its scene's root procedure and drives it every frame.
#include <memory>

#include "engine/core/subscription.h"
#include "framework/kernel/composition_root_base.h"

namespace GameFramework {

class LoginProcedure;
class MainGameLoop;

class LoginCompositionRoot : public CompositionRootBase {
 public:
  const std::shared_ptr<LoginProcedure>& GetLoginProcedure() const { return loginProcedure_; }

 protected:
  void BeforeModuleLoad_() override;
  void OnModuleLoaded_() override;
  void Start() override;
  void Update() override;

 private:
  // The hand-over to the main scene: the container is replaced while this scene still runs.
  void EnteredToGameScene_();

  std::shared_ptr<LoginProcedure> loginProcedure_;
  Engine::Subscription enteredGameSceneSubscription_;
};

class MainCompositionRoot : public CompositionRootBase {
 public:
  const std::shared_ptr<MainGameLoop>& GetMainGameLoop() const { return mainGameLoop_; }

 protected:
  void BeforeModuleLoad_() override;
  // Guarded: a failure is logged at Error and the rest of the set-up is skipped.
  void OnModuleLoaded_() override;
  // Guarded: a failure ends this frame's update only.
  void Update() override;

 private:
  std::shared_ptr<MainGameLoop> mainGameLoop_;
};

}  // namespace GameFramework
