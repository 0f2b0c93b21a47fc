/*
 * Supplies the template that names the scene object LittlePirrinGameObject and puts its root view
 * on it, and the factory for the root's presenter.
 */
#include "slotgame/game/little_pirrin_game_object.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"

namespace GameLogic::LittlePirrinGame {

Engine::ObjectTemplate LittlePirrinGameObjectViewTemplate() {
  return Engine::ObjectTemplate("LittlePirrinGameObject", [](Engine::GameObject& object) {
    object.AddComponent<LittlePirrinGameObjectView>();
  });
}

ENGINE_DI_FACTORY(LittlePirrinGameObjectPresenter)

}  // namespace GameLogic::LittlePirrinGame
