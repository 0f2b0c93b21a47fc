#pragma once
// Scene roots: each scene holds one; when the engine creates it, it loads the scene's modules into the
// container and resolves the scene's root procedure, which it then drives every frame.
#include <memory>

#include "engine/container/kernel.h"
#include "engine/core/component.h"
#include "engine/core/subscription.h"

namespace GameFramework {

class KernelInitializer;
class LoginProcedure;
class MainGameLoop;

class CompositionRootBase : public Engine::Component {
 public:
  // Start-up: container, scene modules, BeforeModuleLoad_, module loading, OnModuleLoaded_.
  void Setup();

 protected:
  void Awake() override { Setup(); }
  virtual void BeforeModuleLoad_() = 0;
  virtual void OnModuleLoaded_() = 0;

  KernelInitializer* kernelInitializer_ = nullptr;
  std::shared_ptr<Engine::DI::Kernel> kernel_;

 private:
  // Every module on active objects of the subtree, depth first, the root's own first.
  void AddSceneModulesToKernel_();
  void LoadKernelModules_();
};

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
