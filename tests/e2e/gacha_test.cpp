// The gacha room reached from the pet room's function bar: turning its machines, a probability table, an
// apparel draw for a cat with its capsule and award card, a refused cat draw, and after diamonds bought at
// the shop a ten-draw that ends on its list and a cat draw; the currencies and the drawn goods on the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace gacha_e2e {

const std::string kDiamonds = "GameLogicControllerCanvas/diamondView_/currencyText_: ";
const std::string kTip = "GameLogicControllerCanvas/SimpleTipView/title_: ";
const std::string kOpenRoom = "click FunctionUIView.gaShaPonRoomButton_\nwait 1\n";
// Two right turns bring the diamond apparel machine into the middle.
const std::string kToDiamondApparel =
    "click GaShaPonRoomView.turnRightButton_\nwait 1\nclick GaShaPonRoomView.turnRightButton_\nwait 1\n";
const std::string kCloseCard = "click SpecialAwardCardView.goToHouseButton_\nwait 3\n";

// Cats at level 2, past the tutorials, and the draws of seed 3.
std::vector<std::string> SeededAtLevelTwo(E2E::CatgameSession& session) {
  auto args = session.StartCatsAtLevel(2);
  args.insert(args.end(), {"--seed", "3"});
  return args;
}

TEST(GachaE2E, ADrawnApparelIsShownAndKeptAndTooFewDiamondsBuyNoCat) {
  E2E::CatgameSession session;
  auto column = [&](const char* sql) { return E2E::ServerColumn(session.DataFolder(), sql); };
  auto run = session.RunScript(
      E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 2\n" + kOpenRoom +
          "show\n" + kToDiamondApparel +
          // The machine's chances, and back.
          "click DiamondDrawApparelPanelView.openProbabilityTableButton_\nwait 0.5\nshow\n"
          "click diamondDrawApparelProbabilityTable_.diamondDrawApparelProbabilityTableExitButton_\nwait "
          "0.5\n"
          // One draw for the first cat: the capsule, then the card.
          "click DiamondDrawApparelPanelView.drawOneTimeButton_\nwait 1\n"
          "click AllocationTipView.confirmButton_\nwait 1\nshow\nwait 3\nshow\n" +
          kCloseCard + "expect " + kDiamonds +
          "70\n"
          // The cat machine wants 100.
          "click GaShaPonRoomView.turnLeftButton_\nwait 1\nclick GaShaPonRoomView.turnLeftButton_\nwait 1\n"
          "click DiamondDrawPetPanelView.drawButton_\nwait 1\nexpect " +
          kTip + "金幣不足\nclick SimpleTipView.confirmBtn_\nwait 0.5\nexpect " + kDiamonds +
          "70\n"
          "click GaShaPonRoomView.exitButton_\nwait 1\nshow\nquit\n",
      SeededAtLevelTwo(session));
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string room = E2E::Screen(run, 0);
  for (const char* button : {"DiamondDrawPetPanelView/drawButton_", "YarnDrawPetPanelView/drawButton_",
                             "YarnDrawApparelPanelView/drawOneTimeButton_", "GaShaPonRoomView/exitButton_"})
    EXPECT_NE(room.find(button), std::string::npos) << button << "\n" << room;
  EXPECT_NE(room.find("DiamondDrawPetPanelView/consumeCurrencyText_: 100"), std::string::npos) << room;
  EXPECT_NE(E2E::Screen(run, 1).find("diamondDrawApparelProbabilityTableExitButton_"), std::string::npos)
      << E2E::Screen(run, 1);
  EXPECT_NE(E2E::Screen(run, 2).find("DrawUnboxView/caption_"), std::string::npos) << E2E::Screen(run, 2);
  EXPECT_NE(E2E::Screen(run, 3).find("SpecialAwardCardView/petName_: "), std::string::npos)
      << E2E::Screen(run, 3);
  const std::string left = E2E::Screen(run, 4);
  EXPECT_EQ(left.find("GaShaPonRoomView"), std::string::npos) << left;
  EXPECT_NE(left.find("FunctionUIView/gaShaPonRoomButton_"), std::string::npos) << left;
  EXPECT_EQ(column("SELECT diamonds FROM players"), std::vector<long long>{70});
  EXPECT_EQ(column("SELECT count(*) FROM pet_apparels WHERE pet_id = 0"), std::vector<long long>{1});
  EXPECT_EQ(column("SELECT count(*) FROM pets"), std::vector<long long>{1});
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << E2E::Describe(run);
}

TEST(GachaE2E, BoughtDiamondsPayATenDrawThatEndsOnItsListAndACatDrawThatJoinsANewCat) {
  E2E::CatgameSession session;
  auto column = [&](const char* sql) { return E2E::ServerColumn(session.DataFolder(), sql); };
  // The ten cards of seed 3, in draw order; the fifth and the tenth are repeats worth 100 coins each.
  const std::vector<std::string> drawn = {"皇家長袍", "水手短褲", "圓眼鏡", "水手上衣", "圓眼鏡",
                                          "星星墨鏡", "小魚乾",   "草帽",   "皇冠",     "水手上衣"};
  std::string cards;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    cards += "wait 3\nexpect SpecialAwardCardView/petName_: " + drawn[i] + "\n";
    if (i == 4 || i == 9) cards += "expect conversionInfoView_/currencyAmount_: 100\n";
    cards += kCloseCard;
  }
  std::string list;
  for (std::size_t i = 0; i < drawn.size(); ++i)
    list +=
        "expect DrawApparelResultView/apparelInfo_" + std::to_string(i) + "/apparelName_: " + drawn[i] + "\n";
  auto run = session.RunScript(
      E2E::EnterMainSceneScript() +
          "click DownloadConfirmView.downloadButton_\nwait 2\n"
          // 330 diamonds for money on the shop's diamond tab.
          "click FunctionUIView.shopButton_\nwait 1\nclick NavigationMenuView/buttons_/UIButtonView3\nwait "
          "1\n"
          "click StoreContentView1.consumedInfoView_.buyButton_\nwait 0.5\nclick "
          "ConfirmPurchaseDialogView.confirmButton_\nwait 1\n"
          "expect " +
          kDiamonds +
          "430\nclick SimpleTipView.confirmBtn_\nwait 0.5\nclick NavigationMenuView.closeButton_\nwait 1\n" +
          kOpenRoom + kToDiamondApparel +
          "click DiamondDrawApparelPanelView.drawTenTimeButton_\nwait 1\nclick "
          "AllocationTipView.confirmButton_\nwait 1\n"
          "expect " +
          kDiamonds + "160\n" + cards + list +
          "click DrawApparelResultView.confirmButtonView_\nwait 1\nshow\n"
          // The cat machine draws at once, without asking for a cat.
          "click GaShaPonRoomView.turnLeftButton_\nwait 1\nclick GaShaPonRoomView.turnLeftButton_\nwait 1\n"
          "click DiamondDrawPetPanelView.drawButton_\nwait 4\nexpect SpecialAwardCardView/petName_: "
          "芝麻\nexpect " +
          kDiamonds + "60\n" + kCloseCard + "click GaShaPonRoomView.exitButton_\nwait 1\nquit\n",
      SeededAtLevelTwo(session));
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  EXPECT_EQ(E2E::Screen(run, 0).find("DrawApparelResultView"), std::string::npos) << E2E::Screen(run, 0);
  EXPECT_EQ(column("SELECT diamonds FROM players"), std::vector<long long>{60});
  EXPECT_EQ(column("SELECT credits FROM players"), std::vector<long long>{3200});
  EXPECT_EQ(column("SELECT count(*) FROM pet_apparels WHERE pet_id = 0"), std::vector<long long>{8});
  EXPECT_EQ(column("SELECT pet_id FROM pets ORDER BY pet_id"), (std::vector<long long>{0, 2}));
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << E2E::Describe(run);
}

}  // namespace gacha_e2e
