#pragma once
// Modules the app places in its scenes besides the features' own: the platform services, and the
// stand-ins for services whose feature has not landed yet (each binding goes once its feature's module
// binds it).
#include <memory>

#include "framework/kernel/scene_module.h"

namespace Engine {
class IHttpTransport;
}
namespace GameFramework {
class CallRecorder;
}

namespace CatGame {

// What the platform hands the game: its folders, the HTTP client and the engine console.
class PlatformModule : public GameFramework::SceneModule {
 public:
  explicit PlatformModule(std::shared_ptr<Engine::IHttpTransport> transport)
      : transport_(std::move(transport)) {}
  void Load() override;

 private:
  std::shared_ptr<Engine::IHttpTransport> transport_;
};

// Bindings both scenes need until their features bind them: the call log of the placeholder services
// (emptied every frame, so a long run does not grow it), the connection panel's logic and the pet-room
// touch blocker.
class PendingServicesModule : public GameFramework::SceneModule {
 public:
  void Load() override;
  const std::shared_ptr<GameFramework::CallRecorder>& Recorder() const { return recorder_; }

 protected:
  void LateUpdate() override;

 private:
  std::shared_ptr<GameFramework::CallRecorder> recorder_;
};

// The login scene's placeholders: its procedure's services.
class PendingLoginModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

// The main scene's loading: what it takes from features that have not landed yet (their stand-ins), grouped
// by feature; each line goes when its feature's module binds the class.
class PendingLoadingModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace CatGame
