#pragma once
// The boost items: ItemModule binds the item model, its holders, the in-game item buttons and the items'
// effects with their views; ItemCommandModule binds the player's choice of items to carry and the use flow.
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"

namespace GameLogic::IAPSystem {

class ItemModule : public GameFramework::SceneModule {
 public:
  ItemModule();
  void Load() override;

 private:
  // An effect view on its template, with the game's sound player.
  template <class View>
  void BindEffectView_(const Engine::ObjectTemplate& made);

  // The effect views' templates (editor-set).
  Engine::ObjectTemplate shinningFireworkBackground_;
  Engine::ObjectTemplate hotCheeseEffectRoot_;
  Engine::ObjectTemplate luckyCoin_;
  Engine::ObjectTemplate intimacyCandyEffect_;
};

class ItemCommandModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace GameLogic::IAPSystem
