/*
 * Runs a scene's start-up in a fixed order: fetch the shared container, bind the runtime, collect
 * the scene's modules, then load them between two hooks that the derived root supplies.
 */
#include "framework/kernel/composition_root_base.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/kernel/scene_module.h"

namespace GameFramework {

void CompositionRootBase::Setup() {
  kernelInitializer_ = &KernelInitializer::GetInstance();
  // A shared copy: this root keeps its container alive even after KernelInitializer has switched
  // to a new one.
  kernel_ = kernelInitializer_->GetKernel();
  // The one engine service the container hands out; templates and engine-facing services need it.
  kernel_->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&GetRuntime()));
  AddSceneModulesToKernel_();
  // Last point at which a derived root can act before the modules bind.
  BeforeModuleLoad_();
  LoadKernelModules_();
  OnModuleLoaded_();
}

void CompositionRootBase::AddSceneModulesToKernel_() {
  kernelInitializer_->AddSceneModules(GetGameObject().GetComponentsInChildren<SceneModule>());
}

void CompositionRootBase::LoadKernelModules_() { kernelInitializer_->LoadModules(); }

}  // namespace GameFramework
