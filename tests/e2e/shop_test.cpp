// The shop window reached from the pet room and from the diamond counter: its tabs, the back key and its
// close button; buying on its coin and diamond pages, with diamonds and with money at the store; gift packs
// and the apparel page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catgame_process.h"

namespace {

// Ends without an index, so the loop below adds 0 to 3. It also lacks the leading "button ", which
// the loop puts in front.
const std::string kTabs = "GameLogicControllerCanvas/NavigationMenuView/buttons_/UIButtonView";
// Carries the word "button " itself and has no newline at its end, so it matches whatever follows
// the path on that line of the screen.
const std::string kClose = "button GameLogicControllerCanvas/NavigationMenuView/closeButton_";

// The script has four show commands, read back below as screens 0 to 3: after opening, after the
// back key, after the close button, and after the diamond counter's plus button. The second
// opening and closing has no show; adding one there would shift the index of the last screen.
TEST(ShopE2E, TheShopOpensFromTheRoomStaysOnBackAndClosesWithItsButton) {
  E2E::CatgameSession session;
  auto run = session.RunScript(E2E::EnterMainSceneScript() +
                                   "click DownloadConfirmView.downloadButton_\n"
                                   "wait 2\n"
                                   "click FunctionUIView.shopButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "back\n"
                                   "wait 1\n"
                                   "show\n"
                                   "click NavigationMenuView/buttons_/UIButtonView3\n"
                                   "wait 0.5\n"
                                   "click NavigationMenuView.closeButton_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "click FunctionUIView.shopButton_\n"
                                   "wait 1\n"
                                   "click NavigationMenuView.closeButton_\n"
                                   "wait 1\n"
                                   "click diamondView_.plusBtn_\n"
                                   "wait 1\n"
                                   "show\n"
                                   "quit\n",
                               session.StartCatsAtLevel(2));
  // Stops the test here on a failed script, since the screens read below exist only if the script
  // got as far as its show commands.
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string opened = E2E::Screen(run, 0);
  // For tab 0 this looks for a line ending in "buttons_/UIButtonView0". The newline matters: it
  // rejects a longer index as well as a button listed with a note after its path, such as a
  // blocked one.
  for (int tab = 0; tab < 4; ++tab)
    EXPECT_NE(opened.find("button " + kTabs + std::to_string(tab) + "\n"), std::string::npos) << opened;
  EXPECT_NE(opened.find(kClose), std::string::npos) << opened;
  EXPECT_NE(E2E::Screen(run, 1).find(kClose), std::string::npos) << "the back key leaves the shop open";
  const std::string closed = E2E::Screen(run, 2);
  // Looks for the view's name rather than one button, so no part of the shop may remain. An
  // absence would also hold on an empty screen, which is why the next check asks for the room's
  // shop button.
  EXPECT_EQ(closed.find("NavigationMenuView"), std::string::npos) << closed;
  EXPECT_NE(closed.find("FunctionUIView/shopButton_"), std::string::npos) << closed;
  EXPECT_NE(E2E::Screen(run, 3).find(kClose), std::string::npos) << "the diamond counter opens the shop";
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << E2E::Describe(run);
}

// Used as a prefix: a script writes "expect " + kTip + the message, so both the place and the
// wording of the tip are checked.
const std::string kTip = "GameLogicControllerCanvas/SimpleTipView/title_: ";
const std::string kCoins = "GameLogicControllerCanvas/creditView_/currencyText_: ";
const std::string kDiamonds = "GameLogicControllerCanvas/diamondView_/currencyText_: ";
// The shop opened on a page: 2 coins, 3 diamonds.
std::string OpenShopPage(int tab) {
  // Expects the room to be on screen with nothing over its shop button. The wait between the two
  // clicks gives the shop time to appear before a tab is clicked. The tests below also use page 0
  // for gift packs and page 1 for apparel.
  return "wait 1\nclick FunctionUIView.shopButton_\nwait 1\nclick NavigationMenuView/buttons_/UIButtonView" +
         std::to_string(tab) + "\nwait 1\n";
}
// Buys the page's row through the buy dialog, then closes the tip.
std::string BuyRow(int row) {
  // The expect stops the script at once if the dialog did not open, instead of at some later
  // check. The text ends with the tip still showing, so that a caller can check its message and
  // the counters, then add kCloseTip.
  return "click StoreContentView" + std::to_string(row) +
         ".buyButton_\nwait 0.5\nexpect ConfirmPurchaseDialogView/confirmButton_\n"
         "click ConfirmPurchaseDialogView.confirmButton_\nwait 1\n";
}
// Goes between two purchases in one script, after the checks on the first tip. A script that quits
// right after its last purchase can leave it out.
const std::string kCloseTip = "click SimpleTipView.confirmBtn_\nwait 0.5\n";

// Uses two runs on one data folder. The first only creates the player, so that the starting
// amounts can be read from the server's database; the second buys and is compared with them.
TEST(ShopE2E, TheCoinPageSellsCoinsAndBoostItemsForDiamonds) {
  E2E::CatgameSession session;
  // Queries the database anew at each call, so the same statement gives the amount before and
  // after the buying run.
  auto count = [&](const char* sql) { return E2E::ServerColumn(session.DataFolder(), sql); };
  ASSERT_EQ(session
                .RunScript(
                    E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 2\nquit\n",
                    {"--seed", "1"})
                .exitCode,
            0);
  // A player without fireworks may have no row for item 2, and at(0) on an empty column would
  // throw. The count(*) query returns a row in either case, so a missing row and a row holding
  // zero both give 0.
  const auto fireworks = count("SELECT count(*) FROM items WHERE item_id = 2 AND count > 0").at(0) == 0
                             ? 0
                             : count("SELECT count FROM items WHERE item_id = 2").at(0);
  // Pins the start that the later numbers rest on: 3000 + 1000 coins make 4000, and 100 - 10 - 15
  // diamonds leave 75, with 90 in between. Comparing the whole column also proves that there is
  // exactly one player.
  ASSERT_EQ(count("SELECT credits FROM players"), std::vector<long long>{3000});
  ASSERT_EQ(count("SELECT diamonds FROM players"), std::vector<long long>{100});
  // Row 4: 1000 coins for 10 diamonds; row 2: a firework for 15.
  auto run = session.RunScript(E2E::EnterMainSceneScript(false) + OpenShopPage(2) +
                                   "expect StoreContentView4/itemAmount_: 1000 Coins\n"
                                   "expect StoreContentView2/itemAmount_: Shinning Firework\n" +
                                   BuyRow(4) + "expect " + kTip + "購買成功\nexpect " + kCoins +
                                   "4000\nexpect " + kDiamonds + "90\n" + kCloseTip + BuyRow(2) + "expect " +
                                   kTip + "購買成功\nexpect " + kDiamonds + "75\nshow\nquit\n",
                               {"--seed", "1"});
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  // This screen was shown after the second purchase, so it proves that the firework took no coins.
  // The newline keeps a longer number such as 40000 from matching.
  EXPECT_NE(E2E::Screen(run, 0).find(kCoins + "4000\n"), std::string::npos) << E2E::Screen(run, 0);
  EXPECT_EQ(count("SELECT credits FROM players"), std::vector<long long>{4000});
  EXPECT_EQ(count("SELECT diamonds FROM players"), std::vector<long long>{75});
  // Compared with the amount read before the purchase, so the check holds whatever number of
  // fireworks the player began with.
  EXPECT_EQ(count("SELECT count FROM items WHERE item_id = 2"), std::vector<long long>{fireworks + 1});
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << E2E::Describe(run);
}

// Three runs share one data folder, so their order matters: the purchase raises 100 diamonds to
// 160, and both the restart and the cancelled purchase must leave that 160 alone.
TEST(ShopE2E, ADiamondPackPaidAtTheStoreIsGrantedOnceAndACancelChangesNothing) {
  E2E::CatgameSession session;
  auto diamonds = [&] { return E2E::ServerColumn(session.DataFolder(), "SELECT diamonds FROM players"); };
  // Must hold an empty Items list both after the granted purchase and after the cancelled one.
  const std::string history = session.DataFolder() + "/AccountData/PurchasedCreditItemHistory.txt";
  // Row 0 of the diamond page: 60 diamonds for 0.99, paid at the store fake.
  auto bought = session.RunScript(
      E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 2\n" + OpenShopPage(3) +
          "expect StoreContentView0/consumedAmount_: 0.99\nexpect " + kDiamonds + "100\n" + BuyRow(0) +
          "expect " + kTip + "購買成功\nexpect " + kDiamonds + "160\nquit\n",
      {"--seed", "1"});
  ASSERT_EQ(bought.exitCode, 0) << E2E::Describe(bought);
  EXPECT_EQ(diamonds(), std::vector<long long>{160});
  EXPECT_NE(E2E::ReadFile(history).find(R"({"Items":[]})"), std::string::npos) << E2E::ReadFile(history);

  // The next start replays nothing: the counter and the server stay.
  auto again = session.RunScript(
      E2E::EnterMainSceneScript(false) + "wait 1\nexpect " + kDiamonds + "160\nquit\n", {"--seed", "1"});
  ASSERT_EQ(again.exitCode, 0) << E2E::Describe(again);
  // A second grant of the same purchase would make this 160 + 60 = 220.
  EXPECT_EQ(diamonds(), std::vector<long long>{160});

  // Cancelled at the store: the failure's text, nothing bought or kept.
  auto cancelled =
      session.RunScript(E2E::EnterMainSceneScript(false) + OpenShopPage(3) + BuyRow(0) + "expect " + kTip +
                            "購買失敗 : 已取消購買\nexpect " + kDiamonds + "160\nquit\n",
                        {"--seed", "1", "--store-fail", "UserCancelled"});
  // A cancelled purchase is a normal outcome for the game: it is told through the tip, and the run
  // still ends with 0.
  ASSERT_EQ(cancelled.exitCode, 0) << E2E::Describe(cancelled);
  EXPECT_EQ(diamonds(), std::vector<long long>{160});
  EXPECT_NE(E2E::ReadFile(history).find(R"({"Items":[]})"), std::string::npos) << E2E::ReadFile(history);
}

// Buys gift row `row` through the buy dialog.
std::string BuyGiftRow(int row) {
  // Same steps as BuyRow, but the gift and apparel pages name their rows
  // StoreExtensionContentView, where the coin and diamond pages use StoreContentView. The tip is
  // again left open for the caller.
  return "click StoreExtensionContentView" + std::to_string(row) +
         ".buyButton_\nwait 0.5\nexpect ConfirmPurchaseDialogView/confirmButton_\n"
         "click ConfirmPurchaseDialogView.confirmButton_\nwait 1\n";
}

// The first run buys the starter pack and then the money pack; the diamonds are then raised
// directly in the database, and a second run buys the cat.
TEST(ShopE2E, GiftPacksAreBoughtWithDiamondsAndAtTheStoreAndACatPackLeavesTheShopForTheNewCat) {
  E2E::CatgameSession session;
  auto column = [&](const char* sql) { return E2E::ServerColumn(session.DataFolder(), sql); };
  const std::string history = session.DataFolder() + "/AccountData/PurchasedCreditItemHistory.txt";
  auto args = session.StartCatsAtLevel(2);
  // Added to the arguments that set the cats' level, and passed to both runs so that they start
  // under the same settings.
  args.insert(args.end(), {"--seed", "1"});
  // The packs newest first: the cat (300 diamonds), the sailor set, the money pack, the starter pack
  // (100 diamonds for 5000 coins and 5 cheese, once).
  auto bought = session.RunScript(
      E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 2\n" + OpenShopPage(0) +
          "expect StoreExtensionContentView0/itemAmount_: Calico cat\n"
          "expect StoreExtensionContentView2/consumedAmount_: 2.99\n"
          "expect StoreExtensionContentView3/itemAmount_: Starter pack\n"
          "expect StoreExtensionContentView3/remainCountObject_/remainCount_: 1\n" +
          BuyGiftRow(3) + "expect " + kTip + "購買成功！Starter pack\nexpect " + kCoins + "8000\nexpect " +
          kDiamonds + "0\nexpect StoreExtensionContentView3/remainCountObject_/remainCount_: 0\n" +
          kCloseTip + BuyGiftRow(2) + "expect " + kTip + "購買成功！Diamond pack\nexpect " + kDiamonds +
          "200\nquit\n",
      args);
  ASSERT_EQ(bought.exitCode, 0) << E2E::Describe(bought);
  // The starter pack adds 5000 to the 3000 coins. It also uses up all 100 diamonds, so the 200
  // checked next come from the money pack alone.
  EXPECT_EQ(column("SELECT credits FROM players"), std::vector<long long>{8000});
  EXPECT_EQ(column("SELECT diamonds FROM players"), std::vector<long long>{200});
  EXPECT_EQ(column("SELECT count FROM items WHERE item_id = 3"), std::vector<long long>{5});
  // Sorted by id because the purchase order should not matter. The parentheses are needed: without
  // them the macro would split its argument at the comma inside the braces.
  EXPECT_EQ(column("SELECT gift_id FROM gift_pack_purchases ORDER BY gift_id"),
            (std::vector<long long>{1, 2}));
  EXPECT_NE(E2E::ReadFile(history).find(R"({"Items":[]})"), std::string::npos) << E2E::ReadFile(history);

  // With diamonds enough the cat pack: its tip's confirm leaves the shop, and the room's cat list has it.
  E2E::ServerExecute(session.DataFolder(), "UPDATE players SET diamonds = 500");
  // The 200 diamonds left by the first run would not pay for a pack of 300, hence the update to
  // 500, which leaves 200 again. The show follows the closing of the tip, so it captures what that
  // confirm led to.
  auto cat =
      session.RunScript(E2E::EnterMainSceneScript(false) + OpenShopPage(0) + BuyGiftRow(0) + "expect " +
                            kTip + "購買成功！Calico cat\nexpect " + kDiamonds + "200\n" + kCloseTip +
                            "wait 1\nshow\nclick PetSlotButton1.uiButtonView_\nwait 1\n"
                            "expect ChangePetSlotView/petAmountText_: 2/8\nquit\n",
                        args);
  ASSERT_EQ(cat.exitCode, 0) << E2E::Describe(cat);
  const std::string left = E2E::Screen(cat, 0);
  EXPECT_EQ(left.find("NavigationMenuView"), std::string::npos) << left;
  EXPECT_NE(left.find("FunctionUIView/shopButton_"), std::string::npos) << left;
  // Cat 0 was there from the start and cat 3 came with the pack, which agrees with the 2 of "2/8"
  // expected in the room's list.
  EXPECT_EQ(column("SELECT pet_id FROM pets ORDER BY pet_id"), (std::vector<long long>{0, 3}));
  EXPECT_EQ(column("SELECT diamonds FROM players"), std::vector<long long>{200});
  EXPECT_EQ(cat.errors.find("Exception"), std::string::npos) << E2E::Describe(cat);
}

// One script tries to buy the same piece twice. The first attempt goes through the cat choice and
// a confirmation naming piece, cat and price; the second must stop at the cat choice.
TEST(ShopE2E, TheApparelPageSellsAPieceOnlyToACatThatDoesNotOwnItYet) {
  E2E::CatgameSession session;
  auto column = [&](const char* sql) { return E2E::ServerColumn(session.DataFolder(), sql); };
  auto args = session.StartCatsAtLevel(2);
  // The second argument is the folder that holds the rules file. The change has to be written
  // before the run, whose new player starts with these 5000 coins; the crown's price of 2000 then
  // leaves 3000.
  E2E::CatgameSession::SetJsonMember(args.at(1) + "/Rules.json", "StartCredits", 5000);
  args.insert(args.end(), {"--seed", "1"});
  // Newest first: the red scarf (20 yarn), the flower crown (2000 coins).
  auto run = session.RunScript(
      E2E::EnterMainSceneScript() + "click DownloadConfirmView.downloadButton_\nwait 2\n" + OpenShopPage(1) +
          "expect StoreExtensionContentView0/itemAmount_: Red scarf\n"
          "expect StoreExtensionContentView1/itemAmount_: Flower crown\n"
          "click StoreExtensionContentView1.buyButton_\nwait 1\n"
          "click AllocationTipView.confirmButton_\nwait 0.5\n"
          "expect PurchaseSpecifyTipView/leftItemText_: Flower crown\n"
          "expect PurchaseSpecifyTipView/rightItemText_: 麻糬\n"
          "expect PurchaseSpecifyTipView/consumeAmountText_: 2000\n"
          "click PurchaseSpecifyTipView.confirmButton_\nwait 1\n"
          "expect " +
          kTip + "購買成功！Flower crown\nexpect " + kCoins + "3000\n" + kCloseTip +
          // Again: the only cat owns it, so neither its button nor the confirm goes on.
          "click StoreExtensionContentView1.buyButton_\nwait 1\nexpect AllocationTipView/confirmButton_\n"
          "click AllocationTipView/buttonParent_/AllocationUIButtonView0\nwait 0.5\n"
          "click AllocationTipView.confirmButton_\nwait 0.5\nshow\nquit\n",
      args);
  ASSERT_EQ(run.exitCode, 0) << E2E::Describe(run);
  const std::string again = E2E::Screen(run, 0);
  // The script's only show comes after the second attempt, so a confirmation found here would mean
  // that the owned piece could be bought again. The next check proves that the cat choice is still
  // open, not that every dialog has gone.
  EXPECT_EQ(again.find("PurchaseSpecifyTipView/confirmButton_"), std::string::npos) << again;
  EXPECT_NE(again.find("dialog on top: GameLogicControllerCanvas/AllocationTipView"), std::string::npos)
      << again;
  // One charge leaves 3000; a second would have left 1000. The single row below likewise shows
  // that the piece was recorded once.
  EXPECT_EQ(column("SELECT credits FROM players"), std::vector<long long>{3000});
  EXPECT_EQ(column("SELECT item_id FROM pet_apparels WHERE pet_id = 0"), std::vector<long long>{10002});
  EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << E2E::Describe(run);
}

}  // namespace
