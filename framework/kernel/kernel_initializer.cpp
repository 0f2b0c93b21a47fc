#include "framework/kernel/kernel_initializer.h"

#include "framework/kernel/scene_module.h"

namespace GameFramework {

void SceneModuleManager::LoadModules(const std::shared_ptr<Engine::DI::Kernel>& kernel) {
  for (std::size_t i = 0; i < sceneModuleList_.size(); ++i) {
    sceneModuleList_[i]->kernel_ = kernel;
    sceneModuleList_[i]->Load();
  }
}

KernelInitializer::KernelInitializer()
    : kernel_(std::make_shared<Engine::DI::Kernel>()),
      sceneModuleManager_(std::make_unique<SceneModuleManager>()),
      injectModuleManager_(std::make_unique<InjectModuleManager>()) {}

void KernelInitializer::AddSceneModules(const std::vector<SceneModule*>& modules) {
  for (SceneModule* module : modules) sceneModuleManager_->AddModule(module);
}

void KernelInitializer::LoadModules() {
  kernel_->Load(injectModuleManager_->Modules());
  sceneModuleManager_->LoadModules(kernel_);
  moduleLoaded_ = true;
}

void KernelInitializer::InitialKernel() {
  kernel_->Dispose();
  sceneModuleManager_ = std::make_unique<SceneModuleManager>();
  injectModuleManager_ = std::make_unique<InjectModuleManager>();
  kernel_ = std::make_shared<Engine::DI::Kernel>();
}

}  // namespace GameFramework
