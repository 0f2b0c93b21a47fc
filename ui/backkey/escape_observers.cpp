/*
 * Supplies the container factory that the header declares for TutorialEscapeObserver.
 */
#include "ui/backkey/escape_observers.h"

#include "engine/container/factory.h"

namespace GameUI {

ENGINE_DI_FACTORY(TutorialEscapeObserver)

}  // namespace GameUI
