// Cats playing on a facility in the built game: a cat tower bought and placed in the first area, then a
// minute of play in which the room's cat runs to it, plays on it and walks off again, while the room stays
// usable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

// Buys the store's first row (a cat tower, for silver vine) and places it in area 0.
const char* kPlaceCatTower =
    "click DownloadConfirmView.downloadButton_\nwait 2\n"
    "click FunctionUIView.facilityButton_\nwait 1\n"
    "click EnterFacilityStoreView.enterFacilityStoreButtonView_\nwait 1\n"
    "click FacilityStoreInfo0.buyButton_\nwait 1\n"
    "click ItemQueryTipView.confirmBtn_\nwait 1\n"
    "click SimpleTipView.confirmBtn_\nwait 0.5\n"
    "click FacilityStoreView.backButton_\nwait 1\n"
    "touch 540 1022\nwait 1\n"
    "click FacilityBagView/FacilityBagButtonView0\nwait 2\n"
    "click FacilityBagView.confirmButton_\nwait 1\n"
    "expect area 0: open, facility 1, \n"
    "click FacilityHomePageView.exitButton_\nwait 1\n";

// The first screen from `from` on whose cat line holds `text`; -1 when none.
int FirstScreenWith(const E2E::CatgameRun& run, int from, int screens, const std::string& text) {
  for (int n = from; n < screens; ++n) {
    const std::string screen = E2E::Screen(run, n);
    const auto cat = screen.find("cat Pet0: ");
    if (cat != std::string::npos &&
        screen.substr(cat, screen.find('\n', cat) - cat).find(text) != std::string::npos)
      return n;
  }
  return -1;
}

TEST(FacilityPlayE2E, TheRoomsCatRunsToAPlacedCatTowerPlaysOnItAndWalksOff) {
  E2E::CatgameSession session;
  auto args = session.StartCatsAtLevel(2);
  args.insert(args.end(), {"--seed", "1"});
  constexpr int kScreens = 30;
  std::string minute;
  for (int i = 0; i < kScreens; ++i) minute += "wait 2\nshow\n";
  const auto run = session.RunScript(E2E::EnterMainSceneScript() + kPlaceCatTower + minute +
                                         "click FunctionUIView.settingUIButton_\nwait 1\n"
                                         "expect button PetRoomRoot/PetRoomCanvas/SettingUIView/exitButton_\n"
                                         "click SettingUIView.exitButton_\nwait 1\n"
                                         "show\n"
                                         "quit\n",
                                     args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const int running = FirstScreenWith(run, 0, kScreens, "RunToFacility, animator Run,");
  ASSERT_GE(running, 0) << E2E::Describe(run);
  // Docked: its situation stays, the tower's clip plays its states.
  const int playing = FirstScreenWith(run, running, kScreens, "RunToFacility, animator Jump,");
  ASSERT_GE(playing, 0) << E2E::Describe(run);
  EXPECT_GE(FirstScreenWith(run, playing, kScreens, "RunToFacility, animator IdleSit,"), 0)
      << E2E::Describe(run);
  EXPECT_GE(FirstScreenWith(run, playing, kScreens, "RandomMoving, animator Walk,"), 0) << E2E::Describe(run);
  const std::string last = E2E::Screen(run, kScreens);
  EXPECT_EQ(last.find("SettingUIView"), std::string::npos) << E2E::Describe(run);
  EXPECT_NE(last.find("FunctionUIView/settingUIButton_"), std::string::npos) << E2E::Describe(run);
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << E2E::Describe(run);
  // The tower stands in area 0 on the server too.
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(),
                              "SELECT object_id FROM area_slots WHERE area_id = 0 AND slot_id = 0"),
            std::vector<long long>{1});
}

}  // namespace
