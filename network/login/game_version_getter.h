#pragma once
// The client's version label and build number, read from the shipped version files.
#include <memory>
#include <string>

#include "engine/container/deps.h"

namespace GameFramework {
struct ApplicationFolders;
class LocalDataLoader;
}  // namespace GameFramework

namespace GameNetwork {

class IGameVersionGetter {
 public:
  virtual ~IGameVersionGetter() = default;
  // The build number this client reports to the server.
  virtual int GetBuildNumber() const = 0;
  // The version label "{version}-{build}" the settings window shows.
  virtual std::string GetGameVersion() const = 0;
};

class GameVersionGetter : public IGameVersionGetter {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::ApplicationFolders>;
  GameVersionGetter(std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                    std::shared_ptr<const GameFramework::ApplicationFolders> folders);

  // "<version>-<build>" from the first lines of both files; an unreadable file gives an empty part.
  std::string GetGameVersion() const override;
  // The build file's first line as a decimal number; 0 when it is missing, empty or not a number.
  int GetBuildNumber() const override;

 private:
  std::string FirstLineOrEmpty_(const std::string& path) const;

  std::shared_ptr<GameFramework::LocalDataLoader> dataLoader_;
  std::string versionFilePath_;
  std::string buildFilePath_;
};
ENGINE_DI_FACTORY_DECL(GameVersionGetter)

// A whole decimal int (blanks around it and a sign allowed); nothing for any other text.
bool ParseDecimalInt(const std::string& text, int& value);

}  // namespace GameNetwork
