#include "pinball/core/cat_procedure.h"

#include "engine/container/factory.h"

namespace GameLogic::PinBall {

ENGINE_DI_FACTORY(MockCatProcedure)

}  // namespace GameLogic::PinBall
