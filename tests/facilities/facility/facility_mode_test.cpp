// The facility mode in the running main scene against its embedded server: entering and leaving it, the
// store's rows and purchases, grants, the bag panel's pages and swaps, and confirming or cancelling a
// placement, each with the requests it sends.
#include "facilities/facility/facility_mode.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/graphics.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/area_views.h"
#include "facilities/facility/facility_bag.h"
#include "facilities/facility/facility_panel.h"
#include "facilities/facility/facility_placement.h"
#include "facilities/facility/facility_store.h"
#include "facilities/facility/owned_scene_objects.h"
#include "facilities/localdata/facility_hint_records.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/loggers.h"
#include "network/account/account_info.h"
#include "petroom/awards/award_processors.h"
#include "petroom/awards/treasure_handlers.h"
#include "support/main_scene_runner.h"
#include "ui/widgets/ui_button_view.h"

namespace {

namespace fs = std::filesystem;
using namespace GameLogic::FacilitySystem;
using Strings = std::vector<std::string>;

struct FacilityModeTest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status, log)) << status.str();
    Frames(120);
    TestSupport::AnswerDownload(Rt(), 240);
    kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
    Sent();  // the loading's requests
  }
  void TearDown() override {
    kernel.reset();
    TestSupport::StopMainScene(runner, folder);
  }
  Engine::Runtime& Rt() { return runner->GetRuntime(); }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel->Get<T>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  void Click(const std::string& path) {
    ASSERT_EQ(Rt().Extension<Engine::UI::EventSystem>().Click(path), Engine::UI::ClickResult::Clicked)
        << path;
    Frames(30);
  }
  bool Shown(const std::string& path) { return Rt().Find(path) != nullptr; }
  std::string Text(const std::string& path) {
    Engine::GameObject* object = Rt().Find(path);
    return object ? object->GetComponent<Engine::UI::Text>()->GetText() : "(hidden)";
  }
  // The paths sent since the last call.
  Strings Sent() {
    Strings paths;
    const std::string marker = "[Status]:Send [URL]:" + runner->ServerBaseAddress();
    const auto& lines = log->Lines();
    for (; seen < lines.size(); ++seen) {
      const auto at = lines[seen].text.find(marker);
      if (at == std::string::npos) continue;
      const auto start = at + marker.size();
      paths.push_back(lines[seen].text.substr(start, lines[seen].text.find(' ', start) - start));
    }
    return paths;
  }
  // A request of the facilities' own paths sent since the last call, others left out.
  Strings SentFacilityPaths() {
    Strings kept;
    for (const auto& path : Sent())
      if (path.find("Scene") != std::string::npos || path.find("Facility") != std::string::npos ||
          path.find("AreaSlot") != std::string::npos || path == "PlayerUseSilverVine" ||
          path == "PlayerUseDiamond")
        kept.push_back(path);
    return kept;
  }
  int Owned(int id) { return Get<GetPlayerOwnedFacilityInfoProtocolHolder>()->GetPlayerOwnedAmount(id); }
  int InBag(int id) {
    for (const auto& entry : Get<FacilityBagPresenter>()->GetBag())
      if (entry.facilityId == id) return entry.facilityAmount;
    return -1;
  }
  FacilityAreaButtonTriggerView* AreaButton(int area) {
    return Get<AreaGroupSlot>()->GetFacilityStatusSettingView(area)->GetFacilityAreaButtonTriggerView();
  }
  int AreaFacility(int area) { return Get<AreaFacilityPresenter>()->GetAreaFacility(area)->facilityId; }
  // Granted through the milestone path: added on the server, the bag rebuilt.
  void Grant(int id) {
    Get<FacilityConditionalCommandTrigger>()->RequestAddFacility(id, nullptr);
    Frames(30);
  }
  void EnterMode() { Click("FunctionUIView/facilityButton_"); }
  void EditArea(int area) {
    AreaButton(area)->OnPress();
    Frames(30);
  }
  // What a drag on the rotation panel leaves: the control's angle and the pivot's.
  void Turn(float angle) {
    Get<RotateFacilityModel>()->currentRotationY_ = angle;
    Get<AreaGroupSlot>()->GetFacilityStatusSettingView(0)->GetFacilityPivot()->SetLocalEulerAngles(
        {0, angle, 0});
  }
  void PressBack() {
    Rt().GetInput().PressKey(Engine::KeyCode::Escape);
    Rt().Step();
    Rt().GetInput().ReleaseKey(Engine::KeyCode::Escape);
    Frames(10);
  }

  std::unique_ptr<CatGame::Runner> runner;
  std::ostringstream status;
  std::shared_ptr<Logging::MemoryLogger> log = std::make_shared<Logging::MemoryLogger>();
  std::size_t seen = 0;
  fs::path folder = fs::temp_directory_path() / ("catgame-facility-mode-" + std::to_string(::getpid()));
  std::shared_ptr<Engine::DI::Kernel> kernel;
};

TEST_F(FacilityModeTest, TheModeShowsItsHomePageAndLeavesBackToTheRoom) {
  ASSERT_TRUE(Shown("FunctionUIView/facilityButton_"));
  EXPECT_FALSE(AreaButton(0)->IsTriggerOpen());
  EnterMode();
  // Home page: its exit, the store entry, one marker for the one open area, every area's touch on.
  EXPECT_TRUE(Shown("FacilityHomePageView/exitButton_"));
  EXPECT_TRUE(Shown("EnterFacilityStoreView/enterFacilityStoreButtonView_"));
  EXPECT_TRUE(Shown("FacilityHomePageView/SettingFacilityButtonView0"));
  EXPECT_FALSE(Shown("FacilityHomePageView/SettingFacilityButtonView1"));
  EXPECT_FALSE(Shown("FunctionUIView/facilityButton_"));
  for (int area : {0, 1, 9}) EXPECT_TRUE(AreaButton(area)->IsTriggerOpen()) << area;
  // The back key does nothing here.
  PressBack();
  EXPECT_TRUE(Shown("FacilityHomePageView/exitButton_"));
  EXPECT_FALSE(Shown("FunctionUIView/facilityButton_"));

  // The marker follows its area while the page is open.
  auto* marker = Rt().Find("FacilityHomePageView/SettingFacilityButtonView0")->GetRectTransform();
  marker->SetAnchoredPosition({12345, 12345});
  Frames(1);
  const Engine::Vector2 placed = marker->AnchoredPosition();
  EXPECT_NE(placed.x, 12345);

  // Store: the touches off under it; its back comes back to the home page with the touches on.
  Click("EnterFacilityStoreView/enterFacilityStoreButtonView_");
  EXPECT_TRUE(Shown("FacilityStoreView/backButton_"));
  EXPECT_FALSE(AreaButton(0)->IsTriggerOpen());
  Click("FacilityStoreView/backButton_");
  EXPECT_FALSE(Shown("FacilityStoreView/backButton_"));
  EXPECT_TRUE(Shown("FacilityHomePageView/exitButton_"));
  EXPECT_TRUE(AreaButton(0)->IsTriggerOpen());

  // Area editing: the bag panel over the home page, which closes.
  EditArea(0);
  EXPECT_TRUE(Shown("FacilityBagView/confirmButton_"));
  EXPECT_TRUE(Shown("InstallFacilityView/installFacilityContent_"));
  EXPECT_FALSE(Shown("FacilityHomePageView/exitButton_"));
  EXPECT_FALSE(Shown("EnterFacilityStoreView/enterFacilityStoreButtonView_"));
  EXPECT_FALSE(AreaButton(1)->IsTriggerOpen());
  Click("FacilityBagView/exitButton_");
  EXPECT_FALSE(Shown("FacilityBagView/confirmButton_"));
  EXPECT_TRUE(Shown("FacilityHomePageView/exitButton_"));
  EXPECT_TRUE(AreaButton(1)->IsTriggerOpen());
  EXPECT_TRUE(SentFacilityPaths().empty());

  // Leaving: the room's bar again, the page closed and its marker left where it was.
  Click("FacilityHomePageView/exitButton_");
  EXPECT_TRUE(Shown("FunctionUIView/facilityButton_"));
  EXPECT_FALSE(Shown("FacilityHomePageView/exitButton_"));
  EXPECT_FALSE(AreaButton(0)->IsTriggerOpen());  // the room's floor is no way into an area's bag
  marker->SetAnchoredPosition({12345, 12345});
  Frames(2);
  EXPECT_EQ(marker->AnchoredPosition().x, 12345);
}

TEST_F(FacilityModeTest, TheStoreSellsUntilARowIsFullAndEveryStepIsAskedOfTheServer) {
  auto& account = *Get<GameNetwork::AccountInfo>();
  ASSERT_EQ(account.CurrentSilverVines, 10);
  EnterMode();
  Click("EnterFacilityStoreView/enterFacilityStoreButtonView_");
  // Set order: the cat tower (5 silver vine, 2 at most) first, the window perch (30, 1) last.
  EXPECT_EQ(Text("FacilityStoreInfo0/facilityCostAmount_"), "5");
  EXPECT_EQ(Text("FacilityStoreInfo0/avlFacilityAmount_"), "2");
  EXPECT_EQ(Text("FacilityStoreInfo0/facilityConsumableText_"), "剩餘:");
  EXPECT_EQ(Text("FacilityStoreInfo5/facilityCostAmount_"), "30");
  Sent();

  // Cancelled: nothing asked.
  Click("FacilityStoreInfo0/buyButton_");
  Click("ItemQueryTipView/cancelBtn_");
  EXPECT_TRUE(SentFacilityPaths().empty());

  // Too little silver vine: the balance is read, nothing spent or added.
  Click("FacilityStoreInfo5/buyButton_");
  Click("ItemQueryTipView/confirmBtn_");
  EXPECT_TRUE(SentFacilityPaths().empty());
  EXPECT_EQ(Owned(6), 0);
  Click("SimpleTipView/confirmBtn_");

  // Bought: spend, add, owned list; the tip names it, the row shows one left, the bag and the mark hold it.
  Click("FacilityStoreInfo0/buyButton_");
  Click("ItemQueryTipView/confirmBtn_");
  EXPECT_EQ(SentFacilityPaths(),
            (Strings{"PlayerUseSilverVine", "AddPlayerSceneObject", "GetPlayerOwnedFacilityInfo"}));
  EXPECT_EQ(Text("SimpleTipView/title_"), "購買成功！貓跳台");
  EXPECT_EQ(Text("FacilityStoreInfo0/avlFacilityAmount_"), "1");
  EXPECT_EQ(account.CurrentSilverVines, 5);
  EXPECT_EQ(InBag(1), 1);
  EXPECT_EQ(Get<INewFacilityHintLocalTxtHolder>()->GetNewFacilityIds(), std::vector<int>{1});
  Click("SimpleTipView/confirmBtn_");

  // The last copy: the row is blocked and goes to the end of the column.
  Click("FacilityStoreInfo0/buyButton_");
  Click("ItemQueryTipView/confirmBtn_");
  EXPECT_EQ(SentFacilityPaths(),
            (Strings{"PlayerUseSilverVine", "AddPlayerSceneObject", "GetPlayerOwnedFacilityInfo"}));
  EXPECT_EQ(Owned(1), 2);
  EXPECT_EQ(account.CurrentSilverVines, 0);
  EXPECT_EQ(Text("FacilityStoreInfo5/avlFacilityAmount_"), "0");
  EXPECT_EQ(Text("FacilityStoreInfo5/facilityCostAmount_"), "5");
  EXPECT_EQ(Text("FacilityStoreInfo0/facilityCostAmount_"), "3");  // the scratching post moved up
  EXPECT_TRUE(Shown("FacilityStoreInfo5/blockObject_"));
  Click("SimpleTipView/confirmBtn_");

  // A full row asks nothing, even when its button is reached.
  Rt().Find("FacilityStoreInfo5/buyButton_")->GetComponent<GameUI::UIButtonView>()->InvokeOnClick();
  Frames(30);
  EXPECT_FALSE(Shown("ItemQueryTipView/confirmBtn_"));
  EXPECT_TRUE(SentFacilityPaths().empty());
}

TEST_F(FacilityModeTest, EachGrantPathRefreshesTheBagAndTheStoreRow) {
  struct GrantCase {
    const char* name;
    int id;
    std::function<void(FacilityModeTest&, int)> grant;
  };
  const GrantCase cases[] = {
      {"milestone", 2, [](FacilityModeTest& t, int id) { t.Grant(id); }},
      {"treasure", 3,
       [](FacilityModeTest& t, int id) {
         t.Get<GameLogic::PetRoomSystem::AwardAcquiredHandler>()->AddFacility(id);
       }},
      {"season pass", 4,
       [](FacilityModeTest& t, int id) {
         t.Get<GameLogic::PetRoomSystem::FacilityAwardProcessor>()->AddFacilityAward(id);
       }},
  };
  EnterMode();
  Click("EnterFacilityStoreView/enterFacilityStoreButtonView_");
  for (const auto& c : cases) {
    const std::string row = "FacilityStoreInfo" + std::to_string(c.id - 1);
    const int before = std::stoi(Text(row + "/avlFacilityAmount_"));
    Sent();
    c.grant(*this, c.id);
    Frames(30);
    EXPECT_EQ(SentFacilityPaths(), (Strings{"AddPlayerSceneObject", "GetPlayerOwnedFacilityInfo"})) << c.name;
    EXPECT_EQ(InBag(c.id), 1) << c.name;
    EXPECT_EQ(Text(row + "/avlFacilityAmount_"), std::to_string(before - 1)) << c.name;
  }
  // The season pass's award is marked new too, as the treasure's is.
  const auto marked = Get<INewFacilityHintLocalTxtHolder>()->GetNewFacilityIds();
  EXPECT_NE(std::find(marked.begin(), marked.end(), 4), marked.end());
}

struct PageCase {
  const char* name;
  int entries;
  int areaFacility;  // -1: the area is empty
  int page;
  Strings shownButtons;
  int selected;  // -1: the no-facility button
  bool pageButtons;
};

TEST_F(FacilityModeTest, ThePanelOpensOnThePageOfTheAreasFacility) {
  const PageCase cases[] = {
      {"seven entries", 7, -1, 0, {"0", "1", "2", "3", "4", "5"}, -1, true},
      {"six entries", 6, -1, 0, {"0", "1", "2", "3", "4", "5"}, -1, false},
      {"entry 8 of nine", 9, 8, 1, {"0", "1", "2"}, 2, true},
  };
  EnterMode();
  for (const auto& c : cases) {
    std::vector<FacilityBagDefinition> bag;
    for (int i = 0; i < c.entries; ++i) bag.push_back({i, 1});
    Get<FacilityBagPresenter>()->SetBag(bag);
    Get<AreaFacilityPresenter>()->SetAreaFacility({c.areaFacility, 0});
    Get<FacilityPanelFacade>()->OpenPanel(0);
    Frames(1);
    EXPECT_EQ(Get<FacilityPanelHandler>()->GetCurrentPage(), c.page) << c.name;
    Strings shown;
    for (int k = 0; k < 6; ++k)
      if (Shown("FacilityBagView/FacilityBagButtonView" + std::to_string(k)))
        shown.push_back(std::to_string(k));
    EXPECT_EQ(shown, c.shownButtons) << c.name;
    EXPECT_EQ(Shown("FacilityBagView/nextPageButton_"), c.pageButtons) << c.name;
    const std::string mark = c.selected < 0 ? "FacilityBagView/cancelButton_/selectedHint_"
                                            : "FacilityBagView/FacilityBagButtonView" +
                                                  std::to_string(c.selected) + "/selectedHint_";
    EXPECT_TRUE(Shown(mark)) << c.name;
  }
  // Seven entries: page forward shows entry 6 alone, and forward again wraps to page 0.
  Get<FacilityBagPresenter>()->SetBag({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}});
  Get<AreaFacilityPresenter>()->SetAreaFacility({-1, 0});
  Get<FacilityPanelFacade>()->OpenPanel(0);
  Click("FacilityBagView/nextPageButton_");
  EXPECT_EQ(Get<FacilityPanelHandler>()->GetCurrentPage(), 1);
  EXPECT_TRUE(Shown("FacilityBagView/FacilityBagButtonView0"));
  EXPECT_FALSE(Shown("FacilityBagView/FacilityBagButtonView1"));
  Click("FacilityBagView/nextPageButton_");
  EXPECT_EQ(Get<FacilityPanelHandler>()->GetCurrentPage(), 0);
}

TEST_F(FacilityModeTest, SwapsStayLocalUntilConfirmAndCancelRestoresTheAreaAndTheBag) {
  Grant(5);
  Grant(3);
  EnterMode();
  Sent();
  // Facility 5 into area 0, confirmed: the install.
  EditArea(0);
  EXPECT_TRUE(Shown("FacilityBagView/cancelButton_/selectedHint_"));  // an empty area
  Click("FacilityBagView/FacilityBagButtonView0");
  EXPECT_EQ(AreaFacility(0), 5);
  EXPECT_EQ(InBag(5), 0);
  EXPECT_TRUE(SentFacilityPaths().empty());  // a swap sends nothing
  Frames(120);                               // the build animation's block ends
  Click("FacilityBagView/confirmButton_");
  EXPECT_EQ(SentFacilityPaths(), (Strings{"InstallPlayerSceneObject", "GetPlayerOwnedFacilityInfo"}));
  EXPECT_EQ(Owned(5), 1);

  // Confirmed without a change: nothing.
  EditArea(0);
  EXPECT_TRUE(Shown("FacilityBagView/FacilityBagButtonView0/selectedHint_"));
  Click("FacilityBagView/confirmButton_");
  EXPECT_TRUE(SentFacilityPaths().empty());

  // Only turned: the angle alone.
  EditArea(0);
  Turn(30);
  Click("FacilityBagView/confirmButton_");
  EXPECT_EQ(SentFacilityPaths(), (Strings{"ChangeAreaSlotAngle"}));

  // Swapped for facility 3, then exit: facility 5 stands again at 30 degrees, the bag has the server's
  // counts.
  EditArea(0);
  Click("FacilityBagView/FacilityBagButtonView1");
  EXPECT_EQ(AreaFacility(0), 3);
  EXPECT_EQ(InBag(5), 1);
  EXPECT_EQ(InBag(3), 0);
  Frames(120);
  Click("FacilityBagView/exitButton_");
  EXPECT_EQ(AreaFacility(0), 5);
  EXPECT_EQ(InBag(5), 0);
  EXPECT_EQ(InBag(3), 1);
  const auto* pivot = Get<AreaGroupSlot>()->GetFacilityStatusSettingView(0)->GetFacilityPivot();
  EXPECT_NEAR(pivot->EulerAngles().y, 30, 0.01f);

  // Only turned, then exit: the pivot turns back to the angle the server kept.
  EditArea(0);
  Turn(-45);
  Click("FacilityBagView/exitButton_");
  EXPECT_NEAR(pivot->EulerAngles().y, 30, 0.01f);

  // Emptied and confirmed: the install of no facility.
  EditArea(0);
  Click("FacilityBagView/cancelButton_");
  EXPECT_EQ(AreaFacility(0), -1);
  EXPECT_EQ(InBag(5), 1);
  Click("FacilityBagView/confirmButton_");
  EXPECT_EQ(SentFacilityPaths(), (Strings{"InstallPlayerSceneObject", "GetPlayerOwnedFacilityInfo"}));
  EXPECT_EQ(Get<GetPlayerOwnedFacilityInfoProtocolHolder>()->GetSceneObjectInfos().size(), 2u);
}

}  // namespace
