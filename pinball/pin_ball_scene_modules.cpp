/*
 * Builds the pin-ball scene's module list by adding each module as a component of one object.
 */
#include "pinball/pin_ball_scene_modules.h"

#include "engine/core/game_object.h"
#include "pinball/core/cat_procedure.h"
#include "pinball/core/pin_ball_modules.h"
#include "pinball/cups/cup_group.h"
#include "pinball/cups/cup_score_views.h"
#include "pinball/cups/payout_module.h"
#include "pinball/luckygame/item_awards.h"
#include "pinball/luckygame/items.h"
#include "pinball/luckygame/rainbow_shoot.h"
#include "pinball/pin_ball_procedure_module.h"

namespace GameLogic::PinBall {

// The vector holds plain pointers and owns nothing; the modules are components of root. Each call
// adds a fresh set of fifteen.
std::vector<GameFramework::SceneModule*> AddPinBallModules(Engine::GameObject& root) {
  // A braced list is evaluated from left to right, so the components are also added in the order
  // written here; moving an entry changes both the adding order and the returned load order.
  return {root.AddComponent<PinBallProcedureModule>(),
          root.AddComponent<PinBallSceneModule>(),
          root.AddComponent<BinPallScreenModule>(),
          root.AddComponent<BallShootModule>(),
          root.AddComponent<GunAssemblerModule>(),
          root.AddComponent<PinBallAudioModule>(),
          root.AddComponent<PinBallGameIntegrateModule>(),
          root.AddComponent<PayoutModule>(),
          root.AddComponent<CupGroupModule>(),
          root.AddComponent<CupUIModule>(),
          root.AddComponent<PinBallCatModule>(),
          root.AddComponent<LuckyGameModule>(),
          root.AddComponent<ItemManagerModule>(),
          root.AddComponent<ItemCountModule>(),
          root.AddComponent<BonusModule>()};
}

}  // namespace GameLogic::PinBall
