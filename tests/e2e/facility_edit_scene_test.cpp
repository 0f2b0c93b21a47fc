// The facility edit mode's developer scene in the built game, started with --scene: every area open, the
// bags full, an area's touch opens its bag and a bag button places the facility there; no account is made
// and nothing reaches the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

TEST(FacilityEditSceneE2E, ATouchedAreaTakesAFacilityFromTheFullBag) {
  E2E::CatgameSession session;
  const auto run = session.RunScript(
      "wait 1\n"
      "expect area 0: open, no facility, touch 540 960\n"
      "expect area 9: open, no facility\n"
      "touch 540 960\nwait 1\n"
      "expect FacilityBagButtonView0/facilityText_: 5\n"
      "expect FacilityBagButtonView5/facilityText_: 5\n"
      "click FacilityBagView/FacilityBagButtonView0\nwait 2\n"
      "expect FacilityBagButtonView0/facilityText_: 4\n"
      "expect area 0: open, facility 1, touch 540 960\n"
      "click FacilityBagView.exitButton_\nwait 1\n"
      "expect area 0: open, facility 1, touch 540 960\n"
      "show\n"
      "quit\n",
      {"--scene", "FacilityEditMode", "--seed", "1"});
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  EXPECT_EQ(E2E::Screen(run, 0).find("FacilityBagView/exitButton_"), std::string::npos) << E2E::Describe(run);
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << E2E::Describe(run);
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT COUNT(*) FROM players"),
            std::vector<long long>{0});
  EXPECT_EQ(E2E::ServerColumn(session.DataFolder(), "SELECT COUNT(*) FROM area_slots"),
            std::vector<long long>{0});
}

}  // namespace
