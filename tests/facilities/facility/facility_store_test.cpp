// The facility store's column: its height and row places from the row pitch, and the display order that
// sends sold-out rows to the end in the order they sold out.
#include "facilities/facility/facility_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace {

using namespace GameLogic::FacilitySystem;

struct ColumnCase {
  int rows;
  float height;
  // Expected y of each row from the top down, one entry per row: the loop indexes it by row
  // number, so its length has to equal rows.
  std::vector<float> places;
};

TEST(FacilityStoreView, TheContentHoldsTheRowsAtTheirPitch) {
  // The expected heights are 14.9 plus 241.1 a row: 14.9 + 3 * 241.1 = 738.2, one row gives 256,
  // and an empty store keeps the bare 14.9. Row i lies at -241.1 * i.
  const ColumnCase cases[] = {
      {3, 738.2f, {0, -241.1f, -482.2f}},
      {0, 14.9f, {}},
      {1, 256, {0}},
  };
  for (const auto& c : cases) {
    Engine::Runtime runtime;
    auto* view = FacilityStoreViewTemplate().InstantiateAs<FacilityStoreView>(runtime.CreateObject("Canvas"));
    view->SetUp();
    view->BuildFacilityStoreInfo(c.rows);
    EXPECT_NEAR(view->GetContentRectTransform()->SizeDelta().y, c.height, 0.001f) << c.rows;
    // Fatal on a mismatch, because the loop below reads rows by index up to c.rows.
    ASSERT_EQ(view->GetRowCount(), c.rows);
    for (int i = 0; i < c.rows; ++i) {
      EXPECT_NEAR(view->GetRow(i).GetGameObject().GetRectTransform()->AnchoredPosition().y,
                  c.places[static_cast<std::size_t>(i)], 0.001f);
      EXPECT_EQ(view->GetRow(i).GetGameObject().Name(), "FacilityStoreInfo" + std::to_string(i));
      EXPECT_FALSE(view->GetRow(i).IsBlockOpen());
    }
  }
}

TEST(FacilityStoreView, SortedRowsTakeTheirSlotsPlacesAndNames) {
  Engine::Runtime runtime;
  auto* view = FacilityStoreViewTemplate().InstantiateAs<FacilityStoreView>(runtime.CreateObject("Canvas"));
  view->SetUp();
  view->BuildFacilityStoreInfo(3);
  // The list is indexed by slot and holds row numbers: slot 0 shows row 1, slot 1 row 2 and slot 2
  // row 0. Row 0 therefore drops to -2 * 241.1 = -482.2 and takes the name ending in 2.
  view->RefreshButtonSort({1, 2, 0});
  EXPECT_NEAR(view->GetRow(0).GetGameObject().GetRectTransform()->AnchoredPosition().y, -482.2f, 0.001f);
  EXPECT_NEAR(view->GetRow(1).GetGameObject().GetRectTransform()->AnchoredPosition().y, 0, 0.001f);
  EXPECT_EQ(view->GetRow(0).GetGameObject().Name(), "FacilityStoreInfo2");
  EXPECT_EQ(view->GetRow(1).GetGameObject().Name(), "FacilityStoreInfo0");
  EXPECT_EQ(view->GetContentRectTransform()->GetGameObject().GetChildren().front(),
            &view->GetRow(1).GetGameObject());
}

TEST(FacilityStoreModel, SoldOutRowsGoLastInTheOrderTheySoldOut) {
  struct Case {
    std::vector<int> soldOut;
    std::vector<int> order;
  };
  // Selling out 2 and then 0 gives 1, 3, 2, 0. A row that is already last stays there when moved
  // again, and an id not in the order, such as 9, is not added.
  const Case cases[] = {
      {{}, {0, 1, 2, 3}},     {{1}, {0, 2, 3, 1}}, {{2, 0}, {1, 3, 2, 0}},
      {{3, 3}, {0, 1, 2, 3}}, {{9}, {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    FacilityStoreModel model;
    model.sortOrder_ = {0, 1, 2, 3};
    for (int row : c.soldOut) model.MoveFacilityIdLast(row);
    EXPECT_EQ(model.sortOrder_, c.order);
  }
}

}  // namespace
