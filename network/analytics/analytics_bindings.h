#pragma once
// The analytics bindings of each scene, made by the scene's own modules.

namespace Engine::DI {
class Kernel;
}

namespace GameNetwork {

// The login scene's "account id" family and its switch facade.
void BindLoginSceneAnalytics(Engine::DI::Kernel& kernel);

}  // namespace GameNetwork
