/*
 * Supplies the container's factory for the relay that carries season-pass awards.
 */
#include "rewards/season_pass_award_command.h"

#include "engine/container/factory.h"

namespace GameLogic::RewardSystem {

ENGINE_DI_FACTORY(SeasonPassAwardCommandPattern)

}  // namespace GameLogic::RewardSystem
