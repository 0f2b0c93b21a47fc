#pragma once
// Modules the app places in its scenes besides the features' own: the platform services, and the
// stand-ins for services whose feature has not landed yet (each binding goes once its feature's module
// binds it).
#include <memory>

#include "framework/kernel/scene_module.h"

namespace Engine {
class IAnalyticsService;
class IFacebookService;
class IHttpTransport;
class ISignInWithApple;
}  // namespace Engine
namespace GameFramework {
class CallRecorder;
}

namespace CatGame {

// What the platform hands the game: its folders, the device, the HTTP client, the URL opener, the
// third-party logins, the engine console and the analytics service.
class PlatformModule : public GameFramework::SceneModule {
 public:
  PlatformModule(std::shared_ptr<Engine::IHttpTransport> transport,
                 std::shared_ptr<Engine::IAnalyticsService> analytics,
                 std::shared_ptr<Engine::IFacebookService> facebook,
                 std::shared_ptr<Engine::ISignInWithApple> signInWithApple)
      : transport_(std::move(transport)),
        analytics_(std::move(analytics)),
        facebook_(std::move(facebook)),
        signInWithApple_(std::move(signInWithApple)) {}
  void Load() override;

 private:
  std::shared_ptr<Engine::IHttpTransport> transport_;
  std::shared_ptr<Engine::IAnalyticsService> analytics_;
  std::shared_ptr<Engine::IFacebookService> facebook_;
  std::shared_ptr<Engine::ISignInWithApple> signInWithApple_;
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

// The main scene's placeholders: the views, builders and services of features not built yet that the scene
// build places and calls, the shared views no module of theirs binds yet, the shop's dialogs and picture
// lists, the achievements' spending record and the request steps no module binds.
class PendingMainModule : public GameFramework::SceneModule {
 public:
  void Load() override;

 protected:
  // Until the daily reward's entry check lands: reports once, in the first frame, that no reward is due,
  // so that the back key leaves its start state for the pet room. Until the room's procedure lands: makes
  // the room's cats in that frame.
  void Update() override;

 private:
  bool entryReported_ = false;
};

// The main scene's loading: what it takes from features that have not landed yet (their stand-ins), grouped
// by feature; each line goes when its feature's module binds the class.
class PendingLoadingModule : public GameFramework::SceneModule {
 public:
  void Load() override;
};

}  // namespace CatGame
