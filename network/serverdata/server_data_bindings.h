#pragma once
// Container bindings of the server-data cache: the seven persistent-data objects and their readers, one
// of each per scene so that the reader the switch installs reaches every step.
namespace Engine::DI {
class Kernel;
}

namespace GameNetwork {

void BindServerDataCache(Engine::DI::Kernel& kernel);

}  // namespace GameNetwork
