#pragma once
// Binds the mini-game shell: its result camera, root object and canvas, builder and procedure, and the
// in-game store's view, presenter and panel handler.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::GameSystem {

class GameSystemModule : public GameFramework::SceneModule {
 public:
  GameSystemModule();
  void Load() override;

  void SetLittleGameCamera(Engine::ObjectTemplate t) { littleGameCamera_ = std::move(t); }
  void SetGameSystemRootView(Engine::ObjectTemplate t) { gameSystemRootView_ = std::move(t); }
  void SetGameSystemCanvasView(Engine::ObjectTemplate t) { gameSystemCanvasView_ = std::move(t); }
  void SetGameSystemStoreView(Engine::ObjectTemplate t) { gameSystemStoreView_ = std::move(t); }

 private:
  Engine::ObjectTemplate littleGameCamera_;
  Engine::ObjectTemplate gameSystemRootView_;
  Engine::ObjectTemplate gameSystemCanvasView_;
  Engine::ObjectTemplate gameSystemStoreView_;
};

}  // namespace GameLogic::GameSystem
