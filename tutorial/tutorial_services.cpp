#include "tutorial/tutorial_services.h"

#include "engine/container/factory.h"

namespace GameLogic::TutorialSystem {

ENGINE_DI_FACTORY(TutorialProgressChecker)
ENGINE_DI_FACTORY(TutorialChecker)
ENGINE_DI_FACTORY(TutorialProgressRecorder)

}  // namespace GameLogic::TutorialSystem
