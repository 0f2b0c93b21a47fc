// Compiled by CTest only: a binding opened without a target must not compile (-Werror=unused-result);
// with BIND_WITH_TARGET the same file compiles.
#include "engine/container/kernel.h"

struct Service {};

void LoadBindings(Engine::DI::Kernel& kernel) {
#ifdef BIND_WITH_TARGET
  kernel.Bind<Service>().ToConstant(std::make_shared<Service>());
#else
  kernel.Bind<Service>();
#endif
}
