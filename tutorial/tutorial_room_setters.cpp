#include "tutorial/tutorial_room_setters.h"

#include "engine/container/factory.h"

namespace GameLogic::TutorialSystem {

ENGINE_DI_FACTORY(SpotLightHintPresenter)
ENGINE_DI_FACTORY(TouchUIPresenter)
ENGINE_DI_FACTORY(TutorialFacade)

}  // namespace GameLogic::TutorialSystem
