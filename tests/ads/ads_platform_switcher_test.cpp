// The network rotation built from the server's ad settings, and the ad debug panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ads_initializers.h"
#include "ads/ads_queue_commands.h"
#include "ads/ads_ui_debug_presenter.h"
#include "engine/core/runtime.h"
#include "support/captured_log.h"

namespace {

using namespace GameLogic::AdsSystem;
using Logging::LogLevelEnum;
using Strings = std::vector<std::string>;

// Builds the holder as it stands once the server's settings have arrived; the counts are passed on
// unchanged, negative ones included.
std::shared_ptr<GetAdSettingProtocolHolder> Settings(int vungle, int google) {
  auto holder = std::make_shared<GetAdSettingProtocolHolder>();
  auto package = std::make_shared<GameNetwork::GetAdSettingResultPackage>();
  package->VungleAdCount = vungle;
  package->GoogleAdCount = google;
  holder->SetProtocolPackage(package);
  return holder;
}

// GetCurrentAdType is not a plain getter: a call uses up one ad of the current network and returns
// the network for the following ad. With 2 and 1, the calls leave Vungle at 1, move to Google,
// then refill and return to Vungle. A count of 0 or less leaves that network out, and with both at
// 0 Vungle is used.
TEST(AdsPlatformSwitcher, EachFinishedAdCountsAgainstTheCurrentNetwork) {
  const struct {
    int vungle, google;
    Strings next;  // what each finished ad gives for the following one
  } cases[] = {
      {2, 1, {"Vungle", "Google", "Vungle", "Vungle", "Google"}},
      {0, 3, {"Google", "Google", "Google", "Google"}},
      {0, 0, {"Vungle", "Vungle", "Vungle"}},
      {-4, 2, {"Google", "Google", "Google"}},
      {1, -1, {"Vungle", "Vungle"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.vungle) + "," + std::to_string(c.google));
    TestSupport::CapturedLog log;
    AdsPlatformSwitcher switcher(Settings(c.vungle, c.google));
    switcher.Initialize();
    Strings next;
    for (std::size_t ad = 0; ad < c.next.size(); ++ad)
      next.push_back(SelectAdTypeName(switcher.GetCurrentAdType()));
    EXPECT_EQ(next, c.next);
    // One log line per call, so Initialize itself must log nothing.
    EXPECT_EQ(static_cast<int>(log.Sink().Lines().size()), static_cast<int>(c.next.size()));
  }
  TestSupport::CapturedLog log;
  AdsPlatformSwitcher switcher(Settings(2, 1));
  switcher.Initialize();
  switcher.GetCurrentAdType();
  switcher.GetCurrentAdType();
  // The logged remainder belongs to the network just chosen: Vungle has 1 of its 2 left, then
  // Google has its full 1.
  EXPECT_EQ(log.Count(LogLevelEnum::Info, "Current ad type is : Vungle, remain times : 1"), 1);
  EXPECT_EQ(log.Count(LogLevelEnum::Info, "Current ad type is : Google, remain times : 1"), 1);
}

TEST(AdsUIDebugPresenter, CollectsLinesWhileHiddenAndShowsThemAll) {
  Engine::Runtime runtime;
  auto* view = GameUI::UIDebugViewTemplate().Instantiate(runtime).GetComponent<GameUI::UIDebugView>();
  view->SetUp();
  // The empty owner makes this a non-owning pointer: the presenter never deletes the view, which
  // belongs to the runtime and must outlive it.
  AdsUIDebugPresenter presenter(std::shared_ptr<GameUI::UIDebugView>(std::shared_ptr<void>{}, view));
  presenter.AppendText("03/05/2024 10:00:05 Success Init\n");
  presenter.AppendText("03/05/2024 10:00:07 Reload vungle advertisement.\n");
  EXPECT_FALSE(view->GetGameObject().ActiveSelf());
  presenter.Show();
  EXPECT_TRUE(view->GetGameObject().ActiveSelf());
  EXPECT_EQ(view->Text(),
            "03/05/2024 10:00:05 Success Init\n\n03/05/2024 10:00:07 Reload vungle advertisement.\n\n")
      << "each line ends in an empty one";
}

}  // namespace
