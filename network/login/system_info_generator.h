#pragma once
// The device description the server keeps with a new account.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/device/device.h"

namespace GameNetwork {

class SystemInfoGenerator {
 public:
  using Inject = Engine::DI::Deps<Engine::Device>;
  explicit SystemInfoGenerator(std::shared_ptr<Engine::Device> device) : device_(std::move(device)) {}
  // Model, graphics device and operating system, separated by blanks.
  std::string GetSystemInfo() const {
    return device_->DeviceModel() + " " + device_->GraphicsDeviceName() + " " + device_->OperatingSystem();
  }

 private:
  std::shared_ptr<Engine::Device> device_;
};
ENGINE_DI_FACTORY_DECL(SystemInfoGenerator)

}  // namespace GameNetwork
