// The background objects: their art by id, the slot model, the factory that only clears a
// slot's object, and the gained-background table's loading.
#include "facilities/backgrounds/background_objects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "facilities/definitions/facility_loaders.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "support/test_folders.h"

namespace {

using namespace GameLogic::FacilitySystem;

// Covers the parts behind background objects one at a time, without the main scene. Art rows are
// looked up by id through a view, which BuildBgFactory uses to create a slot's object, while the
// slot model separately records which object id stands at which position. The loader tests write
// small CSV files into a test folder and read them through a loader taken from a kernel.
TEST(BuildBackgroundSettingView, TheFirstRowOfAnIdAndNothingForAnUnlistedOne) {
  // Both rows carry id 1003 but differ in name, sprite and object, so each getter shows which row
  // it used.
  BuildBackgroundSettingTable table({{1003, "First", Engine::Sprite("A"), Engine::ObjectTemplate("Lamp", {})},
                                     {1003, "Second", Engine::Sprite("B"), {}}});
  EXPECT_EQ(table.GetSetting(1003).Name, "First");
  // An unlisted id gives a default row and does not throw; the view's getters below answer with
  // empty values in the same way.
  EXPECT_EQ(table.GetSetting(7).index, 0);
  Engine::Runtime runtime;
  auto* view = runtime.CreateObject("Art").AddComponent<BuildBackgroundSettingView>();
  view->SetTable(table);
  EXPECT_EQ(view->GetSprite(1003), Engine::Sprite("A"));
  EXPECT_EQ(view->GetName(1003), "First");
  EXPECT_EQ(view->GetObject(1003).Name(), "Lamp");
  EXPECT_EQ(view->GetSprite(1999), Engine::Sprite());
  EXPECT_EQ(view->GetName(1999), "");
  EXPECT_FALSE(view->GetObject(1999));
  // The shipped art: the catalogue's six background objects, named by key.
  BuildBackgroundSettingTable shipped(ShippedBackgroundArt());
  ASSERT_EQ(shipped.Get().size(), 6u);
  EXPECT_EQ(shipped.GetSetting(1005).Name, "BackgroundName_1005");
}

TEST(SlotBackgroundPresenter, EntriesAreReplacedByTheirSlotsPosition) {
  SlotBackgroundPresenter slots(std::make_shared<SlotBackgroundModel>());
  // No entry at all is different from an empty slot, which has an entry with object id -1.
  EXPECT_FALSE(slots.GetSlotBackground(0).has_value());
  slots.SetSlotBackground({1000, 0});  // no entries yet: nothing to replace
  EXPECT_TRUE(slots.GetInfos().empty());
  slots.SetSlotBackgroundInfo({{-1, 0}, {-1, 1}, {-1, 2}});
  // The second value is the slot position that selects the entry; the neighbour at position 1 must
  // keep its -1.
  slots.SetSlotBackground({1004, 2});
  EXPECT_EQ(slots.GetSlotBackground(2)->objectId, 1004);
  EXPECT_EQ(slots.GetSlotBackground(1)->objectId, -1);
}

TEST(BuildBgFactory, ASlotsObjectIsOnlyEverCleared) {
  Engine::Runtime runtime;
  auto* art = runtime.CreateObject("Art").AddComponent<BuildBackgroundSettingView>();
  art->SetTable(BuildBackgroundSettingTable(ShippedBackgroundArt()));
  // The factory does not own the art. The runtime does, and it is declared earlier, so it outlives
  // the factory.
  BuildBgFactory factory(Engine::DI::NonOwning(art));
  factory.SetUp();
  EXPECT_EQ(factory.GetBuildInfos().size(), 6u);
  // Without a parent the call only clears the slot and builds nothing, even for an id that has
  // art.
  factory.BuildBgInSlot(3, 1005);  // an empty slot: nothing changes
  EXPECT_EQ(factory.GetSlotObject(3), nullptr);
  auto& parent = runtime.CreateObject("Slot3").GetTransform();
  // With a parent the call creates the object and records it as the slot's own.
  Engine::GameObject& built = factory.BuildBgInSlot(3, 1005, parent);
  EXPECT_EQ(built.Name(), "Aquarium");
  EXPECT_EQ(factory.GetSlotObject(3), &built);
  EXPECT_EQ(factory.BuildBgInSlot(4, 1999, parent).Name(), "Background1999") << "no art: an empty object";
  // Id 1000 is listed too, yet the slot ends up empty: the old object is destroyed and no new one
  // takes its place.
  factory.BuildBgInSlot(3, 1000);
  EXPECT_TRUE(built.IsDestroyed());
  EXPECT_EQ(factory.GetSlotObject(3), nullptr);
  EXPECT_THROW(factory.ClearSlotBg(10), GameFramework::IndexOutOfRangeException);
}

class GainBackgroundObjectLoaderTest : public ::testing::Test {
 protected:
  GainBackgroundObjectLoaderTest() {
    // Bound before a test asks the kernel for its CsvTableLoader.
    kernel_.Bind<GameFramework::ApplicationFolders>().ToConstant(dirs_.Folders());
  }
  // Puts the header in front of the rows and returns the path. Every call uses the same path.
  std::string Write(const std::string& rows) {
    return TestSupport::TestFolders::Write(dirs_.Asset("/BackgroundObject/GainBackgroundObjectSetting.csv"),
                                           "No,AreaId,SlotId,UnlockBgObjectId\n" + rows);
  }
  TestSupport::TestFolders dirs_;
  Engine::DI::Kernel kernel_;
};

TEST_F(GainBackgroundObjectLoaderTest, RowsInFileOrderAndABrokenRowNamesTheFile) {
  GainBackgroundObjectLoader loader(kernel_.Get<GameFramework::CsvTableLoader>());
  // Taken once before the first load; later loads are seen through this reference.
  const auto& table_ = loader.GetTable();
  loader.Load(Write(""));
  EXPECT_TRUE(table_->Get().empty()) << "a header alone";
  // A surplus column is ignored, so the first row still loads.
  loader.Load(Write("0,1,2,1003,extra\n1,0,1,1000\n"));
  ASSERT_EQ(table_->Get().size(), 2u);
  EXPECT_EQ(table_->Get()[0].areaId, 1);
  EXPECT_EQ(table_->Get()[0].slotId, 2);
  EXPECT_EQ(table_->Get()[0].unlockBgObjectId, 1003);
  EXPECT_EQ(table_->Get()[1].unlockBgObjectId, 1000);
  // One row is a column short, the other has a slot id that is not a number.
  for (const char* broken : {"2,1,1\n", "2,1,x,1000\n"}) {
    const std::string path = Write(broken);
    // A plain try block, because the message itself has to be searched for the path.
    try {
      loader.Load(path);
      ADD_FAILURE() << "loaded " << broken;
    } catch (const GameFramework::Exception& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
  // Both failed loads left the two rows of the last good load in place.
  EXPECT_EQ(table_->Get().size(), 2u);
}

}  // namespace
