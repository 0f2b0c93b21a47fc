#pragma once
// The client run in-process on a fake clock against its embedded server, entered into the main scene the
// way a first start does: the account made, quick play confirmed.
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "framework/logging/loggers.h"

namespace TestSupport {

// How the new player's cats start on the embedded server, and the assets the run reads.
struct SceneStart {
  int petLevel = 1;
  // Past the first tutorial, which runs for a cat at level 1 without intimacy.
  int petIntimacy = 1;
  // Empty: the shipped rules' cats.
  std::vector<int> startPets;
  // Empty: the shipped assets.
  std::string assetFolder;
  // Below 0: the shipped rules' diamonds.
  int startDiamonds = -1;
  // Apparel every start cat owns (empty: the shipped rules').
  std::vector<int> startPetApparels;
};

// A copy of the repository's server data in `copy` whose start cats begin as asked; returns its path.
inline std::string StartCatsServerData(const std::filesystem::path& copy, const SceneStart& start = {}) {
  std::filesystem::create_directories(copy.parent_path());
  std::filesystem::copy(std::string(CATGAME_SOURCE_DIR) + "/server/data", copy,
                        std::filesystem::copy_options::recursive);
  nlohmann::json rules = nlohmann::json::parse(std::ifstream(copy / "Rules.json"));
  rules["StartPetLevel"] = start.petLevel;
  rules["StartPetIntimacy"] = start.petIntimacy;
  if (!start.startPets.empty()) rules["StartPets"] = start.startPets;
  if (start.startDiamonds >= 0) rules["StartDiamonds"] = start.startDiamonds;
  if (!start.startPetApparels.empty()) rules["StartPetApparels"] = start.startPetApparels;
  std::ofstream(copy / "Rules.json", std::ios::trunc) << rules.dump();
  return copy.string();
}

// Starts the runner on `folder` (emptied first) and enters Main; false when a click or the scene fails.
// A given sink also gets the game log; a given clock is the device's (else a fake one that stands still); the
// new player's cats start as `start` says.
inline bool StartInMainScene(std::unique_ptr<CatGame::Runner>& runner, const std::filesystem::path& folder,
                             std::ostringstream& status, std::shared_ptr<Logging::Logger> logSink = nullptr,
                             std::shared_ptr<Engine::FakeClock> clock = nullptr,
                             const SceneStart& start = {}) {
  std::filesystem::remove_all(folder);
  CatGame::RunnerOptions options;
  options.dataFolder = (folder / "data").string();
  options.assetFolder = start.assetFolder.empty() ? CatGame::DefaultAssetFolder() : start.assetFolder;
  options.serverDataFolder = StartCatsServerData(folder / "server-data", start);
  if (!clock) clock = std::make_shared<Engine::FakeClock>();
  runner = std::make_unique<CatGame::Runner>(options, status, std::move(clock));
  if (logSink) runner->AddLogSink(std::move(logSink));
  runner->Start();
  Engine::Runtime& rt = runner->GetRuntime();
  // The embedded server makes the account; quick play then asks once before it enters.
  for (int i = 0; i < 60; ++i) rt.Step();
  auto& events = rt.Extension<Engine::UI::EventSystem>();
  if (events.Click("LoginPageView/localLoginBtn_") != Engine::UI::ClickResult::Clicked) return false;
  if (events.Click("LocalLoginConfirmView/yesBtn_") != Engine::UI::ClickResult::Clicked) return false;
  rt.Step();
  return rt.GetSceneManager().GetActiveScene().Name() == "Main";
}

// Presses the download dialog's button when it is shown, as a player must before the room takes touches,
// then runs the frames of the download and the room's loading.
inline void AnswerDownload(Engine::Runtime& rt, int frames = 120) {
  if (rt.Find("DownloadConfirmView") == nullptr) return;
  rt.Extension<Engine::UI::EventSystem>().Click("DownloadConfirmView/downloadButton_");
  for (int i = 0; i < frames; ++i) rt.Step();
}

// Past the pin-ball tutorial the announcement board opens at the loading's end; its first close claims the
// day's login reward, whose card shows for 2.333 s before the seven-day panel opens. When the board is shown,
// closes all three as a player does before playing in the room.
inline void CloseTheStartBoard(Engine::Runtime& rt) {
  if (rt.Find("AnnouncementView") == nullptr) return;
  auto& events = rt.Extension<Engine::UI::EventSystem>();
  events.Click("AnnouncementView/closeButton_");
  for (int i = 0; i < 180; ++i) rt.Step();
  if (rt.Find("DailyRewardPanelView") != nullptr) events.Click("DailyRewardPanelView/backButton_");
  for (int i = 0; i < 30; ++i) rt.Step();
}

// Ends what StartInMainScene started and removes its folder.
inline void StopMainScene(std::unique_ptr<CatGame::Runner>& runner, const std::filesystem::path& folder) {
  runner->Stop();
  runner.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace TestSupport
