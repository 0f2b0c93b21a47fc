#pragma once
// The client run in process against its embedded server (on the data folder as it is, so a second rig on the
// same options is the next start), with the achievement window at hand: open it, pick a tab, claim a row,
// read texts and, once stopped, the server's tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "achievements/claiming/achievement_claims.h"
#include "app/runner.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/loggers.h"
#include "server/sqlite_database.h"
#include "support/main_scene_runner.h"

namespace TestSupport {

// A folder of this test under the temporary folder.
inline std::filesystem::path TestFolder(const std::string& prefix) {
  return std::filesystem::temp_directory_path() /
         (prefix + "-" + std::to_string(::getpid()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// The shipped assets copied to `copy`.
inline std::string CopyShippedAssets(const std::filesystem::path& copy) {
  std::filesystem::remove_all(copy);
  std::filesystem::create_directories(copy.parent_path());
  std::filesystem::copy(CatGame::DefaultAssetFolder(), copy, std::filesystem::copy_options::recursive);
  return copy.string();
}

// Replaces the whole line `from` of a table by `to` (an empty `to` drops it); false when no line is `from`.
inline bool ReplaceTableLine(const std::filesystem::path& file, const std::string& from,
                             const std::string& to) {
  std::ifstream in(file);
  std::string line;
  std::string out;
  bool found = false;
  while (std::getline(in, line)) {
    if (line == from || line == from + "\r") {
      found = true;
      if (!to.empty()) out += to + "\n";
    } else {
      out += line + "\n";
    }
  }
  in.close();
  std::ofstream(file, std::ios::trunc) << out;
  return found;
}

class AchievementWindowRig {
 public:
  // A given sink also gets the game log.
  explicit AchievementWindowRig(const CatGame::RunnerOptions& options,
                                std::shared_ptr<Logging::Logger> logSink = nullptr)
      : runner_(options, status_, std::make_shared<Engine::FakeClock>()) {
    if (logSink) runner_.AddLogSink(std::move(logSink));
    runner_.Start();
    for (int i = 0; i < 60; ++i) Rt().Step();
    Click("LoginPageView/localLoginBtn_");
    if (Shown("LocalLoginConfirmView/yesBtn_")) Click("LocalLoginConfirmView/yesBtn_");
    for (int i = 0; i < 20 && Rt().GetSceneManager().GetActiveScene().Name() != "Main"; ++i) Rt().Step();
    Frames(120);
    AnswerDownload(Rt());
    Frames(60);
    CloseTheStartBoard(Rt());
  }
  ~AchievementWindowRig() { runner_.Stop(); }
  AchievementWindowRig(const AchievementWindowRig&) = delete;
  AchievementWindowRig& operator=(const AchievementWindowRig&) = delete;

  Engine::Runtime& Rt() { return runner_.GetRuntime(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  template <class F>
  bool FramesUntil(F done, int limit = 600) {
    for (int frame = 0; frame < limit && !done(); ++frame) Rt().Step();
    return done();
  }
  Engine::UI::ClickResult Click(const std::string& path) {
    return Rt().Extension<Engine::UI::EventSystem>().Click(path);
  }
  bool Shown(const std::string& path) {
    Engine::GameObject* object = Rt().FindAny(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // The text on the object; "" when there is none.
  std::string Text(const std::string& path) {
    Engine::GameObject* object = Rt().FindAny(path);
    auto* text = object != nullptr ? object->GetComponent<Engine::UI::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "";
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return GameFramework::KernelInitializer::GetInstance().GetKernel()->Get<T>();
  }

  // The room's achievement button, then the frames until the window shows.
  bool OpenWindow() {
    if (Click("FunctionUIView/achievementButton_") != Engine::UI::ClickResult::Clicked) return false;
    return FramesUntil([&] { return Shown("AchievementMenuView"); });
  }
  Engine::UI::ClickResult Tab(int index) {
    const auto result =
        Click("AchievementMenuView/NavigationMenuView/buttons_/UIButtonView" + std::to_string(index));
    Frames(1);
    return result;
  }
  static std::string Row(int place) { return "AchievementContentView" + std::to_string(place); }
  // The row's claim button, then the frames until the claim has ended.
  bool Claim(int place) {
    if (Click(Row(place) + "/achievementButton_/gainedButton_") != Engine::UI::ClickResult::Clicked)
      return false;
    auto handler = Get<GameLogic::AchievementSystem::AchievementContentsHandler>();
    return FramesUntil([&] { return !handler->IsClaiming(); });
  }
  // The first column of a query on the embedded server's database in the data folder; read once the run
  // has stopped (the running server keeps its database to itself).
  static std::vector<long long> ServerColumn(const std::string& dataFolder, const std::string& sql) {
    LocalServer::SqliteDatabase db(dataFolder + "/LocalServer/catgame-server.db");
    auto query = db.Prepare(sql);
    std::vector<long long> values;
    while (query.Step()) values.push_back(query.Int64(0));
    return values;
  }

 private:
  std::ostringstream status_;
  CatGame::Runner runner_;
};

}  // namespace TestSupport
