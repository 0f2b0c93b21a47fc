#include "ui/scene_builder_procedure.h"

#include "engine/container/factory.h"

namespace GameUI {

ENGINE_DI_FACTORY(SceneBuilderProcedure)

}  // namespace GameUI
