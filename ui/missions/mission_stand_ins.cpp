/*
 * Supplies the definitions behind the header's view, presenter and model macros.
 */
#include "ui/missions/mission_stand_ins.h"

#include "engine/container/factory.h"

namespace GameUI {

STAND_IN_SCREEN_VIEW_TEMPLATE(MissionInfoView)

ENGINE_DI_FACTORY(MissionPresenter)
ENGINE_DI_FACTORY(MissionModel)

}  // namespace GameUI
