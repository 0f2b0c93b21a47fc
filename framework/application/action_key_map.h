#pragma once
// The developer key map of the toolkit; an empty stand-in until the developer keys land.
#include "engine/container/deps.h"

namespace GameFramework {

class ActionKeyMap {};
ENGINE_DI_FACTORY_DECL(ActionKeyMap)

}  // namespace GameFramework
