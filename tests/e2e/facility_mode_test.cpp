// The facility mode in the built game: buying a facility in the facility store, placing it in the room's
// first area, finding it there after a restart, and a swap left by the bag's exit that changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

const std::string kArea0 = "area 0: open, ";
const std::string kTouchArea0 = "touch 540 1022";

// From the room into the facility mode, where area 0 shows what stands there, and its store.
std::string OpenStore(const std::string& area0) {
  return "click FunctionUIView.facilityButton_\nwait 1\nexpect " + kArea0 + area0 + ", " + kTouchArea0 +
         "\nclick EnterFacilityStoreView.enterFacilityStoreButtonView_\nwait 1\n";
}

// Buys a store row with silver vine through the spend's question, then closes the tip.
std::string BuyRow(int row) {
  return "click FacilityStoreInfo" + std::to_string(row) + ".buyButton_\nwait 1\n" +
         "click ItemQueryTipView.confirmBtn_\nwait 1\n";
}

TEST(FacilityModeE2E, ABoughtFacilityIsPlacedInTheFirstAreaAndStaysThere) {
  E2E::CatgameSession session;
  auto server = [&](const char* sql) { return E2E::ServerColumn(session.DataFolder(), sql); };
  auto bought =
      session.RunScript(E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 2\n" +
                            OpenStore("no facility") +
                            "expect FacilityStoreInfo0/avlFacilityAmount_: 2\n"
                            "expect FacilityStoreInfo0/facilityCostAmount_: 5\n" +
                            BuyRow(0) +
                            "expect SimpleTipView/title_: 購買成功！貓跳台\n"
                            "expect FacilityStoreInfo0/avlFacilityAmount_: 1\n"
                            "expect currencies: coins 3000, diamonds 100, yarn 20, silver vine 5\n"
                            "click SimpleTipView.confirmBtn_\nwait 0.5\n"
                            "click FacilityStoreView.backButton_\nwait 1\n"
                            "touch 540 1022\nwait 1\n"
                            "expect FacilityBagButtonView0/facilityText_: 1\n"
                            "click FacilityBagView/FacilityBagButtonView0\nwait 2\n"
                            "expect FacilityBagButtonView0/facilityText_: 0\n"
                            "click FacilityBagView.confirmButton_\nwait 1\n"
                            "expect " +
                            kArea0 + "facility 1, " + kTouchArea0 +
                            "\n"
                            "click FacilityHomePageView.exitButton_\nwait 1\n"
                            "expect FunctionUIView/facilityButton_\n"
                            "quit\n",
                        {"--seed", "1"});
  ASSERT_EQ(bought.exitCode, 0) << E2E::Describe(bought);
  EXPECT_EQ(server("SELECT silver_vines FROM players"), std::vector<long long>{5});
  EXPECT_EQ(server("SELECT total FROM scene_objects WHERE object_id = 1"), std::vector<long long>{1});
  EXPECT_EQ(server("SELECT object_id FROM area_slots WHERE area_id = 0 AND slot_id = 0"),
            std::vector<long long>{1});
  EXPECT_EQ(bought.errors.find("Exception"), std::string::npos) << E2E::Describe(bought);

  // Next start: the facility stands in area 0 and the bag has none of it free. A second one, swapped in and
  // left by the exit, changes nothing: the counts come back and the server keeps its slot.
  auto again =
      session.RunScript(E2E::EnterMainSceneScript(false) + "wait 2\n" + OpenStore("facility 1") + BuyRow(1) +
                            "expect currencies: coins 3000, diamonds 100, yarn 20, silver vine 2\n"
                            "click SimpleTipView.confirmBtn_\nwait 0.5\n"
                            "click FacilityStoreView.backButton_\nwait 1\n"
                            "touch 540 1022\nwait 1\n"
                            "expect FacilityBagButtonView0/facilityText_: 0\n"
                            "expect FacilityBagButtonView1/facilityText_: 1\n"
                            "click FacilityBagView/FacilityBagButtonView1\nwait 2\n"
                            "expect FacilityBagButtonView0/facilityText_: 1\n"
                            "expect FacilityBagButtonView1/facilityText_: 0\n"
                            "click FacilityBagView.exitButton_\nwait 1\n"
                            "expect " +
                            kArea0 + "facility 1, " + kTouchArea0 +
                            "\n"
                            "touch 540 1022\nwait 1\n"
                            "expect FacilityBagButtonView0/facilityText_: 0\n"
                            "expect FacilityBagButtonView1/facilityText_: 1\n"
                            "quit\n",
                        {"--seed", "1"});
  ASSERT_EQ(again.exitCode, 0) << E2E::Describe(again);
  EXPECT_EQ(server("SELECT object_id FROM area_slots WHERE area_id = 0 AND slot_id = 0"),
            std::vector<long long>{1});
  EXPECT_EQ(server("SELECT total FROM scene_objects ORDER BY object_id"), (std::vector<long long>{1, 1}));
  EXPECT_EQ(again.errors.find("Exception"), std::string::npos) << E2E::Describe(again);
}

}  // namespace
