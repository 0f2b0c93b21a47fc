#include "ui/tool_tip_procedure.h"

#include "engine/container/factory.h"

namespace GameUI {

ENGINE_DI_FACTORY(ToolTipProcedure)

}  // namespace GameUI
