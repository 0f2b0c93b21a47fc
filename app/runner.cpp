#include "app/runner.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "app/lockstep_http_transport.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/http/curl_library.h"
#include "engine/http/http_frame_hook.h"
#include "engine/services/ad_networks.h"
#include "engine/services/analytics.h"
#include "engine/services/apple_sign_in.h"
#include "engine/services/facebook_service.h"
#include "engine/services/identity_token.h"
#include "engine/services/share_sheet.h"
#include "engine/services/store_purchase.h"
#include "framework/files/game_file_loader.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/game_logger.h"
#include "framework/logging/loggers.h"
#include "game/scenes.h"

namespace CatGame {
namespace {

// How long one frame waits for the server's answers before letting the game go on without them.
constexpr std::chrono::milliseconds kHttpWaitLimit{10000};

// Warnings and errors of the game log also go to the status stream, so a failing start-up is seen.
class StatusLogSink : public Logging::Logger {
 public:
  explicit StatusLogSink(std::ostream& out) : out_(out) {}

 protected:
  void LogMessageImp_(Logging::LogLevelEnum level, const std::string& text) override {
    if (level >= Logging::LogLevelEnum::Warn) out_ << text << std::endl;
  }

 private:
  std::ostream& out_;
};

// The tables the game reads from its asset folder that ship with it; without them it cannot start.
constexpr const char* kShippedTables[] = {
    "LocalizationText.csv",
    "WebAddress/GoogleFormAddress.csv",
    "Pet/PetSetting.csv",
    "Apparel/ApparelDefinition.csv",
    "Facility/FacilitySetting.csv",
    "Pet/PetLevel.csv",
    "Pet/EmotionDefinition.csv",
    "Pet/PetAwardCredit.csv",
    "Pet/ConversationIntimacy.csv",
    "Pet/ConversationDiminishing.csv",
    "Pet/UnlockPetSlot.csv",
    "Pet/UpgradeLevelAward.csv",
    "PetRoom/PetRoomLevel.csv",
    "PetRoom/PetRoomSetting.csv",
    "PetConversations/PetConversation.csv",
    "PetConversations/PetConversationInterval.csv",
    "MileStone/MileStoneSetting.csv",
    "TreasureBox/StoreDefinition.csv",
    "TreasureBox/TreasureBoxDefinition.csv",
    "TreasureBox/TreasureBoxLevel.csv",
    "TreasureBox/ApparelBoxProbability.csv",
    "TreasureBox/StoreBoxProbability.csv",
    "Apparel/ApparelRoomSetting.csv",
    "Apparel/OutfitDefinition.csv",
    "WheelAward/SpecialAwardProbabilities.csv",
    "WheelAward/AdditionalAwardProbabilities.csv",
    "WheelAward/NormalAwardProbabilities.csv",
    "Item/SkillRoundItem.csv",
    "Item/AttackItem.csv",
    "Item/CreditItem.csv",
    "Item/IncreaseAdditionalAwardItem.csv",
    "Item/IncreaseMagItem.csv",
    "Product/GooglePlayProduct.csv",
    "Achievement/Quest0_def.csv",
    "Achievement/Quest1_def.csv",
    "Achievement/Quest2_def.csv",
    "Achievement/Quest3_def.csv",
    "Achievement/Quest4_def.csv",
    "Achievement/Quest5_def.csv",
    "Achievement/Quest6_def.csv",
    "Achievement/Quest7_def.csv",
    "Achievement/AchievementUI/Quest_tag_def.csv",
    "Achievement/AchievementUI/Daily_quest_tag_def.csv",
    "BackgroundObject/GainBackgroundObjectSetting.csv",
    "Ads/AdsPrizeAwardProbability.csv",
    "PinBallGame/Cup/PayoutCorrespondingCupTable.csv",
    "PinBallGame/Cup/CupArrangement0.csv",
    "PinBallGame/Cup/CupArrangement1.csv",
    "PinBallGame/Cup/CupArrangement2.csv",
    "PinBallGame/Cup/CupArrangement3.csv",
    "PinBallGame/Cup/CupArrangement4.csv",
    "PinBallGame/Cup/CupArrangement5.csv",
    "PinBallGame/Cup/CupArrangement6.csv",
    "PinBallGame/Cup/GoldenCupScoreTable.csv",
    "PinBallGame/Cup/CupProbabilityTable.csv",
    "PinBallGame/Cup/RainbowCupArrangement.csv",
    "PinBallGame/Cup/GoldenCupSizeRandomSetting.csv",
    "PinBallGame/PayoutAdjustTable.csv",
    "PinBallGame/LuckyGame/LuckyGameRandomSetting.csv",
    "PinBallGame/LuckyGame/LuckyGameAwardTable.csv",
    "PinBallGame/LuckyGame/TreasureAwardsTable.csv",
    "PinBallGame/LuckyGame/TreasureRandomSetting.csv",
    "PinBallGame/LuckyGame/LuckyBagAwardsTable.csv",
    "PinBallGame/LuckyGame/LuckyBagRandomSetting.csv",
    "ServerData/AnnouncementInfo.txt",
    "ServerData/ItemDescription.txt",
    "ServerData/LoginAwardTable.txt",
    "ServerData/SceneObjectDefineTable.txt",
    "ServerData/SeasonPassDefine.txt",
    "ServerData/StoreGiftPackInfo.txt",
    "ServerData/StoreInfo.txt",
};

// Throws std::runtime_error naming the path when the folder is missing or lacks a shipped table.
void CheckAssetFolder(const std::string& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    throw std::runtime_error(fmt::format("the asset folder {} does not exist", folder));
  }
  for (const char* table : kShippedTables) {
    std::string path = folder + "/" + table;
    if (!std::filesystem::is_regular_file(path, error)) {
      throw std::runtime_error(fmt::format("the asset folder {} lacks the shipped table {}", folder, path));
    }
  }
}

// Throws std::runtime_error naming the folder and the system's reason unless a file can be made in it (the
// folder is made when missing). A probe file, not the permission bits, since those do not bind every user.
void CheckWritableFolder(const std::string& what, const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    throw std::runtime_error(
        fmt::format("cannot make the {} {}: {}", what, folder.string(), error.message()));
  }
  std::string probe = (folder / ".catgame-write-check-XXXXXX").string();
  const int fd = mkstemp(probe.data());
  if (fd < 0) {
    throw std::runtime_error(
        fmt::format("cannot write in the {} {}: {}", what, folder.string(), std::strerror(errno)));
  }
  close(fd);
  std::filesystem::remove(probe, error);
}

// A folder standing where one of the player's record files goes (a name ending in ".txt" or ".csv") is moved
// aside as "<file>.bad" before the game reads anything, so the records are written anew in its place. One
// that cannot be moved stops the start, naming it: the game would read and write around it for ever.
void MoveAsideFoldersInRecordPlaces(const std::filesystem::path& recordFolder) {
  namespace fs = std::filesystem;
  std::vector<fs::path> inTheWay;
  std::error_code error;
  fs::recursive_directory_iterator entry(recordFolder, error), end;
  for (; !error && entry != end; entry.increment(error)) {
    const fs::path& path = entry->path();
    const std::string extension = path.extension().string();
    if (entry->is_directory(error) && (extension == ".txt" || extension == ".csv")) {
      inTheWay.push_back(path);
      entry.disable_recursion_pending();
    }
  }
  for (const auto& path : inTheWay) {
    const auto moved = GameFramework::MoveAsideIfNotAFile(path.string());
    if (!moved) continue;
    if (fs::exists(fs::symlink_status(path, error))) throw std::runtime_error(*moved);
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, *moved);
  }
}

// The file sink writes only when something is logged; the announced file exists from the start.
void CreateLogFile(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  std::ofstream file(path, std::ios::app);
  if (error || !file) throw std::runtime_error(fmt::format("cannot make the game log {}", path));
}

// The device clock moved by a fixed number of seconds.
class OffsetClock final : public Engine::IDeviceClock {
 public:
  OffsetClock(std::shared_ptr<Engine::IDeviceClock> clock, std::chrono::seconds offset)
      : clock_(std::move(clock)), offset_(offset) {}
  std::chrono::system_clock::time_point Now() const override { return clock_->Now() + offset_; }
  std::chrono::seconds UtcOffset() const override { return clock_->UtcOffset(); }

 private:
  std::shared_ptr<Engine::IDeviceClock> clock_;
  std::chrono::seconds offset_;
};

std::shared_ptr<Engine::IDeviceClock> RunnerClock(std::shared_ptr<Engine::IDeviceClock> clock,
                                                  const RunnerOptions& options,
                                                  const std::shared_ptr<Engine::FrameClock>& frameClock) {
  if (!clock) clock = frameClock;
  if (!options.clockOffsetSeconds) return clock;
  return std::make_shared<OffsetClock>(std::move(clock), std::chrono::seconds(*options.clockOffsetSeconds));
}

// The store's own state beside the player's records: the key its receipts are signed with. A missing or
// unreadable key is made anew (receipts of the old one no longer verify, which the replay reports).
std::string StoreKey(const std::string& dataFolder, std::ostream& status) {
  const std::filesystem::path file = std::filesystem::path(dataFolder) / "StoreService" / "StoreKey.txt";
  {
    std::ifstream in(file);
    std::string key;
    if (in && std::getline(in, key) && key.size() == 64 &&
        key.find_first_not_of("0123456789abcdef") == std::string::npos)
      return key;
    if (in.is_open())
      status << "catgame: the store's key in " << file.string() << " is unreadable; made anew\n";
  }
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    throw std::runtime_error(
        fmt::format("cannot make the store's folder {}: {}", file.parent_path().string(), error.message()));
  }
  const std::string key = Engine::GenerateIdentityKey();
  {
    std::ofstream out(file, std::ios::trunc);
    out << key << "\n";
    if (!out) throw std::runtime_error("cannot write the store's key to " + file.string());
  }
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, error);
  return key;
}

}  // namespace

std::string WithTrailingSlash(std::string address) {
  if (!address.empty() && address.back() != '/') address += '/';
  return address;
}

Runner::Runner(RunnerOptions options, std::ostream& status, std::shared_ptr<Engine::IDeviceClock> clock)
    : options_(std::move(options)),
      status_(status),
      frameClock_(clock ? nullptr : std::make_shared<Engine::FrameClock>(Engine::SystemClock())),
      clock_(RunnerClock(std::move(clock), options_, frameClock_)),
      runtime_(options_.seed ? std::make_unique<Engine::Runtime>(clock_, *options_.seed)
                             : std::make_unique<Engine::Runtime>(clock_)),
      serviceSigner_(std::make_shared<Engine::IdentityTokenSigner>(Engine::GenerateIdentityKey())),
      analytics_(std::make_shared<Engine::FakeAnalyticsService>()) {}

Runner::~Runner() { Stop(); }

void Runner::Start() {
  started_ = true;  // from here on Stop has something to undo
  // The client's HTTP library loads on a thread of its own from here on, beside the checks and the
  // server's load. The local server's threads are made first: a thread made during the load waits for it.
  if (options_.serverUrl.empty()) server_.MakeLoadThreads();
  Engine::PreloadCurl();
  GameFramework::KernelInitializer::GetInstance().InitialKernel();
  CheckAssetFolder(options_.assetFolder);
  // The player's records and the local server's state are written as the game goes: a folder that cannot
  // take them stops the start here, instead of a room that loads nothing.
  CheckWritableFolder("data folder", options_.dataFolder);
  CheckWritableFolder("record folder", std::filesystem::path(options_.dataFolder) / "AccountData");
  if (options_.serverUrl.empty()) {
    CheckWritableFolder(
        "local server's folder",
        std::filesystem::path(EmbeddedServer::DatabasePath(options_.dataFolder)).parent_path());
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
  log.extraSinks.push_back(std::make_shared<StatusLogSink>(status_));
  log.extraSinks.insert(log.extraSinks.end(), extraLogSinks_.begin(), extraLogSinks_.end());
  Logging::GameLogger::Configure(log);
  Logging::GameLogger::Initialize();
  MoveAsideFoldersInRecordPlaces(std::filesystem::path(options_.dataFolder) / "AccountData");
  if (options_.logFile) {
    CreateLogFile(Logging::GameLogger::LogFilePath());
    status_ << "catgame: game log " << Logging::GameLogger::LogFilePath() << "\n";
  }

  storeSigner_ = std::make_shared<Engine::IdentityTokenSigner>(StoreKey(options_.dataFolder, status_));
  if (!options_.serverUrl.empty()) {
    serverBaseAddress_ = WithTrailingSlash(options_.serverUrl);
    status_ << "catgame: game server " << serverBaseAddress_ << "\n";
  } else {
    // A moved clock moves the server's too, so the two agree on the day.
    std::function<std::chrono::system_clock::time_point()> serverClock;
    if (options_.clockOffsetSeconds) serverClock = [clock = clock_] { return clock->Now(); };
    // Listening at once, so its address is known to the scenes; its tables and database load meanwhile.
    server_.Start(options_.dataFolder, options_.assetFolder, nullptr, serviceSigner_, options_.oldestBuild,
                  options_.serverDataFolder, std::move(serverClock), storeSigner_);
    serverBaseAddress_ = server_.BaseAddress();
  }

  transport_ = MakeLockstepCurlTransport(kHttpWaitLimit);
  pollHook_ = Engine::PollEachFrame(*runtime_, transport_);

  // The login fakes answer in a later frame, as the phone SDKs do.
  facebook_ = std::make_shared<Engine::FakeFacebookService>(serviceSigner_);
  signInWithApple_ = std::make_shared<Engine::FakeSignInWithApple>(serviceSigner_);
  // So do the ad networks, each ad as the options script it.
  Engine::AdOutcome adOutcome = Engine::AdOutcome::Finished;
  Engine::ParseAdOutcome(options_.adsOutcome, adOutcome);
  googleAds_ = std::make_shared<Engine::FakeGoogleMobileAds>();
  googleAds_->SetOutcome(adOutcome);
  vungleAds_ = std::make_shared<Engine::FakeVungleAds>();
  vungleAds_->SetOutcome(adOutcome);
  // And the store, each purchase as the options script it.
  store_ = std::make_shared<Engine::FakeStorePurchaseService>(storeSigner_);
  for (const auto& reason : options_.storeFailures) store_->ScriptFailure(reason);
  // And the share sheet, which hands the focus back a frame after it opened.
  shareSheet_ = std::make_shared<Engine::FakeShareSheet>(runtime_.get());
  if (frameClock_) {
    clockHook_ = runtime_->AddFrameHook(Engine::FramePhase::EarlyUpdate, [this] {
      frameClock_->Advance(runtime_->GetTime().UnscaledDeltaTime());
    });
  }
  loginHook_ = runtime_->AddFrameHook(Engine::FramePhase::EarlyUpdate, [this] {
    facebook_->Update();
    signInWithApple_->Update();
    googleAds_->Update();
    vungleAds_->Update();
    store_->Update();
    shareSheet_->Update();
  });

  SceneSettings scenes;
  scenes.serverBaseAddress = serverBaseAddress_;
  scenes.httpTransport = transport_;
  scenes.facebook = facebook_;
  scenes.signInWithApple = signInWithApple_;
  scenes.analytics = analytics_;
  scenes.googleAds = googleAds_;
  scenes.vungleAds = vungleAds_;
  scenes.storePurchase = store_;
  scenes.shareSheet = shareSheet_;
  RegisterScenes(*runtime_, scenes);
  runtime_->GetSceneManager().LoadScene(options_.startScene.empty() ? std::string(kLoginSceneName)
                                                                    : options_.startScene);
  // The first frame talks to the server: an HTTP library that cannot be opened, or a local server that
  // cannot start, stops the start here.
  Engine::Curl();
  if (server_.Running()) {
    server_.WaitReady();
    status_ << "catgame: local game server on " << serverBaseAddress_ << " (player state in "
            << EmbeddedServer::DatabasePath(options_.dataFolder) << ")\n";
    if (!options_.serverDataFolder.empty())
      status_ << "catgame: local game server rules from " << options_.serverDataFolder << "\n";
  }
  status_.flush();
}

void Runner::Stop() {
  if (!started_) return;
  started_ = false;
  if (!runtime_->HasQuit()) runtime_->Quit();
  // The container and the log are process-wide: release the game's objects and sinks with the game.
  GameFramework::KernelInitializer::GetInstance().InitialKernel();
  Logging::GameLogger::Configure({});
  Logging::GameLogger::Initialize();
  // The client's kept-alive connections close first, so the server does not wait them out.
  if (pollHook_ != 0) runtime_->RemoveFrameHook(pollHook_);
  pollHook_ = 0;
  if (loginHook_ != 0) runtime_->RemoveFrameHook(loginHook_);
  loginHook_ = 0;
  if (clockHook_ != 0) runtime_->RemoveFrameHook(clockHook_);
  clockHook_ = 0;
  transport_.reset();
  server_.Stop();
}

}  // namespace CatGame
