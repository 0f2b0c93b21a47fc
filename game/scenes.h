#pragma once
// The game's two scenes (and the developer scenes) and what they are built from: the one place where scene
// content is wired. Each scene holds one composition root with its list of modules under it, in load order; a
// feature adds its module to the list.
#include <memory>
#include <string>

namespace Engine {
class IFacebookService;
class IGoogleMobileAds;
class IVungleAds;
class IShareSheet;
class IStorePurchaseService;
class IAnalyticsService;
class IHttpTransport;
class ISignInWithApple;
class Runtime;
}  // namespace Engine

namespace CatGame {

inline constexpr const char* kLoginSceneName = "Login";
inline constexpr const char* kMainSceneName = "Main";
// The facility edit mode's developer scene: no login, no server, every area open.
inline constexpr const char* kFacilityEditSceneName = "FacilityEditMode";
// The developer scenes a run may start in instead of the login; nothing of the game's flow reaches them.
inline constexpr const char* kDeveloperSceneNames[] = {kFacilityEditSceneName};

// What the runner hands to the scenes.
struct SceneSettings {
  // Base address of the game server, ending with "/"; empty when there is none.
  std::string serverBaseAddress;
  // The platform's HTTP client (polled by the runner every frame).
  std::shared_ptr<Engine::IHttpTransport> httpTransport;
  // The third-party logins (the engine's fakes, updated by the runner every frame).
  std::shared_ptr<Engine::IFacebookService> facebook;
  std::shared_ptr<Engine::ISignInWithApple> signInWithApple;
  // The engine's analytics service, shared by both scenes.
  std::shared_ptr<Engine::IAnalyticsService> analytics;
  // The two rewarded-ad networks (the engine's fakes, updated by the runner every frame).
  std::shared_ptr<Engine::IGoogleMobileAds> googleAds;
  std::shared_ptr<Engine::IVungleAds> vungleAds;
  // The store's purchase service (the engine's fake, updated by the runner every frame).
  std::shared_ptr<Engine::IStorePurchaseService> storePurchase;
  // The share sheet (the engine's fake, updated by the runner every frame).
  std::shared_ptr<Engine::IShareSheet> shareSheet;
};

// Registers the "Login" and "Main" scenes and the developer scenes with the runtime's scene manager.
void RegisterScenes(Engine::Runtime& runtime, const SceneSettings& settings);

}  // namespace CatGame
