#pragma once
// A member-less class the IO module binds; nothing takes it.
#include "engine/container/deps.h"

namespace GameFramework {

class FilePathContents {};
ENGINE_DI_FACTORY_DECL(FilePathContents)

}  // namespace GameFramework
