#pragma once
// The scene module of the protocol layer: the web objects, the sequence trigger and the path commands.
#include <string>

#include "framework/kernel/scene_module.h"
#include "network/protocol/web_url.h"

namespace GameNetwork {

class ProtocolLayerModule : public GameFramework::SceneModule {
 public:
  // Editor-set values.
  struct Settings {
    // The game server's base address (https, port 8087, trailing "/").
    std::string serverBaseAddress = kDefaultServerBaseAddress;
  };
  void SetSettings(Settings settings) { settings_ = std::move(settings); }
  const Settings& GetSettings() const { return settings_; }
  // The platform's HTTP client (IHttpTransport) and console are bound by the scene's engine services.
  void Load() override;

 private:
  Settings settings_;
};

}  // namespace GameNetwork
