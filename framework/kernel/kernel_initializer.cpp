#include "framework/kernel/kernel_initializer.h"

#include "framework/kernel/scene_module.h"
#include "framework/localdata/replacement_batch.h"

namespace GameFramework {

void SceneModuleManager::LoadModules(const std::shared_ptr<Engine::DI::Kernel>& kernel) {
  for (std::size_t i = 0; i < sceneModuleList_.size(); ++i) {
    sceneModuleList_[i]->kernel_ = kernel;
    sceneModuleList_[i]->Load();
  }
}

namespace {

// A scene's container makes only what its modules bind: an unbound class is an error, not a new instance.
std::shared_ptr<Engine::DI::Kernel> SceneKernel() {
  auto kernel = std::make_shared<Engine::DI::Kernel>();
  kernel->SetStrict(true);
  return kernel;
}

}  // namespace

KernelInitializer::KernelInitializer()
    : kernel_(SceneKernel()),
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
  // The released scene's table replacements end with it.
  AwaitAllReplacements();
  sceneModuleManager_ = std::make_unique<SceneModuleManager>();
  injectModuleManager_ = std::make_unique<InjectModuleManager>();
  kernel_ = SceneKernel();
}

}  // namespace GameFramework
