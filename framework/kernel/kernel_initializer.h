#pragma once
// The one owner of the container across scenes, with the lists of modules loaded into it.
#include <memory>
#include <vector>

#include "engine/container/kernel.h"
#include "framework/bases/singleton_base.h"

namespace GameFramework {

class SceneModule;

class SceneModuleManager {
 public:
  void AddModule(SceneModule* module) { sceneModuleList_.push_back(module); }
  // In list order: hand the module the container, then let it bind.
  void LoadModules(const std::shared_ptr<Engine::DI::Kernel>& kernel);
  const std::vector<SceneModule*>& Modules() const { return sceneModuleList_; }

 private:
  std::vector<SceneModule*> sceneModuleList_;
};

class InjectModuleManager {
 public:
  void AddModule(std::shared_ptr<Engine::DI::Module> module) {
    injectModuleList_.push_back(std::move(module));
  }
  const std::vector<std::shared_ptr<Engine::DI::Module>>& Modules() const { return injectModuleList_; }

 private:
  std::vector<std::shared_ptr<Engine::DI::Module>> injectModuleList_;
};

class KernelInitializer : public SingletonBase<KernelInitializer> {
 public:
  KernelInitializer();
  const std::shared_ptr<Engine::DI::Kernel>& GetKernel() const { return kernel_; }
  void AddSceneModules(const std::vector<SceneModule*>& modules);
  void AddSceneModule(SceneModule* module) { sceneModuleManager_->AddModule(module); }
  void AddInjectModules(std::shared_ptr<Engine::DI::Module> module) {
    injectModuleManager_->AddModule(std::move(module));
  }
  // Plain modules first, then every scene module in list order.
  void LoadModules();
  bool IsModuleLoaded() const { return moduleLoaded_; }
  // Disposes the container and starts over with an empty one and empty module lists.
  void InitialKernel();

 private:
  std::shared_ptr<Engine::DI::Kernel> kernel_;
  std::unique_ptr<SceneModuleManager> sceneModuleManager_;
  std::unique_ptr<InjectModuleManager> injectModuleManager_;
  bool moduleLoaded_ = false;
};

}  // namespace GameFramework
