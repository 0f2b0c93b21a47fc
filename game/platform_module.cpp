#include "game/platform_module.h"

#include <memory>

#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/device/url_opener.h"
#include "engine/http/http_client.h"
#include "engine/services/ad_networks.h"
#include "engine/services/analytics.h"
#include "engine/services/apple_sign_in.h"
#include "engine/services/facebook_service.h"
#include "engine/services/identity_token.h"
#include "engine/services/share_sheet.h"
#include "engine/services/store_purchase.h"
#include "framework/application_folders.h"

namespace CatGame {

void PlatformModule::Load() {
  auto folders = std::make_shared<GameFramework::ApplicationFolders>();
  folders->persistentDataPath = GetRuntime().GetDevice().PersistentDataPath();
  folders->assetPath = GetRuntime().GetDevice().AssetPath();
  kernel_->Bind<GameFramework::ApplicationFolders>().ToConstant(folders);
  kernel_->Bind<Engine::IHttpTransport>().ToConstant(transport_);
  transport_.reset();  // the container holds it for as long as the scene's services live
  kernel_->Bind<Engine::Console>().ToConstant(Engine::DI::NonOwning(&GetRuntime().GetConsole()));
  kernel_->Bind<Engine::Device>().ToConstant(Engine::DI::NonOwning(&GetRuntime().GetDevice()));
  kernel_->Bind<Engine::IFacebookService>().ToConstant(facebook_);
  kernel_->Bind<Engine::ISignInWithApple>().ToConstant(signInWithApple_);
  facebook_.reset();
  signInWithApple_.reset();
  kernel_->Bind<Engine::Random>().ToConstant(Engine::DI::NonOwning(&GetRuntime().GetRandom()));
  // A scene made without one (tests of the scenes) records into its own fake.
  if (!analytics_) analytics_ = std::make_shared<Engine::FakeAnalyticsService>();
  kernel_->Bind<Engine::IAnalyticsService>().ToConstant(analytics_);
  // Scenes made without them (tests of the scenes) play their own fakes' ads.
  if (!googleAds_) googleAds_ = std::make_shared<Engine::FakeGoogleMobileAds>();
  if (!vungleAds_) vungleAds_ = std::make_shared<Engine::FakeVungleAds>();
  kernel_->Bind<Engine::IGoogleMobileAds>().ToConstant(googleAds_);
  kernel_->Bind<Engine::IVungleAds>().ToConstant(vungleAds_);
  // A scene made without one (tests of the scenes) buys at its own fake, which nothing updates.
  if (!storePurchase_) {
    storePurchase_ = std::make_shared<Engine::FakeStorePurchaseService>(
        std::make_shared<Engine::IdentityTokenSigner>(Engine::GenerateIdentityKey()));
  }
  kernel_->Bind<Engine::IStorePurchaseService>().ToConstant(storePurchase_);
  // A scene made without one (tests of the scenes) shares into its own fake, which nothing updates.
  if (!shareSheet_) shareSheet_ = std::make_shared<Engine::FakeShareSheet>(&GetRuntime());
  kernel_->Bind<Engine::IShareSheet>().ToConstant(shareSheet_);
  kernel_->Bind<Engine::IUrlOpener>().ToConstant(
      Engine::DI::NonOwning<Engine::IUrlOpener>(&GetRuntime().Extension<Engine::UrlOpener>()));
}

}  // namespace CatGame
