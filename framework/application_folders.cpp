/*
 * Defines the container factory for the folder settings, which carry no logic.
 */
#include "framework/application_folders.h"

#include "engine/container/factory.h"

namespace GameFramework {

ENGINE_DI_FACTORY(ApplicationFolders)

}  // namespace GameFramework
