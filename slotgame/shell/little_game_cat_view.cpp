/*
 * Builds the template that adds a LittleGameCatView to its object and sets no parts or children on
 * it.
 */
#include "slotgame/shell/little_game_cat_view.h"

#include "engine/core/game_object.h"

namespace GameLogic::LittlePirrinGame {

Engine::ObjectTemplate LittleGameCatViewTemplate() {
  return Engine::ObjectTemplate("LittleGameCatView",
                                [](Engine::GameObject& object) { object.AddComponent<LittleGameCatView>(); });
}

}  // namespace GameLogic::LittlePirrinGame
