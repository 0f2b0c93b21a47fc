#pragma once
// The device's unique id as the protocol sends it.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/device/device.h"

namespace GameNetwork {

class DeviceIDParser {
 public:
  using Inject = Engine::DI::Deps<Engine::Device>;
  explicit DeviceIDParser(std::shared_ptr<Engine::Device> device) : device_(std::move(device)) {}
  std::string GetDeviceID() const { return device_->DeviceUniqueIdentifier(); }

 private:
  std::shared_ptr<Engine::Device> device_;
};
ENGINE_DI_FACTORY_DECL(DeviceIDParser)

}  // namespace GameNetwork
