#pragma once
// Parts of ServerDataModule::Load(), each defined beside the classes it binds, so that the module's own
// file compiles without their headers.
namespace Engine::DI {
class Kernel;
}

namespace GameNetwork {

// The cached replies' holders, each to its interface as a single instance (persistent_data_steps.cpp).
void BindReplyHolders(Engine::DI::Kernel& kernel);

}  // namespace GameNetwork
