#pragma once
// The client's build number as the login scene's version files give it.
#include <string>

#include "engine/container/deps.h"

namespace GameNetwork {

class IGameVersionGetter {
 public:
  virtual ~IGameVersionGetter() = default;
  // The build number this client reports to the server.
  virtual int GetBuildNumber() const = 0;
  // The version label "{version}-{build}" the settings window shows.
  virtual std::string GetGameVersion() const = 0;
};

// Stand-in until the version files are read: build 0.
class GameVersionGetter : public IGameVersionGetter {
 public:
  int GetBuildNumber() const override { return 0; }
  std::string GetGameVersion() const override { return "0-0"; }
};
ENGINE_DI_FACTORY_DECL(GameVersionGetter)

}  // namespace GameNetwork
