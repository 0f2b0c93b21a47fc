#pragma once
// What the platform hands the game: its folders, the device, the HTTP client, the URL opener, the
// third-party logins, the engine console and the analytics service.
#include <memory>

#include "framework/kernel/scene_module.h"

namespace Engine {
class IAnalyticsService;
class IFacebookService;
class IHttpTransport;
class ISignInWithApple;
}  // namespace Engine

namespace CatGame {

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

}  // namespace CatGame
