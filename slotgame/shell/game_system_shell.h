#pragma once
// The shell's root object, the slot game's entry for the select-game panel, and the module of the block
// and the screen animator.
#include <functional>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::GameSystem {

// Holds the shell's camera, canvas and mini-game cat.
class GameSystemRootView : public GameFramework::SceneObjectViewBase {
 protected:
  void SetUpHook_() override {}
};
Engine::ObjectTemplate GameSystemRootViewTemplate();

// Binds the input block to its template and the screen animator, one each.
class GameScreenModule : public GameFramework::SceneModule {
 public:
  GameScreenModule();
  void Load() override;
  void SetGameSystemBlock(Engine::ObjectTemplate blockTemplate) {
    gameSystemBlock_ = std::move(blockTemplate);
  }

 private:
  Engine::ObjectTemplate gameSystemBlock_;
};

}  // namespace GameLogic::GameSystem

namespace GameLogic::LittlePirrinGame {

// The select-game panel starts the slot game through this.
class LittlePirrinGameFacade {
 public:
  Engine::Subscription RegisterEnterLittlePirrinGameEvent(std::function<void()> action) {
    return enterLittlePirrinGameEvent_.Register(std::move(action));
  }
  // Runs the enter handler; nothing before one is registered.
  void StartGame() const { enterLittlePirrinGameEvent_.Invoke(); }

 private:
  Engine::SingleListener<> enterLittlePirrinGameEvent_;
};
ENGINE_DI_FACTORY_DECL(LittlePirrinGameFacade)

}  // namespace GameLogic::LittlePirrinGame
