#include "petslots/views/game_result_statement_view.h"

namespace GameLogic::PetSlotSystem {

STAND_IN_SCREEN_VIEW_TEMPLATE(GameResultStatementView)

}  // namespace GameLogic::PetSlotSystem
