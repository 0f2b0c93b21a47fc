/*
 * Defines the container factory for TrainAwardAccumulatedData, whose one dependency, the call
 * recorder, the header names.
 */
#include "slotgame/views/slot_game_stand_ins.h"

#include "engine/container/factory.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/game/feeding_intimacy.h"

namespace GameLogic::LittlePirrinGame {

ENGINE_DI_FACTORY(TrainAwardAccumulatedData)

}  // namespace GameLogic::LittlePirrinGame
