// The background bag, its slot panel and the background store in the running main scene against its
// embedded server: the bag's tabs and entries, paging, equipping, emptying and the placement sent on exit;
// the store's rows, heights and tab orders, and its purchases with the requests each sends.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "facilities/background_bag.h"
#include "facilities/backgrounds/background_bag.h"
#include "facilities/backgrounds/background_objects.h"
#include "facilities/backgrounds/background_panel.h"
#include "facilities/backgrounds/background_store.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/facility_placement.h"
#include "facilities/facility_initializers.h"
#include "network/account/account_info.h"
#include "support/main_scene_fixture.h"

namespace {

using namespace GameLogic::FacilitySystem;
using Strings = std::vector<std::string>;
using Type = BackgroundObjectType;

struct BackgroundRoomTest : TestSupport::MainSceneFixture {
  BackgroundRoomTest() : MainSceneFixture("catgame-background-room") {}
  // A click, then the frames of its requests and of the touch block after an equip.
  Engine::UI::ClickResult Click(const std::string& path) {
    const auto result = Rt().Extension<Engine::UI::EventSystem>().Click(path);
    Frames(70);
    return result;
  }
  bool Shown(const std::string& path) { return Rt().Find(path) != nullptr; }
  std::string Text(const std::string& path) {
    Engine::GameObject* object = Rt().Find(path);
    return object ? object->GetComponent<Engine::UI::Text>()->GetText() : "(hidden)";
  }
  // The purchase's own requests among those sent since the last call: the account's, the spends, the add
  // and the owned list (the achievement refresh after a spend is left out).
  Strings SentPurchasePaths() {
    Strings kept;
    for (const auto& path : Sent())
      if (path == "GetAccountInfo" || path == "PlayerUseCredit" || path == "PlayerUseDiamond" ||
          path == "AddPlayerSceneObject" || path == "GetPlayerOwnedBGObjectInfo")
        kept.push_back(path);
    return kept;
  }
  int BagCount(int objectId) {
    for (const auto& entry : Get<BackgroundBagPresenter>()->GetBag())
      if (entry.objectId == objectId) return entry.objectAmount;
    return -1;
  }
  int InSlot(int slot) { return Get<SlotBackgroundPresenter>()->GetSlotBackground(slot)->objectId; }
  bool Hint(int button) {
    return Shown("BackgroundBagButtonView" + std::to_string(button) + "/selectedHint_");
  }
  std::string BagButtonCount(int button) {
    return Text("BackgroundBagButtonView" + std::to_string(button) + "/facilityText_");
  }
  std::vector<int> ShownBagButtons() {
    std::vector<int> shown;
    for (int button = 0; button < 6; ++button)
      if (Shown("BackgroundBagView/BackgroundBagButtonView" + std::to_string(button)))
        shown.push_back(button);
    return shown;
  }
  static std::vector<BackgroundBagDefinition> Entries(int amount) {
    std::vector<BackgroundBagDefinition> entries;
    for (int i = 0; i < amount; ++i) entries.push_back({1000 + i, Type::Plant, 1});
    return entries;
  }
  float ContentHeight() { return Get<BackgroundStoreView>()->GetContentRectTransform()->SizeDelta().y; }
  std::vector<int> ShownStoreRows() {
    std::vector<int> rows;
    auto view = Get<BackgroundStoreView>();
    for (int row = 0; row < view->GetRowCount(); ++row)
      if (view->GetRow(row).GetGameObject().ActiveSelf()) rows.push_back(row);
    return rows;
  }
  // Buys the object shown at a display place of the store, confirming the spend.
  void Buy(int place) {
    ASSERT_EQ(Click("BackgroundStoreInfo" + std::to_string(place) + "/buyButton_"),
              Engine::UI::ClickResult::Clicked);
    Click("ItemQueryTipView/confirmBtn_");
    Frames(60);
  }
};

TEST(BackgroundBagModel, ListsEntriesByTabSharingTheirCounts) {
  BackgroundBagModel bag;
  bag.SetBag({{1000, Type::Plant, 2}, {1002, Type::Build, 1}, {1001, Type::Plant, 0}});
  EXPECT_EQ(bag.GetObjectVarietyAmount(Type::All), 3);
  EXPECT_EQ(bag.GetObjectVarietyAmount(Type::Plant), 2);
  EXPECT_EQ(bag.GetObjectVarietyAmount(Type::Other), 0) << "an empty list for every tab";
  bag.AddBackground(1001, 2);
  EXPECT_EQ(bag.GetBag(Type::Plant)[1].objectAmount, 2) << "one entry in both lists";
  // An object not in the bag joins the All list only, with nothing in it.
  const TakeOffBackgroundBag none = bag.DecreaseBackground(1005);
  EXPECT_FALSE(none.availableTakeOffBg);
  EXPECT_EQ(bag.GetBag().back().objectId, 1005);
  EXPECT_EQ(bag.GetBag().back().type, Type::All);
  EXPECT_EQ(bag.GetObjectVarietyAmount(Type::Other), 0);
  const TakeOffBackgroundBag taken = bag.DecreaseBackground(1000);
  EXPECT_TRUE(taken.availableTakeOffBg);
  EXPECT_EQ(taken.objectAmount, 1);
  bag.AddBackground(-1, 5);  // no object
  EXPECT_EQ(bag.GetObjectVarietyAmount(Type::All), 4);
  // A refill replaces everything.
  bag.SetBag({{1003, Type::All, 1}});
  EXPECT_EQ(bag.GetObjectVarietyAmount(Type::All), 1);
  EXPECT_EQ(bag.GetObjectVarietyAmount(Type::Plant), 0);
}

TEST_F(BackgroundRoomTest, ThePanelPagesWrapAndEveryOpeningStartsOnTheFirstPage) {
  auto bag = Get<BackgroundBagPresenter>();
  auto panel = Get<BackgroundPanelHandler>();
  bag->SetBag(Entries(13));
  panel->OpenPanel(0, Type::All);
  Frames(1);
  EXPECT_TRUE(Shown("BackgroundBagView/exitButton_"));
  EXPECT_TRUE(Shown("BackgroundBagView/nextPageButton_"));
  EXPECT_EQ(ShownBagButtons(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(Shown("BackgroundBagView/cancelButton_/selectedHint_")) << "the slot is empty";
  Click("BackgroundBagView/nextPageButton_");
  Click("BackgroundBagView/nextPageButton_");
  EXPECT_EQ(panel->GetCurrentPage(), 2);
  EXPECT_EQ(ShownBagButtons(), std::vector<int>{0});
  Click("BackgroundBagView/nextPageButton_");
  EXPECT_EQ(panel->GetCurrentPage(), 0) << "past the last page";
  Click("BackgroundBagView/prevPageButton_");
  EXPECT_EQ(panel->GetCurrentPage(), 2) << "before the first page";
  // A tab with fewer entries, and a new opening, start on page 0.
  Click("BackgroundBagView/pageMarkButtonsView_2");
  EXPECT_EQ(panel->GetCurrentSelectedSlotType(), Type::Build);
  EXPECT_EQ(panel->GetCurrentPage(), 0);
  EXPECT_TRUE(ShownBagButtons().empty());
  bag->SetBag(Entries(6));
  panel->OpenPanel(1, Type::All);
  Frames(1);
  EXPECT_FALSE(Shown("BackgroundBagView/nextPageButton_")) << "one page: no page buttons";
  EXPECT_EQ(ShownBagButtons(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(BackgroundRoomTest, EquippingSwapsTheSlotsObjectWithTheBagAndCancellingEmptiesIt) {
  auto bag = Get<BackgroundBagPresenter>();
  bag->SetBag({{1000, Type::Plant, 2}, {1001, Type::Plant, 1}, {1002, Type::Build, 0}});
  Get<BackgroundPanelHandler>()->OpenPanel(5, Type::All);
  Frames(1);
  ASSERT_EQ(Click("BackgroundBagButtonView0"), Engine::UI::ClickResult::Clicked);
  EXPECT_EQ(InSlot(5), 1000);
  EXPECT_EQ(BagCount(1000), 1);
  EXPECT_EQ(BagButtonCount(0), "1");
  EXPECT_TRUE(Hint(0));
  EXPECT_FALSE(Shown("BackgroundBagView/cancelButton_/selectedHint_"));
  Click("BackgroundBagButtonView1");
  EXPECT_EQ(InSlot(5), 1001);
  EXPECT_EQ(BagCount(1000), 2) << "the object that stood there went back";
  EXPECT_EQ(BagCount(1001), 0);
  EXPECT_TRUE(Hint(1));
  EXPECT_FALSE(Hint(0));
  // None left: the button takes no click and the slot keeps its object.
  EXPECT_EQ(Click("BackgroundBagButtonView2"), Engine::UI::ClickResult::NotInteractable);
  EXPECT_EQ(InSlot(5), 1001);
  EXPECT_EQ(BagCount(1002), 0);
  Click("BackgroundBagView/cancelButton_");
  EXPECT_EQ(InSlot(5), -1);
  EXPECT_EQ(BagCount(1001), 1);
  EXPECT_EQ(BagButtonCount(1), "1");
  EXPECT_FALSE(Hint(1));
  EXPECT_TRUE(Sent().empty()) << "nothing is sent before the exit";
}

TEST_F(BackgroundRoomTest, TheExitPlacesTheSlotsObjectAndAClosedBagLeavesAPlacedObjectInPlace) {
  auto bag = Get<BackgroundBagPresenter>();
  bag->SetBag({{1003, Type::Build, 1}});
  Get<RotateFacilityModel>()->currentRotationY_ = 30;
  Get<BackgroundPanelHandler>()->OpenPanel(5, Type::All);
  Frames(1);
  Click("BackgroundBagButtonView0");
  Click("BackgroundBagView/exitButton_");
  EXPECT_FALSE(Shown("BackgroundBagView/exitButton_"));
  EXPECT_TRUE(Shown("FacilityHomePageView/exitButton_")) << "back on the home page";
  auto requests = Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].first, "InstallPlayerSceneObject");
  const auto sent = nlohmann::json::parse(requests[0].second);
  EXPECT_EQ(sent["AreaID"], 2);
  EXPECT_EQ(sent["SlotID"], 2);
  EXPECT_EQ(sent["TargetObjectID"], 1003);
  EXPECT_EQ(sent["Angle"], 30);
  Frames(60);
  Sent();

  // What the server's slots hold at login: the bag opened on that slot and closed sends nothing.
  Get<GetPlayerAreaSlotInfoProtocolHolder>()->SetAreaSlotInfos({{1, 1, 1002, 0}});
  Get<GetPlayerAreaSlotInfoInitializer>()->InitializeGetPlayerAreaSlotInfoReceiverData();
  EXPECT_EQ(InSlot(2), 1002);
  Get<BackgroundPanelHandler>()->OpenPanel(2, Type::All);
  Frames(1);
  EXPECT_FALSE(Shown("BackgroundBagView/cancelButton_/selectedHint_")) << "the slot holds an object";
  Click("BackgroundBagView/exitButton_");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BackgroundRoomTest, TheStoreHasARowPerBackgroundObjectAndATabMovesOnlyRowsWithExactlyNoneLeft) {
  auto view = Get<BackgroundStoreView>();
  ASSERT_EQ(view->GetRowCount(), 6);
  EXPECT_FLOAT_EQ(ContentHeight(), 6 * 241.1f + 14.9f);
  for (int row = 0; row < 6; ++row) EXPECT_FLOAT_EQ(view->GetSlotPositions()[row].y, -row * 241.1f);
  Get<BackgroundStorePresenter>()->Show();
  Frames(1);
  EXPECT_EQ(Text("BackgroundStoreInfo0/avlFacilityAmount_"), "4");
  EXPECT_EQ(Text("BackgroundStoreInfo0/facilityCostAmount_"), "400");
  EXPECT_EQ(Text("BackgroundStoreInfo5/avlFacilityAmount_"), "1");
  Click("BackgroundStoreView/panelButton_2");
  EXPECT_EQ(Get<BackgroundStorePresenter>()->GetSortOrder(), (std::vector<int>{2, 3}));
  EXPECT_EQ(ShownStoreRows(), (std::vector<int>{2, 3}));
  EXPECT_FLOAT_EQ(ContentHeight(), 2 * 241.1f + 14.9f);
  EXPECT_EQ(Text("BackgroundStoreInfo0/facilityCostAmount_"), "1600") << "the bookshelf first";
  // The rug has exactly none left, the aquarium fewer than none: only the rug moves last.
  Get<GetPlayerOwnedBGObjectInfoProtocolHolder>()->SetSceneObjectInfo({{1004, 2, 2}, {1005, 3, 3}});
  Click("BackgroundStoreView/panelButton_3");
  EXPECT_EQ(Get<BackgroundStorePresenter>()->GetSortOrder(), (std::vector<int>{5, 4}));
  Click("BackgroundStoreView/panelButton_0");
  EXPECT_EQ(Get<BackgroundStorePresenter>()->GetSortOrder(), (std::vector<int>{0, 1, 2, 3, 5, 4}));
  Click("BackgroundStoreView/backButton_");
  EXPECT_FALSE(Shown("BackgroundStoreView/backButton_"));
}

TEST_F(BackgroundRoomTest, PurchasesSpendCoinsOrDiamondsThenAddTheObjectAndRefreshTheBagAndTheRow) {
  auto account = Get<GameNetwork::AccountInfo>();
  Get<BackgroundStorePresenter>()->Show();
  Frames(1);
  // A fern for 400 coins.
  Buy(0);
  EXPECT_EQ(SentPurchasePaths(), (Strings{"GetAccountInfo", "PlayerUseCredit", "GetAccountInfo",
                                          "AddPlayerSceneObject", "GetPlayerOwnedBGObjectInfo"}));
  EXPECT_EQ(account->CurrentCredits, 2600);
  EXPECT_EQ(BagCount(1000), 1);
  EXPECT_EQ(Get<GetPlayerOwnedBGObjectInfoProtocolHolder>()->GetPlayerOwnedAmount(1000), 1) << "the server's";
  EXPECT_EQ(Text("BackgroundStoreInfo0/avlFacilityAmount_"), "3");
  // A rug for 30 diamonds, twice: the second is the last one, so its row is blocked and goes last.
  Buy(4);
  EXPECT_EQ(SentPurchasePaths(), (Strings{"GetAccountInfo", "PlayerUseDiamond", "GetAccountInfo",
                                          "AddPlayerSceneObject", "GetPlayerOwnedBGObjectInfo"}));
  EXPECT_EQ(account->CurrentDiamonds, 70);
  Buy(4);
  Sent();
  EXPECT_EQ(Get<GetPlayerOwnedBGObjectInfoProtocolHolder>()->GetPlayerOwnedAmount(1004), 2);
  EXPECT_TRUE(Get<BackgroundStoreView>()->IsBlockOpen(4));
  EXPECT_EQ(Get<BackgroundStorePresenter>()->GetSortOrder().back(), 4);
  EXPECT_EQ(Text("BackgroundStoreInfo5/avlFacilityAmount_"), "0");
  EXPECT_EQ(BagCount(1004), 2);
  // The blocked row sells nothing more: its block covers the button.
  EXPECT_EQ(Click("BackgroundStoreInfo5/buyButton_"), Engine::UI::ClickResult::Covered);
  EXPECT_FALSE(Shown("ItemQueryTipView/confirmBtn_"));
  EXPECT_TRUE(Sent().empty());
  // The aquarium costs 120 diamonds, 80 more than are left: nothing is spent or added (the diamond store
  // is offered instead).
  Buy(4);
  EXPECT_EQ(SentPurchasePaths(), Strings{"GetAccountInfo"});
  EXPECT_EQ(account->CurrentDiamonds, 40);
  EXPECT_EQ(BagCount(1005), -1);
}

}  // namespace
