/*
 * Feeds small hand-made catalogues to the holder and checks the lists and lookups it derives from
 * them. Each test builds its rows with Row, wraps them in a reply package through Holder, and
 * compares the resulting ids in order. Object ids below 1000 land in the facility list, sorted by
 * set id, and ids from 1000 up in the background list, which can be narrowed by tab. Setting a
 * package rebuilds everything, so no result of an earlier catalogue survives it.
 */
#include "facilities/facility/scene_object_catalogue.h"

#include <gtest/gtest.h>

#include <vector>

#include "facilities/facility/background_object_type.h"

namespace {

using GameLogic::FacilitySystem::BackgroundObjectType;
using GameLogic::FacilitySystem::GetSceneObjectDefineTableProtocolHolder;
using GameNetwork::SceneObjectDefine;

// The defaults give an active row on tab 0 with a capacity of 1, so a test spells out just the
// values it depends on.
SceneObjectDefine Row(int objectId, int setId, int tabId = 0, bool active = true, int maxCapacity = 1) {
  SceneObjectDefine row;
  row.Active = active;
  row.TabID = tabId;
  row.ObjectID = objectId;
  row.SetID = setId;
  row.MaxCapacity = maxCapacity;
  return row;
}

std::shared_ptr<GetSceneObjectDefineTableProtocolHolder> Holder(std::vector<SceneObjectDefine> rows) {
  auto reply = std::make_shared<GameNetwork::GetSceneObjectDefineResultPackage>();
  reply->Defines = std::move(rows);
  auto holder = std::make_shared<GetSceneObjectDefineTableProtocolHolder>();
  holder->SetNetProtocolPackage(reply);
  return holder;
}

std::vector<int> Ids(const std::vector<SceneObjectDefine>& rows) {
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row.ObjectID);
  return ids;
}

TEST(SceneObjectCatalogue, SplitsActiveRowsAtIdOneThousand) {
  auto holder = Holder(
      {Row(999, 1), Row(1000, 20, 1), Row(5, 2, 0, false, 7), Row(1001, 21, 2, false, 3), Row(1002, 22, 1)});
  // 999 and 1000 sit on either side of the split: 999 is the last facility id, 1000 the first
  // background id.
  EXPECT_EQ(Ids(holder->GetSortedFacilityObjectDefines()), (std::vector<int>{999}));
  EXPECT_EQ(holder->GetFacilityAmount(), 1);
  EXPECT_EQ(Ids(holder->GetBackgroundObjectDefines()), (std::vector<int>{1000, 1002}));
  EXPECT_EQ(holder->GetBackgroundAmount(), 2);
  // Inactive rows are in neither list, yet their capacity is found.
  EXPECT_EQ(holder->GetMaxCapacity(5), 7);
  EXPECT_EQ(holder->GetMaxCapacity(1001), 3);
  // An id that is not in the catalogue has capacity 0.
  EXPECT_EQ(holder->GetMaxCapacity(42), 0);
}

// In the second case rows 1 and 2 share set id 5 and keep their order behind row 3 with set id 1,
// giving 3, 1, 2. An unstable sort could swap the two.
TEST(SceneObjectCatalogue, SortsFacilitiesBySetIdKeepingTiesInCatalogueOrder) {
  struct Case {
    std::vector<SceneObjectDefine> rows;
    std::vector<int> ids;
  } cases[] = {
      {{Row(1, 30), Row(2, 10), Row(3, 20)}, {2, 3, 1}},
      {{Row(1, 5), Row(2, 5), Row(3, 1)}, {3, 1, 2}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    auto holder = Holder(c.rows);
    EXPECT_EQ(Ids(holder->GetSortedFacilityObjectDefines()), c.ids);
  }
}

TEST(SceneObjectCatalogue, BackgroundTabsAndTypes) {
  auto holder = Holder({Row(1000, 20, 1), Row(1001, 21, 2), Row(1002, 22, 1), Row(7, 1, 3)});
  EXPECT_EQ(Ids(holder->GetBackgroundObjectDefines(BackgroundObjectType::All)),
            (std::vector<int>{1000, 1001, 1002}));
  // Plant picks the background rows on tab 1, here 1000 and 1002.
  EXPECT_EQ(Ids(holder->GetBackgroundObjectDefines(BackgroundObjectType::Plant)),
            (std::vector<int>{1000, 1002}));
  EXPECT_TRUE(holder->GetBackgroundObjectDefines(BackgroundObjectType::Other).empty());
  EXPECT_EQ(holder->GetBgObjectType(1001), 2);
  // A facility's tab is not a background type; an unknown id is All.
  EXPECT_EQ(holder->GetBgObjectType(7), 0);
  EXPECT_EQ(holder->GetBgObjectType(4242), 0);
}

TEST(SceneObjectCatalogue, ANewCatalogueReplacesTheLists) {
  auto holder = Holder({Row(1, 1), Row(1000, 20)});
  // The new package has no rows, so both lists and the capacity lookup must come out empty.
  holder->SetNetProtocolPackage(std::make_shared<GameNetwork::GetSceneObjectDefineResultPackage>());
  EXPECT_EQ(holder->GetFacilityAmount(), 0);
  EXPECT_EQ(holder->GetBackgroundAmount(), 0);
  EXPECT_EQ(holder->GetMaxCapacity(1), 0);
}

}  // namespace
