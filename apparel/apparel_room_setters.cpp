#include "apparel/apparel_room_setters.h"

#include "engine/container/factory.h"

namespace GameLogic::ApparelSystem {

ENGINE_DI_FACTORY(ApparelUISetter)
ENGINE_DI_FACTORY(OutfitUISetter)
ENGINE_DI_FACTORY(ApparelPanelDressUpHandler)
ENGINE_DI_FACTORY(ScreenShotSetter)
ENGINE_DI_FACTORY(PetApparelBagSetter)
ENGINE_DI_FACTORY(ScreenShotFacade)

}  // namespace GameLogic::ApparelSystem
