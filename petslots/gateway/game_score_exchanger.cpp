/*
 * Gives GameScoreExchanger its container factory; the score conversion is inline in the header.
 */
#include "petslots/gateway/game_score_exchanger.h"

#include "engine/container/factory.h"

namespace GameLogic::PetSlotSystem {

ENGINE_DI_FACTORY(GameScoreExchanger)

}  // namespace GameLogic::PetSlotSystem
