/*
 * Checks the facility bag in three layers: the model's counting, the initializer that fills the
 * bag from the owned counts, and the view with its buttons. The model and initializer tests need
 * no scene, and the presenter there runs with a null view. The view tests share a fixture that
 * builds the panel from its template under a canvas and sets it up before each test. The last test
 * joins presenter and view by registering actions on the one and clicking the buttons of the
 * other.
 */
#include "facilities/facility/facility_bag.h"

#include <gtest/gtest.h>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphics.h"
#include "facilities/facility/facility_bag_views.h"
#include "facilities/facility/owned_scene_objects.h"

namespace {

using namespace GameLogic::FacilitySystem;

TEST(FacilityBagModel, AddAndDecrease) {
  FacilityBagModel bag;
  // Entries are id and amount. Facility 4 starts with none, to tell an empty entry from a missing
  // one.
  bag.SetBag({{3, 1}, {4, 0}});
  // The steps run in order on one bag, so each depends on those before it: facility 3 starts at 1,
  // gains 2 and then gives one up, which leaves 2.
  struct Step {
    const char* what;
    bool add;
    int id;
    int amount;  // added
    // Whether one could be taken, its id, and the amount left afterwards. An entry with none left
    // answers with its own id, while an id not in the bag answers -1.
    TakeOffFacilityBag taken;
  } steps[] = {
      {"no facility is never added", true, -1, 1, {}}, {"more of one in the bag", true, 3, 2, {}},
      {"a new one goes to the end", true, 9, 1, {}},   {"one taken", false, 3, 0, {true, 3, 2}},
      {"none left", false, 4, 0, {false, 4, 0}},       {"not in the bag", false, 7, 0, {false, -1, 0}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.add) {
      bag.AddFacility(s.id, s.amount);
      continue;
    }
    const TakeOffFacilityBag taken = bag.DecreaseFacility(s.id);
    EXPECT_EQ(taken.availableTakeOffFacility, s.taken.availableTakeOffFacility);
    EXPECT_EQ(taken.facilityId, s.taken.facilityId);
    EXPECT_EQ(taken.facilityAmount, s.taken.facilityAmount);
  }
  // Facility 4 keeps its entry at 0, and the attempt to add id -1 made none, so three kinds
  // remain.
  ASSERT_EQ(bag.GetFacilityVarietyAmount(), 3);
  const int expected[][2] = {{3, 2}, {4, 0}, {9, 1}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bag.GetBag()[i].facilityId, expected[i][0]);
    EXPECT_EQ(bag.GetBag()[i].facilityAmount, expected[i][1]);
  }
}

TEST(PlayerOwnedFacilityInfoInitializer, TheBagIsTheFreeAmountsInServerOrder) {
  auto owned = std::make_shared<GetPlayerOwnedFacilityInfoProtocolHolder>();
  // The bag takes the third number of each row, the free amount, and not the second: facility 5
  // enters with 1, and facility 2 with 0.
  owned->SetSceneObjectInfo({{5, 2, 1}, {2, 1, 0}});
  auto presenter = std::make_shared<FacilityBagPresenter>(std::make_shared<FacilityBagModel>(), nullptr);
  // An old entry that must be gone afterwards, which shows that the fill replaces the bag and does
  // not add to it.
  presenter->SetBag({{9, 9}});
  PlayerOwnedFacilityInfoInitializer(owned, presenter).InitializePlayerOwnedFacilityInfo();
  ASSERT_EQ(presenter->GetFacilityVarietyAmount(), 2);
  EXPECT_EQ(presenter->GetBag()[0].facilityId, 5);
  EXPECT_EQ(presenter->GetBag()[0].facilityAmount, 1);
  EXPECT_EQ(presenter->GetBag()[1].facilityId, 2);
  EXPECT_EQ(presenter->GetBag()[1].facilityAmount, 0);  // kept: its button shows 0
}

class FacilityBagViewTest : public ::testing::Test {
 protected:
  FacilityBagViewTest() {
    view_ = FacilityBagViewTemplate().InstantiateAs<FacilityBagView>(runtime_.CreateObject("Canvas"));
    view_->SetUp();
  }
  // Declared before the view pointer because it owns the panel, which lives as long as the runtime
  // does.
  Engine::Runtime runtime_;
  FacilityBagView* view_ = nullptr;
};

TEST_F(FacilityBagViewTest, SixButtonsAPageAndTheSetUpHidesThePanel) {
  EXPECT_EQ(view_->GetPageButtonAmount(), 6);
  EXPECT_FALSE(view_->GetGameObject().ActiveSelf());
  EXPECT_EQ(view_->GetParts().facilityButtons[0]->GetGameObject().Name(), "FacilityBagButtonView0");
  EXPECT_TRUE(view_->GetParts().cancelButton->AcceptsClickActions());
}

TEST_F(FacilityBagViewTest, AnEmptyButtonShowsItsOverlayAndTakesNoClick) {
  FacilityBagButtonView& button = *view_->GetParts().facilityButtons[2];
  int clicks = 0;
  auto clicked = view_->RegisterClickFacilityButton(2, [&] { ++clicks; });
  // Amount 0 shows the overlay and also shuts off clicks, so the registered action is not reached
  // even when the click is invoked directly.
  view_->SetFacilityAmount(2, 0);
  EXPECT_EQ(button.GetParts().facilityText->GetText(), "0");
  EXPECT_TRUE(button.GetParts().emptyFacility->ActiveSelf());
  EXPECT_FALSE(button.AcceptsClickActions());
  button.InvokeOnClick();
  EXPECT_EQ(clicks, 0);
  // A new amount must undo both effects, without the action being registered again.
  view_->SetFacilityAmount(2, 12);
  EXPECT_EQ(button.GetParts().facilityText->GetText(), "12");
  EXPECT_FALSE(button.GetParts().emptyFacility->ActiveSelf());
  button.InvokeOnClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(FacilityBagViewTest, MarksAndPageButtons) {
  const auto& parts = view_->GetParts();
  view_->SelectedCancelButton();
  // The cancel button and the facility buttons share a single selection, so marking one has to
  // clear the other.
  view_->SelectedFacility(1);
  EXPECT_TRUE(parts.facilityButtons[1]->GetParts().selectedHint->ActiveSelf());
  EXPECT_FALSE(parts.cancelButton->GetParts().selectedHint->ActiveSelf());
  view_->SelectedFacility(4);
  view_->SelectedCancelButton();
  view_->UnselectAllButton();
  for (auto* button : parts.facilityButtons) EXPECT_FALSE(button->GetParts().selectedHint->ActiveSelf());
  EXPECT_FALSE(parts.cancelButton->GetParts().selectedHint->ActiveSelf());
  view_->OpenNewFacilityHint(3);
  EXPECT_TRUE(parts.facilityButtons[3]->GetParts().newFacilityHint->ActiveSelf());
  view_->ClosePageButton();
  EXPECT_FALSE(parts.prevPageButton->GetGameObject().ActiveSelf());
  EXPECT_FALSE(parts.nextPageButton->GetGameObject().ActiveSelf());
  view_->OpenPageButton();
  EXPECT_TRUE(parts.nextPageButton->GetGameObject().ActiveSelf());
}

TEST_F(FacilityBagViewTest, ThePresentersButtonsRunTheirActions) {
  FacilityBagPresenter presenter(std::make_shared<FacilityBagModel>(), Engine::DI::NonOwning(view_));
  presenter.SetUp();
  std::vector<std::string> ran;
  auto a = presenter.RegisterOnClickCancelButtonEvent([&] { ran.push_back("cancel"); });
  auto b = presenter.RegisterOnClickPrevPageButtonEvent([&] { ran.push_back("prev"); });
  auto c = presenter.RegisterOnClickNextPageButtonEvent([&] { ran.push_back("next"); });
  auto d = presenter.RegisterOnClickConfirmButtonEvent([&] { ran.push_back("confirm"); });
  auto e = presenter.RegisterOnClickExitButtonEvent([&] { ran.push_back("exit"); });
  const auto& parts = view_->GetParts();
  // The list needs a single element type. The cast on the cancel button, which has a type of its
  // own, provides it.
  for (GameUI::UIButtonView* button :
       {static_cast<GameUI::UIButtonView*>(parts.cancelButton), parts.prevPageButton, parts.nextPageButton,
        parts.confirmButton, parts.exitButton}) {
    button->InvokeOnClick();
  }
  // The exact list shows that each button ran its own action once and no other.
  EXPECT_EQ(ran, (std::vector<std::string>{"cancel", "prev", "next", "confirm", "exit"}));
}

}  // namespace
