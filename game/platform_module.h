#pragma once
// What the platform hands the game: its folders, the device, the HTTP client, the URL opener, the
// third-party logins, the engine console, the analytics service, the two ad networks, the store and the
// share sheet.
#include <memory>

#include "framework/kernel/scene_module.h"

namespace Engine {
class IAnalyticsService;
class IFacebookService;
class IGoogleMobileAds;
class IVungleAds;
class IShareSheet;
class IStorePurchaseService;
class IHttpTransport;
class ISignInWithApple;
}  // namespace Engine

namespace CatGame {

class PlatformModule : public GameFramework::SceneModule {
 public:
  PlatformModule(std::shared_ptr<Engine::IHttpTransport> transport,
                 std::shared_ptr<Engine::IAnalyticsService> analytics,
                 std::shared_ptr<Engine::IFacebookService> facebook,
                 std::shared_ptr<Engine::ISignInWithApple> signInWithApple,
                 std::shared_ptr<Engine::IGoogleMobileAds> googleAds = nullptr,
                 std::shared_ptr<Engine::IVungleAds> vungleAds = nullptr,
                 std::shared_ptr<Engine::IStorePurchaseService> storePurchase = nullptr,
                 std::shared_ptr<Engine::IShareSheet> shareSheet = nullptr)
      : transport_(std::move(transport)),
        analytics_(std::move(analytics)),
        facebook_(std::move(facebook)),
        signInWithApple_(std::move(signInWithApple)),
        googleAds_(std::move(googleAds)),
        vungleAds_(std::move(vungleAds)),
        storePurchase_(std::move(storePurchase)),
        shareSheet_(std::move(shareSheet)) {}
  void Load() override;

 private:
  std::shared_ptr<Engine::IHttpTransport> transport_;
  std::shared_ptr<Engine::IAnalyticsService> analytics_;
  std::shared_ptr<Engine::IFacebookService> facebook_;
  std::shared_ptr<Engine::ISignInWithApple> signInWithApple_;
  std::shared_ptr<Engine::IGoogleMobileAds> googleAds_;
  std::shared_ptr<Engine::IVungleAds> vungleAds_;
  std::shared_ptr<Engine::IStorePurchaseService> storePurchase_;
  std::shared_ptr<Engine::IShareSheet> shareSheet_;
};

}  // namespace CatGame
