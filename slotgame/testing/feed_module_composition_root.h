#pragma once
// Developer scene of the feeding alone: its own root and container, the ring and its sprites bound by the
// scene's own module, the feeding by the feed room's. Nothing of the game's flow reaches it.
#include <memory>

#include "engine/core/object_template.h"
#include "framework/kernel/composition_root_base.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::LittlePirrinGame {

class FeedModuleProcedure;

// The lamp board, the ring's points named "WheelPositionConvert", the lamp-symbol sprites, the
// position-to-lamp converter and the scene's procedure.
class FeedTestSceneSetUpModule : public GameFramework::SceneModule {
 public:
  FeedTestSceneSetUpModule();
  void Load() override;

 private:
  Engine::ObjectTemplate brightLampsView_;
  Engine::ObjectTemplate wheelSpriteWareHouse_;
};

// Sets the feeding procedure up once the modules are loaded and runs it every frame.
class FeedModuleCompositionRoot : public GameFramework::CompositionRootBase {
 public:
  const std::shared_ptr<FeedModuleProcedure>& GetFeedModuleProcedure() const { return procedure_; }

 protected:
  void BeforeModuleLoad_() override {}
  void OnModuleLoaded_() override;
  void Update() override;

 private:
  std::shared_ptr<FeedModuleProcedure> procedure_;
};

}  // namespace GameLogic::LittlePirrinGame
