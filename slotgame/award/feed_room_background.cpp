/*
 * Builds the feed room's background as an object template: its callback puts the view and a
 * RectTransform on the object and hands one to the other, and the set-up hook checks that the
 * rectangle is there.
 */
#include "slotgame/award/feed_room_background.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/toolkit/object_checker.h"

namespace GameLogic::LittlePirrinGame {

void LittlePirrinGameBackGround::SetUpHook_() { GameFramework::ObjectChecker::CheckNull(rectTransform_); }

Engine::ObjectTemplate LittlePirrinGameBackGroundTemplate() {
  return Engine::ObjectTemplate("LittlePirrinGameBackGround", [](Engine::GameObject& object) {
    object.AddComponent<LittlePirrinGameBackGround>()->SetRectTransform(
        object.AddComponent<Engine::RectTransform>());
  });
}

}  // namespace GameLogic::LittlePirrinGame
