#include "app/runner.h"

#include <filesystem>
#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

#include "app/scenes.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "framework/logging/game_logger.h"

namespace CatGame {

std::string WithTrailingSlash(std::string address) {
  if (!address.empty() && address.back() != '/') address += '/';
  return address;
}

Runner::Runner(RunnerOptions options, std::ostream& status, std::shared_ptr<Engine::IDeviceClock> clock)
    : options_(std::move(options)),
      status_(status),
      clock_(clock ? std::move(clock) : std::make_shared<Engine::SystemClock>()),
      runtime_(std::make_unique<Engine::Runtime>(clock_)) {}

Runner::~Runner() { Stop(); }

void Runner::Start() {
  std::error_code error;
  std::filesystem::create_directories(options_.dataFolder, error);
  if (error) {
    throw std::runtime_error(fmt::format("cannot make the data folder {}: {}", options_.dataFolder, error.message()));
  }
  status_ << "catgame: data folder " << options_.dataFolder << "\n";
  Engine::Device& device = runtime_->GetDevice();
  device.SetPersistentDataPath(options_.dataFolder);
  device.SetAssetPath(options_.assetFolder);
  runtime_->GetConsole().SetEcho(true);

  Logging::GameLoggerSettings log;
  log.attachFileSink = options_.logFile;
  log.persistentDataPath = options_.dataFolder;
  log.clock = clock_;
  Logging::GameLogger::Configure(log);
  Logging::GameLogger::Initialize();
  if (options_.logFile) status_ << "catgame: game log " << Logging::GameLogger::LogFilePath() << "\n";

  if (!options_.serverUrl.empty()) {
    serverBaseAddress_ = WithTrailingSlash(options_.serverUrl);
    status_ << "catgame: game server " << serverBaseAddress_ << "\n";
  } else {
    server_.Start(options_.dataFolder, nullptr);
    serverBaseAddress_ = server_.BaseAddress();
    status_ << "catgame: local game server on " << serverBaseAddress_ << " (player state in "
            << EmbeddedServer::DatabasePath(options_.dataFolder) << ")\n";
  }
  status_.flush();

  SceneSettings scenes;
  scenes.serverBaseAddress = serverBaseAddress_;
  RegisterScenes(*runtime_, scenes);
  runtime_->GetSceneManager().LoadScene(kLoginSceneName);
  started_ = true;
}

void Runner::Stop() {
  if (started_ && !runtime_->HasQuit()) runtime_->Quit();
  started_ = false;
  server_.Stop();
}

}  // namespace CatGame
