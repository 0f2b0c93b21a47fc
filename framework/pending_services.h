#pragma once
// Placeholders for framework services built elsewhere; each is replaced here when the real one lands.
#include "engine/container/deps.h"

namespace GameFramework {

// Developer key map of the toolkit.
class ActionKeyMap {};
ENGINE_DI_FACTORY_DECL(ActionKeyMap)

}  // namespace GameFramework
