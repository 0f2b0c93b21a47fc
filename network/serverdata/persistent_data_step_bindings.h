#pragma once
// Container bindings of the cached-reply steps' side: the announcement step builder of the loading
// sequence and, until their features bind their own, the seven reply holders. The persistent-data
// objects and readers are the server-data module's.
namespace Engine::DI {
class Kernel;
}

namespace GameNetwork {

void BindPersistentDataSteps(Engine::DI::Kernel& kernel);

}  // namespace GameNetwork
