/*
 * Defines the object templates of the feed room's bare views, one macro line for each.
 * IntimacyCandyEffectView has a class written out by hand, yet takes its template from the same
 * macro.
 */
#include "slotgame/views/feed_room_stand_ins.h"

#include "engine/container/factory.h"

namespace GameLogic::LittlePirrinGame {

STAND_IN_SCREEN_VIEW_TEMPLATE(ItemEffectBgView)
STAND_IN_SCREEN_VIEW_TEMPLATE(IntimacyCandyEffectView)
STAND_IN_SCREEN_VIEW_TEMPLATE(LuckyCoinEffectView)
STAND_IN_SCREEN_VIEW_TEMPLATE(HotCheeseEffectView)
STAND_IN_SCREEN_VIEW_TEMPLATE(ShinningFireworkEffectView)
STAND_IN_SCREEN_VIEW_TEMPLATE(FruteroUIView)
STAND_IN_SCREEN_VIEW_TEMPLATE(LevelUpCardView)

}  // namespace GameLogic::LittlePirrinGame
