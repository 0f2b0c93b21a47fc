#pragma once
// Runs the client: prepares the folders and the log, starts the local server unless another server is
// named, registers the scenes and opens the Login scene. Frames are stepped by whoever drives it (the
// text front end), at the fixed 60 Hz step.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/local_server.h"
#include "app/options.h"
#include "engine/core/clock.h"

namespace Engine {
class FakeFacebookService;
class FakeSignInWithApple;
class FakeAnalyticsService;
class FakeGoogleMobileAds;
class FakeVungleAds;
class FakeShareSheet;
class FakeStorePurchaseService;
class IDeviceClock;
class IHttpTransport;
class IdentityTokenSigner;
class Runtime;
}  // namespace Engine
namespace Logging {
class Logger;
}

namespace CatGame {

// The base address with the trailing "/" the game joins paths to.
std::string WithTrailingSlash(std::string address);

class Runner {
 public:
  // Status lines (folders, server) go to status; not owned. A null clock means the machine's clock; the
  // options' clock offset moves it and the local server's clock alike.
  Runner(RunnerOptions options, std::ostream& status, std::shared_ptr<Engine::IDeviceClock> clock = nullptr);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // Another sink for the game log (tests); before Start.
  void AddLogSink(std::shared_ptr<Logging::Logger> sink) { extraLogSinks_.push_back(std::move(sink)); }
  // Throws std::runtime_error when the asset folder is missing or lacks a shipped table, when the data folder
  // or the announced game log cannot be made, or when the local server cannot start.
  void Start();
  // Ends the game (quit calls to every component) and stops the local server; safe to call twice.
  void Stop();

  Engine::Runtime& GetRuntime() { return *runtime_; }
  // The server the game talks to, ending with "/"; empty when there is none.
  const std::string& ServerBaseAddress() const { return serverBaseAddress_; }
  const EmbeddedServer& LocalServer() const { return server_; }
  // This run's key of the engine's login fakes, shared with the local
  // server; made anew for every run and never stored.
  std::shared_ptr<const Engine::IdentityTokenSigner> ServiceSigner() const { return serviceSigner_; }
  // The third-party login fakes of this run (scripted by tests); null before Start.
  const std::shared_ptr<Engine::FakeFacebookService>& Facebook() const { return facebook_; }
  const std::shared_ptr<Engine::FakeSignInWithApple>& SignInWithApple() const { return signInWithApple_; }
  // The rewarded-ad network fakes of this run (scripted by the options or by tests); null before Start.
  const std::shared_ptr<Engine::FakeGoogleMobileAds>& GoogleAds() const { return googleAds_; }
  const std::shared_ptr<Engine::FakeVungleAds>& VungleAds() const { return vungleAds_; }
  // The store purchase fake of this run (scripted by the options or by tests); null before Start.
  const std::shared_ptr<Engine::FakeStorePurchaseService>& Store() const { return store_; }
  // The share sheet fake of this run; null before Start.
  const std::shared_ptr<Engine::FakeShareSheet>& ShareSheet() const { return shareSheet_; }
  // The store fake's key, kept with the data folder so that a receipt kept for a replay still verifies at a
  // later start; null before Start.
  std::shared_ptr<const Engine::IdentityTokenSigner> StoreSigner() const { return storeSigner_; }
  // The engine's analytics fake both scenes send to.
  const Engine::FakeAnalyticsService& Analytics() const { return *analytics_; }

 private:
  RunnerOptions options_;
  std::ostream& status_;
  // Without a clock of the caller's, the device clock moves by each frame's step from the machine's time.
  std::shared_ptr<Engine::FrameClock> frameClock_;
  std::shared_ptr<Engine::IDeviceClock> clock_;
  std::unique_ptr<Engine::Runtime> runtime_;
  std::shared_ptr<Engine::IHttpTransport> transport_;
  int pollHook_ = 0;
  std::shared_ptr<Engine::FakeFacebookService> facebook_;
  std::shared_ptr<Engine::FakeSignInWithApple> signInWithApple_;
  int loginHook_ = 0;
  std::shared_ptr<Engine::FakeGoogleMobileAds> googleAds_;
  std::shared_ptr<Engine::FakeVungleAds> vungleAds_;
  std::shared_ptr<const Engine::IdentityTokenSigner> storeSigner_;
  std::shared_ptr<Engine::FakeStorePurchaseService> store_;
  std::shared_ptr<Engine::FakeShareSheet> shareSheet_;
  int clockHook_ = 0;
  std::vector<std::shared_ptr<Logging::Logger>> extraLogSinks_;
  std::shared_ptr<const Engine::IdentityTokenSigner> serviceSigner_;
  std::shared_ptr<Engine::FakeAnalyticsService> analytics_;
  EmbeddedServer server_;
  std::string serverBaseAddress_;
  bool started_ = false;
};

}  // namespace CatGame
