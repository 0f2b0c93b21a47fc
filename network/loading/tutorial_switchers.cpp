#include "network/loading/tutorial_switchers.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(BetweenTutorialCameraSwitcher)
ENGINE_DI_FACTORY(BetweenTutorialTouchingSwitcher)
ENGINE_DI_FACTORY(TutorialDurationEscapeSwitcher)
ENGINE_DI_FACTORY(AfterTutorialFinishedActivator)

}  // namespace GameNetwork
