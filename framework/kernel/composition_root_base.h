#pragma once
// Base of the scene roots: each scene holds one; when the engine creates it, it loads the scene's modules
// into the container and resolves the scene's root procedure, which it then drives every frame.
#include <memory>

#include "engine/container/kernel.h"
#include "engine/core/component.h"

namespace GameFramework {

class KernelInitializer;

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

}  // namespace GameFramework
